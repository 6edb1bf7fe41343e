/*
 * Maps Windows-style path texts onto local paths and checks that relative names stay inside a
 * folder. ToLocalPath and ResolveInsideFolder split a text on either separator and let MatchParts
 * rebuild it part by part, asking FindEntry for an existing entry that matches without letter
 * case. A drive prefix is replaced by the folder DriveFolder reads from the registry or builds
 * under XdgDataHome. ResolveInsideFolder checks the name's shape with SafeRelativePath first, then
 * its real location with IsInsideFolder once links are resolved.
 */
#include "platform/paths/WindowsPath.h"

#include "platform/registry/Registry.h"
#include "platform/registry/XdgFolders.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <vector>

namespace morvi {

namespace fs = std::filesystem;

namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool HasDrive(std::string_view path) {
    return path.size() >= 2 && IsLetter(path[0]) && path[1] == ':';
}

// The parts between separators, empty parts dropped.
std::vector<std::string> SplitParts(std::string_view path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (IsSeparator(c)) {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

// The entry of a folder that is named `name` in any letter case: the exact spelling when it
// exists, else the first such entry in name order; none when there is none.
std::optional<std::string> FindEntry(const fs::path& folder, const std::string& name) {
    std::error_code error;
    // An empty folder stands for the current one, where a relative path's first part is looked up.
    fs::path where = folder.empty() ? fs::path(".") : folder;
    // The direct test finds the exact spelling without listing the folder; an error counts as
    // absent.
    if (fs::exists(where / name, error))
        return name;
    std::vector<std::string> found;
    // A folder that cannot be listed, or a listing error partway, ends the search with what was
    // found so far.
    for (fs::directory_iterator it(where, error), end; !error && it != end; it.increment(error)) {
        std::string entry = it->path().filename().string();
        if (EqualsNoCase(entry, name))
            found.push_back(entry);
    }
    if (found.empty())
        return std::nullopt;
    // Case variants such as "a.txt" and "A.txt" can sit side by side; the smallest by byte order
    // is taken, so the choice does not depend on listing order.
    return *std::min_element(found.begin(), found.end());
}

// The parts added to the base, each matched to an existing entry while entries match.
fs::path MatchParts(fs::path base, const std::vector<std::string>& parts) {
    bool matching = true;
    for (const std::string& part : parts) {
        // Once a part has no entry, no later part is looked up, since nothing exists below a
        // missing entry; "." and ".." are appended as written and leave `matching` unchanged.
        if (matching && part != "." && part != "..") {
            std::optional<std::string> entry = FindEntry(base, part);
            matching = entry.has_value();
            base /= matching ? *entry : part;
        } else {
            base /= part;
        }
    }
    return base;
}

// The absolute path with links and ".." resolved and no trailing separator.
std::optional<fs::path> Resolved(const fs::path& path) {
    std::error_code error;
    // weakly_canonical resolves the leading part that exists and normalises the rest lexically, so
    // a file not yet made still gets a path.
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    if (error)
        return std::nullopt;
    // A trailing separator leaves an empty file name; dropping it makes "/a/b/" compare as "/a/b".
    if (resolved.filename().empty())
        resolved = resolved.parent_path();
    return resolved;
}

} // namespace

fs::path DriveFolder(char letter) {
    std::string name(1, letter);
    std::string folder;
    RegKey key = 0;
    if (RegOpenKey(RegHive::LocalMachine, "Software\\Quellmar\\Morvi7\\Drives", key)) {
        if (RegQueryString(key, name, folder) != RegRead::Ok)
            folder.clear();
        RegCloseKey(key);
    }
    // A missing, unreadable or empty value falls back to the XDG folder.
    if (!folder.empty())
        return folder;
    // Only ASCII upper case is lowered, by adding 32: 'C' gives 'c'.
    std::string lower(1, static_cast<char>(letter >= 'A' && letter <= 'Z' ? letter + 32 : letter));
    return XdgDataHome() / "morvi" / "drives" / lower;
}

fs::path ToLocalPath(std::string_view windowsPath) {
    if (windowsPath.empty())
        return {};
    fs::path base;
    std::string_view rest = windowsPath;
    // "x:" without a separator after it also starts at the drive's folder: "c:a.txt" and
    // "c:\a.txt" end alike.
    if (HasDrive(windowsPath)) {
        base = DriveFolder(windowsPath[0]);
        rest.remove_prefix(2);
    } else if (IsSeparator(windowsPath[0])) {
        base = "/";
    }
    fs::path local = MatchParts(base, SplitParts(rest));
    // Appending an empty part adds a trailing separator; "/" already ends in one and an empty
    // result stays empty.
    if (IsSeparator(windowsPath.back()) && !local.empty() && local != "/")
        local /= "";
    return local;
}

std::string JoinWindowsPath(std::string_view folder, std::string_view relative) {
    // Every separator at the join is stripped, so "c:\x\\" + "\\a" still meets at one backslash;
    // an empty folder gives "\" + relative.
    while (!folder.empty() && IsSeparator(folder.back()))
        folder.remove_suffix(1);
    while (!relative.empty() && IsSeparator(relative.front()))
        relative.remove_prefix(1);
    std::string joined(folder);
    joined += '\\';
    joined += relative;
    return joined;
}

std::string ShownPath(std::string_view path) {
    std::string shown(path);
    // Only a text starting with "/" counts as local; a drive path keeps its backslashes.
    if (!shown.empty() && shown.front() == '/')
        std::replace(shown.begin(), shown.end(), '\\', '/');
    return shown;
}

bool SafeRelativePath(std::string_view relative) {
    // The view is built with length 2 so that it holds the NUL, which a plain literal would end
    // before.
    if (relative.empty() || IsSeparator(relative.front()) ||
        relative.find_first_of(std::string_view(":\0", 2)) != std::string_view::npos)
        return false;
    // `depth` counts levels below the folder: "a\..\b" goes 1, 0, 1 and passes; "a\..\.." drops
    // below 0; "a\.." ends at 0, the folder itself, and fails as well.
    int depth = 0;
    for (const std::string& part : SplitParts(relative)) {
        if (part == "..")
            --depth;
        else if (part != ".")
            ++depth;
        if (depth < 0)
            return false;
    }
    return depth > 0;
}

bool IsInsideFolder(const fs::path& folder, const fs::path& path) {
    std::optional<fs::path> outer = Resolved(folder);
    std::optional<fs::path> inner = Resolved(path);
    if (!outer || !inner)
        return false;
    fs::path below = inner->lexically_relative(*outer);
    // An empty result means the paths share no root, "." means the same folder, and a first part
    // ".." means outside it.
    return !below.empty() && below != "." && *below.begin() != "..";
}

std::optional<fs::path> ResolveInsideFolder(const fs::path& folder, std::string_view relative) {
    if (!SafeRelativePath(relative))
        return std::nullopt;
    fs::path local = MatchParts(folder, SplitParts(relative));
    // SafeRelativePath sees only the text; a matched part that is a link out of the folder passes
    // it, so the resolved location is checked too.
    if (!IsInsideFolder(folder, local))
        return std::nullopt;
    return local;
}

} // namespace morvi
