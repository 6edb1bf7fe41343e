#pragma once
// The user's base folders for settings and data, as the XDG convention names them.
#include <filesystem>

namespace morvi {

// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
std::filesystem::path XdgConfigHome();
// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::filesystem::path XdgDataHome();

} // namespace morvi
