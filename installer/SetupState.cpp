#include "installer/SetupState.h"

#include "platform/registry/Registry.h"

namespace installer {

using morvi::RegCloseKey;
using morvi::RegHive;
using morvi::RegKey;
using morvi::RegOpenKey;
using morvi::RegQueryString;
using morvi::RegRead;

namespace {

constexpr const char* kDirectoriesKey = "Software\\Quellmar\\Morvi7\\Directories";
// The value is read into 260 bytes with its closing NUL.
constexpr std::size_t kTargetCapacity = 259;

} // namespace

std::string ReadTargetFolder() {
    std::string target = kDefaultTargetFolder;
    RegKey key = 0;
    if (RegOpenKey(RegHive::ClassesRoot, kDirectoriesKey, key)) {
        std::string value;
        if (RegQueryString(key, "Main", value, kTargetCapacity) == RegRead::Ok)
            target = value;
        RegCloseKey(key);
    }
    return target;
}

} // namespace installer
