#pragma once
// Windows paths of the system ("c:\Program Files\Quellmar\Morvi7\files\prndb.mdb",
// "pic3d\012.bmp") as local paths: backslashes become slashes, and each part is matched to an
// existing entry without regard to letter case (Greek included), as on the original platform.
//
// A drive letter stands for the folder named by the value of that letter ("C") under
// HKEY_LOCAL_MACHINE\Software\Quellmar\Morvi7\Drives, by default the folder
// $XDG_DATA_HOME/morvi/drives/<letter in lower case> (~/.local/share/morvi/drives/c).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace morvi {

// The local path of a Windows path. "x:\..." and "x:..." start at the drive's folder; an
// absolute POSIX path ("/srv/morvi/..." or "\srv\...") stays where it is; any other path is
// relative to the current folder and stays relative. Each part that names an existing entry
// in another letter case takes that entry's spelling (the exact spelling first, else the first
// such entry in name order); from the first part that matches nothing on, the rest is kept as
// written, so that a new file can be made there. A path ending in a backslash keeps a trailing
// separator.
std::filesystem::path ToLocalPath(std::string_view windowsPath);

// The folder a drive letter stands for (see above).
std::filesystem::path DriveFolder(char letter);

// A folder and a relative path joined with exactly one backslash: "c:\x\" + "Files\a.mdb" and
// "c:\x" + "\Files\a.mdb" both give "c:\x\Files\a.mdb".
std::string JoinWindowsPath(std::string_view folder, std::string_view relative);

// A path text as messages and input boxes show it, with one kind of separator: a local path
// ("/srv/morvi", which the system's Windows-style texts continue with "\": "/srv/morvi\files\")
// in slashes throughout, "/srv/morvi/files/"; any other text ("c:\x\a.txt", "a.txt") as it is.
std::string ShownPath(std::string_view path);

// True when a relative name (backslashes or slashes) names something inside the folder it is
// taken in: not empty, not absolute, no drive letter or other ":", no NUL, and no ".." that
// climbs to the folder or above it.
bool SafeRelativePath(std::string_view relative);

// True when `path` lies below `folder` once symbolic links and ".." are resolved (the folder
// itself does not count).
bool IsInsideFolder(const std::filesystem::path& folder, const std::filesystem::path& path);

// The local path of a relative name (names from databases, such as pictures) inside a local
// folder, letter case ignored as by ToLocalPath; none when the name is not safe or leads out of
// the folder through a link.
std::optional<std::filesystem::path> ResolveInsideFolder(const std::filesystem::path& folder,
                                                         std::string_view relative);

} // namespace morvi
