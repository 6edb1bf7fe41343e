#pragma once
// What the installer asks of the machine before it installs: the free space of the target's
// disk and the display's colour depth. Tests put probes of their own in place.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace installer {

class SystemProbes {
public:
    virtual ~SystemProbes() = default;
    // Bytes free to the user on the disk that holds the folder; nothing when unknown.
    virtual std::optional<std::uintmax_t> FreeBytes(const std::filesystem::path& folder) = 0;
    // Bits per pixel of the display; nothing when there is no display.
    virtual std::optional<int> ColourDepth() = 0;
};

// The free bytes of the disk that holds the folder, read at the folder or, before it exists, at
// its nearest existing parent; nothing when none can be read.
std::optional<std::uintmax_t> DiskFreeBytes(const std::filesystem::path& folder);

} // namespace installer

namespace installer {

// The probes of a run without windows: the disk's free bytes as the system tells them, and no
// display to check (it answers 32 bits per pixel).
class WindowlessProbes : public SystemProbes {
public:
    std::optional<std::uintmax_t> FreeBytes(const std::filesystem::path& folder) override {
        return DiskFreeBytes(folder);
    }
    std::optional<int> ColourDepth() override { return 32; }
};

} // namespace installer
