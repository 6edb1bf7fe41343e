#pragma once
// What the installer keeps while it runs.
#include <string>

namespace installer {

struct SetupState {
    std::string targetFolder; // where everything is installed (directory id 65602)
    std::string groupName;    // the start-menu group (directory id 65603)
    std::string sourceFolder; // the installer's own folder, ending in a separator
};

// The script's name, in the installer's own folder.
inline constexpr const char* kScriptName = "TimMorvi.inf";
// The install section the installer runs.
inline constexpr const char* kInstallSection = "CustomInstall";
inline constexpr int kTargetDirectoryId = 65602;
inline constexpr int kGroupDirectoryId = 65603;
inline constexpr const char* kGroupName = "Quellmar";
// Where everything goes when the registry names no host folder.
inline constexpr const char* kDefaultTargetFolder = "C:\\Program Files\\Quellmar\\Morvi7";

// The host's main folder from the value Main of the key Directories under
// HKEY_CLASSES_ROOT\Software\Quellmar\Morvi7, as written (no backslash added);
// kDefaultTargetFolder when the key or the value is missing or the value is longer than 259
// characters.
std::string ReadTargetFolder();

} // namespace installer
