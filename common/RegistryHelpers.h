#pragma once
// The registry helpers that both plug-ins share: text values under the system's key in
// HKEY_CLASSES_ROOT. Both plug-ins read through them; only the analysis writes.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/registry/Registry.h"

namespace morvi {

// The system's key below HKEY_CLASSES_ROOT, ending in a backslash, and its subkeys that more
// than one module reads.
inline constexpr std::string_view kSystemKey = "Software\\Quellmar\\Morvi7\\";
inline constexpr const char* kDirectoriesKey = "Software\\Quellmar\\Morvi7\\Directories";
inline constexpr const char* kPreferencesKey = "Software\\Quellmar\\Morvi7\\Preferences";

// The text value valueName under HKEY_CLASSES_ROOT\subKey, cut at its first NUL. A missing key
// or value, or a value longer than 499 characters, gives defaultText. The key is closed again.
std::string RegReadString(std::string_view subKey, std::string_view valueName,
                          std::string_view defaultText);
// Sets the text value valueName under HKEY_CLASSES_ROOT\subKey, creating the key when missing.
// Failures are ignored. A text longer than 499 characters is stored cut to 499, so that every
// reader reads it back.
void RegWriteString(std::string_view subKey, std::string_view valueName, std::string_view data);

} // namespace morvi
