#include "CatalogueDbPassword.h"

#include "platform/registry/Registry.h"

std::string CatalogueDbPassword() {
    RegKey key = 0;
    if (!RegOpenKey(RegHive::ClassesRoot, kPreferencesKey, key)) {
        return "";
    }
    std::string password;
    RegQueryString(key, kCatalogueDbPasswordValue, password);
    RegCloseKey(key);
    return password;
}

std::string CatalogueDbConnect() {
    return ";pwd=" + CatalogueDbPassword();
}
