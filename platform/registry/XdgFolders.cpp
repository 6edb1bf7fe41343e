/*
 * Finds the base folders for configuration and data files under the XDG base directory rules. Each
 * uses its environment variable when that holds an absolute path, and otherwise uses a fixed
 * folder under the home folder.
 */
#include "platform/registry/XdgFolders.h"

#include <cstdlib>

namespace morvi {

namespace {

// The home folder; the current folder when HOME is not set.
std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0')
        return std::filesystem::current_path();
    return home;
}

std::filesystem::path BaseFolder(const char* variable, const char* underHome) {
    const char* value = std::getenv(variable);
    // A relative or empty value is ignored, as the XDG base directory rules require.
    if (value != nullptr && *value == '/')
        return value;
    return HomeFolder() / underHome;
}

} // namespace

std::filesystem::path XdgConfigHome() {
    return BaseFolder("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path XdgDataHome() {
    return BaseFolder("XDG_DATA_HOME", ".local/share");
}

} // namespace morvi
