/*
 * Applies an install section's ini entries and then its registry entries, each kind in the order
 * it was read, when the flags ask for that kind. Each helper fills the failure itself and returns
 * false; std::all_of stops at the first false, so later entries are not tried, and a failed ini
 * entry means no registry entry is written.
 */
#include "platform/setup/InstallFromInfSection.h"

#include "platform/paths/WindowsPath.h"
#include "platform/setup/IniFile.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace morvi {

namespace {

// Value names compare without regard to letter case, so a no-clobber entry also keeps a value
// whose name differs only in case.
bool HasValue(RegKey key, const std::string& name) {
    const std::vector<std::string> names = RegValueNames(key);
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& value) { return EqualsNoCase(value, name); });
}

bool ApplyIniEntry(const InfIniEntry& entry, SetupFailure& failure) {
    std::string error;
    if (UpdateIniFile(ToLocalPath(entry.file), entry.section, entry.oldEntry, entry.newEntry,
                      error))
        return true;
    failure = SetupFailure{entry.file, 0, "το αρχείο ini δεν γράφεται: " + error};
    return false;
}

bool ApplyRegEntry(const InfRegEntry& entry, SetupFailure& failure) {
    RegKey key = 0;
    bool written = RegCreateKey(entry.hive, entry.subkey, key);
    // A no-clobber entry whose value already exists counts as written, though nothing is set.
    if (written && !(entry.noClobber && HasValue(key, entry.name))) {
        written = entry.kind == InfRegKind::Dword ? RegSetDword(key, entry.name, entry.dword)
                                                  : RegSetString(key, entry.name, entry.text);
    }
    RegCloseKey(key);
    if (written)
        return true;
    // The failure names the key as hive and subkey, joined by a backslash, rather than a script
    // line.
    failure = SetupFailure{std::string(RegHiveName(entry.hive)) + "\\" + entry.subkey, 0,
                           "η τιμή «" + entry.name + "» δεν γράφεται: " + RegLastError()};
    return false;
}

} // namespace

bool InstallFromInfSection(const InfInstallSection& section, unsigned flags,
                           SetupFailure& failure) {
    if ((flags & kInstallIniFiles) != 0 &&
        !std::all_of(section.iniEntries.begin(), section.iniEntries.end(),
                     [&](const InfIniEntry& entry) { return ApplyIniEntry(entry, failure); }))
        return false;
    return (flags & kInstallRegistry) == 0 ||
           std::all_of(section.regEntries.begin(), section.regEntries.end(),
                       [&](const InfRegEntry& entry) { return ApplyRegEntry(entry, failure); });
}

} // namespace morvi
