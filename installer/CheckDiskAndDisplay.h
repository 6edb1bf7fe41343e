#pragma once
#include <string>

#include "installer/SystemProbes.h"

namespace installer {

// True when the disk of the target folder (a Windows path text, mapped as platform/paths maps
// it) has more than 200000 bytes free and the display shows at least 16 bits per pixel. A
// free space or a colour depth that cannot be read answers false.
bool CheckDiskAndDisplay(const std::string& targetFolder, SystemProbes& probes);

} // namespace installer
