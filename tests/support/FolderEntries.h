#pragma once
// What stands in a folder, entry by entry, to tell that a step changed nothing or exactly what
// it should: links are not followed, so a link and its target are seen apart.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <sys/stat.h>

// The mode a file is made with when no mode is given: read and write for all, less the umask.
inline mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A plain file as FolderEntries shows it: its mode and its bytes.
inline std::string FileEntry(mode_t mode, const std::string& bytes) {
    std::ostringstream text;
    text << "file " << std::oct << mode << " \"" << bytes << "\"";
    return text.str();
}

// What stands at a path, without following a link: its kind, a plain file's mode and bytes, a
// link's target, or nothing.
inline std::string EntryAt(const std::filesystem::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return "nothing";
    if (S_ISLNK(status.st_mode))
        return "link to " + std::filesystem::read_symlink(path).string();
    if (S_ISDIR(status.st_mode))
        return "folder";
    if (S_ISFIFO(status.st_mode))
        return "pipe";
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return FileEntry(status.st_mode & 07777, bytes.str());
}

// Every entry under a folder, by its path relative to the folder, links not followed.
inline std::map<std::string, std::string> FolderEntries(const std::filesystem::path& folder) {
    std::map<std::string, std::string> entries;
    for (auto it = std::filesystem::recursive_directory_iterator(folder);
         it != std::filesystem::recursive_directory_iterator(); ++it)
        entries[it->path().lexically_relative(folder).string()] = EntryAt(it->path());
    return entries;
}
