#include "CatalogueDbPassword.h"

std::string CatalogueDbPassword() {
    return RegReadString(kPreferencesKey, kCatalogueDbPasswordValue, "");
}

std::string CatalogueDbConnect() {
    return ";pwd=" + CatalogueDbPassword();
}
