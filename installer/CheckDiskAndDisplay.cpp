/*
 * Gates the install on the target disk's free space and the display's colour depth, both read
 * through the probes.
 */
#include "installer/CheckDiskAndDisplay.h"

#include "platform/paths/WindowsPath.h"

namespace installer {

using morvi::ToLocalPath;

namespace {

constexpr std::uintmax_t kLeastFreeBytes = 200000;
constexpr int kLeastColourDepth = 16;

} // namespace

bool CheckDiskAndDisplay(const std::string& targetFolder, SystemProbes& probes) {
    const std::optional<std::uintmax_t> free = probes.FreeBytes(ToLocalPath(targetFolder));
    // Exactly 200000 free bytes still fails, and so does a size that cannot be read.
    if (!free || *free <= kLeastFreeBytes)
        return false;
    const std::optional<int> depth = probes.ColourDepth();
    return depth && *depth >= kLeastColourDepth;
}

} // namespace installer
