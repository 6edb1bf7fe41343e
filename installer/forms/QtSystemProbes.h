#pragma once
// The probes of a program with a display: the disk's free bytes, and the colour depth of the
// primary screen (none without a screen).
#include "installer/SystemProbes.h"

namespace installer {

class QtSystemProbes : public SystemProbes {
public:
    std::optional<std::uintmax_t> FreeBytes(const std::filesystem::path& folder) override;
    std::optional<int> ColourDepth() override;
};

} // namespace installer
