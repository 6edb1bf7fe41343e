#pragma once
// The catalogue database's password is a setting, never a text in the code: the registry value
// CatalogueDbPassword under HKEY_CLASSES_ROOT\Software\Quellmar\Morvi7\Preferences. Every part
// that opens the catalogue database (or the sketch database, which shares the password) takes
// it from here.
#include <string>

#include "common/RegistryHelpers.h"

namespace morvi {

inline constexpr const char* kCatalogueDbPasswordValue = "CatalogueDbPassword";

// The password; empty when it is not set.
std::string CatalogueDbPassword();

// The connect string that opens the catalogue database with the password (";pwd=...").
std::string CatalogueDbConnect();

} // namespace morvi
