#pragma once
// The file a write of a path replaces. A path that is a symbolic link (or a chain of links) is
// written through: the plain file at its end takes the bytes and the link stays a link. What
// cannot take the bytes is refused before anything is written: a link to nothing, a path or a
// link that leads to anything but a plain file (a folder, a pipe, a device), and a file the user
// protected from writing (IsWriteProtected).
#include <filesystem>
#include <optional>
#include <string>

namespace morvi {

// The most links followed from one path; a longer chain is taken for a loop.
inline constexpr int kMaxLinksFollowed = 40;

// The path whose file a write replaces or makes: `file` itself when it is a plain file or does
// not exist, else the end of its links. Nothing, with the reason in `error`, when the write
// must be refused.
std::optional<std::filesystem::path> WriteTarget(const std::filesystem::path& file,
                                                 std::string& error);

} // namespace morvi
