/*
 * Disk space is handed to DiskFreeBytes. The colour depth comes from Qt's primary screen, and with
 * no screen there is nothing to answer instead of a depth.
 */
#include "installer/forms/QtSystemProbes.h"

#include <QGuiApplication>
#include <QScreen>

namespace installer {

std::optional<std::uintmax_t> QtSystemProbes::FreeBytes(const std::filesystem::path& folder) {
    return DiskFreeBytes(folder);
}

std::optional<int> QtSystemProbes::ColourDepth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return std::nullopt;
    return screen->depth();
}

} // namespace installer
