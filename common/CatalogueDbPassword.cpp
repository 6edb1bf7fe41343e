/*
 * Reads the catalogue database's password from the registry and builds its connect string from it.
 */
#include "common/CatalogueDbPassword.h"

namespace morvi {

std::string CatalogueDbPassword() {
    return RegReadString(kPreferencesKey, kCatalogueDbPasswordValue, "");
}

std::string CatalogueDbConnect() {
    return ";pwd=" + CatalogueDbPassword();
}

} // namespace morvi
