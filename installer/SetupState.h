#pragma once
// What the installer keeps while it runs.
#include <optional>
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
// HKEY_CLASSES_ROOT\Software\Quellmar\Morvi7, as written (no backslash added), whatever its
// length up to what the host reads (kRegTextCapacity characters); kDefaultTargetFolder when the
// key or the value is missing, where the host looks then too. Nothing, with the reason in
// Greek, when the value names no folder the host would look in (an empty value, or one longer
// than the host reads, which the host passes over for its default folder) or one the file
// system cannot hold (a name in it longer than the file system allows).
std::optional<std::string> ReadTargetFolder(std::string& failure);

} // namespace installer
