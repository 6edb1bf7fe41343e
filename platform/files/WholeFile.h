#pragma once
// A file written whole or not at all: the bytes go to a temporary file beside it, are flushed to
// the disk, and the temporary file then takes the file's name. A failure (a folder that cannot
// be written, a full disk) leaves an earlier file of that name as it was and no temporary file.
#include <filesystem>
#include <string>
#include <string_view>

namespace morvi {

enum class FileAccess {
    Shared, // readable by others as new files are (0666 less the process's umask)
    Private // readable by the owner only (0600), e.g. a store of settings
};

// Writes the file; an existing file keeps its permissions. False on failure, with the reason in
// `error`.
bool WriteFileWhole(const std::filesystem::path& file, std::string_view bytes, std::string& error,
                    FileAccess access = FileAccess::Shared);

// The whole contents of a file; false on failure, with the reason in `error`.
bool ReadFileWhole(const std::filesystem::path& file, std::string& bytes, std::string& error);

} // namespace morvi
