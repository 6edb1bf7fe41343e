/*
 * Decides the install folder from the host's registry value. A missing key or value falls back to
 * the default folder, while a value the host could not use stops the installation with a Greek
 * reason for the user. The folder, as ToLocalPath gives it, is also checked against this file
 * system's name and path limits.
 */
#include "installer/SetupState.h"

#include "platform/paths/WindowsPath.h"
#include "platform/registry/Registry.h"

#include <climits>
#include <filesystem>

namespace installer {

using morvi::kRegTextCapacity;
using morvi::RegCloseKey;
using morvi::RegHive;
using morvi::RegKey;
using morvi::RegOpenKey;
using morvi::RegQueryString;
using morvi::RegRead;
using morvi::ShownPath;
using morvi::ToLocalPath;

namespace {

constexpr const char* kDirectoriesKey = "Software\\Quellmar\\Morvi7\\Directories";

// Whether the file system here can hold the folder: no name in it longer than NAME_MAX bytes,
// the whole shorter than PATH_MAX.
bool FileSystemHolds(const std::filesystem::path& folder) {
    // PATH_MAX counts the terminating null, so a path of exactly PATH_MAX bytes is already
    // refused.
    if (folder.native().size() >= PATH_MAX)
        return false;
    // Iterating a path yields each of its elements, the root and the file name among them, so
    // every single name is measured against NAME_MAX.
    for (const std::filesystem::path& name : folder) {
        if (name.native().size() > NAME_MAX)
            return false;
    }
    return true;
}

} // namespace

std::optional<std::string> ReadTargetFolder(std::string& failure) {
    RegKey key = 0;
    if (!RegOpenKey(RegHive::ClassesRoot, kDirectoriesKey, key))
        return kDefaultTargetFolder;
    std::string value;
    const RegRead read = RegQueryString(key, "Main", value, kRegTextCapacity);
    RegCloseKey(key);
    if (read == RegRead::Missing)
        return kDefaultTargetFolder;
    if (read == RegRead::TooLong) {
        failure = "Η τιμή Main του μητρώου έχει περισσότερους από " +
                  std::to_string(kRegTextCapacity) +
                  " χαρακτήρες: η εφαρμογή δεν τη διαβάζει και δεν θα έβρισκε εκεί τα αρχεία.";
        return std::nullopt;
    }
    if (value.empty()) {
        failure = "Η τιμή Main του μητρώου δεν ορίζει φάκελο εγκατάστασης.";
        return std::nullopt;
    }
    if (!FileSystemHolds(ToLocalPath(value))) {
        failure = "Ο φάκελος «" + ShownPath(value) +
                  "» της τιμής Main του μητρώου έχει όνομα μεγαλύτερο από όσο δέχεται το "
                  "σύστημα αρχείων.";
        return std::nullopt;
    }
    return value;
}

} // namespace installer
