/*
 * Reads and writes single text values under HKEY_CLASSES_ROOT, opening the key and closing it
 * again within each call.
 */
#include "common/RegistryHelpers.h"

#include "platform/registry/Registry.h"
#include "platform/text/Utf8.h"

namespace morvi {

std::string RegReadString(std::string_view subKey, std::string_view valueName,
                          std::string_view defaultText) {
    RegKey key = 0;
    if (!RegOpenKey(RegHive::ClassesRoot, subKey, key))
        return std::string(defaultText);
    std::string value;
    // The read is bounded by kRegTextCapacity. Any result other than Ok, a value too long for that
    // capacity included, falls back to defaultText once the key is closed.
    const RegRead read = RegQueryString(key, valueName, value, kRegTextCapacity);
    RegCloseKey(key);
    return read == RegRead::Ok ? value : std::string(defaultText);
}

void RegWriteString(std::string_view subKey, std::string_view valueName, std::string_view data) {
    RegKey key = 0;
    if (!RegCreateKey(RegHive::ClassesRoot, subKey, key))
        return;
    // The text is cut to the same capacity the reader uses, so what is stored can be read back.
    // When the key cannot be created, nothing is written.
    RegSetString(key, valueName, LeftChars(data, kRegTextCapacity));
    RegCloseKey(key);
}

} // namespace morvi
