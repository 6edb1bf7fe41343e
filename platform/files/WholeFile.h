#pragma once
// Files written whole or not at all: the bytes go to a temporary file beside the file, are
// flushed to the disk, and the temporary file then takes the file's name. A failure (a folder
// that cannot be written, a full disk) leaves an earlier file of that name as it was and no
// temporary file.
//
// Every write goes where WriteTarget leads: a file reached through a symbolic link is written
// through it (the temporary beside the link's target, renamed over the target; the link stays a
// link), and a link to nothing, anything but a plain file, or a file protected from writing is
// refused before anything is written.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace morvi {

enum class FileAccess {
    Shared, // readable by others as new files are (0666 less the process's umask)
    Private // readable by the owner only (0600), e.g. a store of settings
};

// Writes the file; an existing file keeps its permissions. False on failure, with the reason in
// `error`.
bool WriteFileWhole(const std::filesystem::path& file, std::string_view bytes, std::string& error,
                    FileAccess access = FileAccess::Shared);

// Writes the file's present contents followed by `bytes`, whole as WriteFileWhole; a file that
// does not exist is made with the bytes alone.
bool AppendFileWhole(const std::filesystem::path& file, std::string_view bytes, std::string& error);

// One file of a write of several files.
struct FileBytes {
    std::filesystem::path file;
    std::string_view bytes;
    FileAccess access = FileAccess::Shared;
};

// Writes files that belong together (a program and its mirror): all of them or none. Every file
// is checked and written to its temporary before any file is replaced; when a replacement then
// fails, the files already replaced are put back as they were (each old file is kept under a
// second name, a hard link beside it, until all are in place). No temporary or kept file is
// left behind. Two paths that lead to one file are refused. The reason of a failure starts with
// the name of the file it concerns.
bool WriteFilesTogether(const std::vector<FileBytes>& files, std::string& error);

// Whether WriteFilesTogether would take the files as things stand: each path leads where
// WriteTarget allows. Nothing is written; false with the reason, named as WriteFilesTogether
// names it, when a file must be refused.
bool FilesCanBeWritten(const std::vector<std::filesystem::path>& files, std::string& error);

// The whole contents of a file; false on failure, with the reason in `error`.
bool ReadFileWhole(const std::filesystem::path& file, std::string& bytes, std::string& error);

// The system calls that give a file its name: rename(2), which moves a temporary or a kept old
// file into place, and link(2), which keeps an old file under a second name. A test puts in
// ones that fail, to try a failure halfway through a write or a file system without hard
// links; the calls they replace are returned.
struct FileNameCalls {
    int (*rename)(const char* from, const char* to);
    int (*link)(const char* from, const char* to);
};
FileNameCalls SetFileNameCalls(FileNameCalls calls);

} // namespace morvi
