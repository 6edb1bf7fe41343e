#pragma once
// The settings store in the manner of the Windows registry: keys below three hives, text and
// DWORD values, opened, read and closed through numbered handles.
//
// The store is one UTF-8 text file in the .reg export format:
//
//     Windows Registry Editor Version 5.00
//
//     [HKEY_CLASSES_ROOT\Software\Quellmar\Morvi7\Directories]
//     "Main"="c:\\Program Files\\Quellmar\\Morvi7\\"
//     "Count"=dword:0000000c
//
// Its location is the environment variable MORVI_REGISTRY, else
// $XDG_CONFIG_HOME/morvi/registry.reg (~/.config/morvi/registry.reg). The file is read again
// whenever it changed on disk, and every change is written at once and atomically (a temporary
// file in the same folder, then a rename).
//
// Key paths and value names compare without regard to letter case (Greek included) and keep the
// spelling they were first given.
//
// A damaged file (a line that is neither a section, a value nor a comment, or a bad escape) is
// read as far as it can be; RegLastError names the damaged lines. Before the first write over
// such a file, the file is copied to "<name>.bak" (or "<name>.<n>.bak" when that exists), so
// the damaged original is never lost; a write whose backup cannot be made is refused.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace morvi {

enum class RegHive { ClassesRoot, CurrentUser, LocalMachine };

// The hive's full name: "HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE".
std::string_view RegHiveName(RegHive hive);

// Handle of an open key; 0 is no key.
using RegKey = std::uint32_t;

// Opens an existing key ("Software\Quellmar\Morvi7\Directories"; an empty subkey opens the hive
// itself). False, and key 0, when the key does not exist.
bool RegOpenKey(RegHive hive, std::string_view subkey, RegKey& key);
// Opens the key, creating it and the keys above it when missing. False when the store cannot
// be written.
bool RegCreateKey(RegHive hive, std::string_view subkey, RegKey& key);
// Releases a handle; 0 and unknown handles are ignored.
void RegCloseKey(RegKey key);

enum class RegRead { Ok, Missing, TooLong };

// The most characters a text value is read into, as the system's programs read their settings:
// a longer value is one they cannot use.
inline constexpr std::size_t kRegTextCapacity = 499;

// Reads a text value into at most `capacity` characters. The text is cut at its first NUL.
// A value longer than the capacity answers TooLong; Missing covers a missing value, a value
// that is not text and an unknown handle. Whenever the answer is not Ok, value is empty.
RegRead RegQueryString(RegKey key, std::string_view name, std::string& value,
                       std::size_t capacity = kRegTextCapacity);
// Sets a text value (REG_SZ), replacing a value of that name of any type.
bool RegSetString(RegKey key, std::string_view name, std::string_view value);

// Reads a DWORD value; false (value unchanged) when it is missing or not a DWORD.
bool RegQueryDword(RegKey key, std::string_view name, std::uint32_t& value);
bool RegSetDword(RegKey key, std::string_view name, std::uint32_t value);

// Removes one value; false when it did not exist.
bool RegDeleteValue(RegKey key, std::string_view name);
// Removes a key with all its subkeys and values; false when it did not exist. The hive itself
// cannot be removed.
bool RegDeleteKey(RegHive hive, std::string_view subkey);

// Names of the direct subkeys and of the values of an open key, in file order.
std::vector<std::string> RegSubkeyNames(RegKey key);
std::vector<std::string> RegValueNames(RegKey key);

// Number of handles open now.
int RegOpenKeyCount();
// The last failure in words (file unreadable, damaged line, write refused ...); empty when
// nothing failed since the last reset. A missing key or value is an ordinary answer, not a
// failure.
std::string RegLastError();

// Reads the file again now, whether it changed or not.
void RegReload();
// The file in use now.
std::filesystem::path RegistryFilePath();

// For tests: forgets the loaded contents, closes every handle and clears the last error.
void ResetRegistry();

} // namespace morvi
