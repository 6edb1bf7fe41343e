#pragma once
// The ini-file and registry parts of an install section (read with ReadInstallSection), as the
// setup library applies them after the files are in place: the ini entries first, then the
// registry entries, each in the script's order.
#include "platform/setup/InfInstallSection.h"
#include "platform/setup/SetupFailure.h"

namespace morvi {

// Parts of an install section to apply, numbered as the setup library numbers them.
inline constexpr unsigned kInstallIniFiles = 0x2;
inline constexpr unsigned kInstallRegistry = 0x4;

// Applies the parts the flags name. False, with the ini file or registry key that failed, at
// the first entry that cannot be written; the entries before it stay.
bool InstallFromInfSection(const InfInstallSection& section, unsigned flags, SetupFailure& failure);

} // namespace morvi
