#include "platform/setup/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <stdlib.h>
#include <unistd.h>

namespace morvi {

namespace fs = std::filesystem;

namespace {

// A new empty file beside the target; empty path, with the reason, when none can be made.
fs::path MakeTemporary(const fs::path& target, std::string& error) {
    std::error_code code;
    if (target.has_parent_path())
        fs::create_directories(target.parent_path(), code);
    if (code) {
        error = code.message();
        return {};
    }
    std::string pattern = target.string() + ".tmp-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        error = std::strerror(errno);
        return {};
    }
    ::close(fd);
    return pattern;
}

// Puts the temporary file in the target's place; on failure it is removed.
bool Replace(const fs::path& temporary, const fs::path& target, std::string& error) {
    std::error_code code;
    fs::rename(temporary, target, code);
    if (!code)
        return true;
    error = code.message();
    fs::remove(temporary, code);
    return false;
}

bool Discard(const fs::path& temporary, const std::error_code& why, std::string& error) {
    error = why.message();
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return false;
}

} // namespace

bool WriteFileAtomically(const fs::path& file, std::string_view content, std::string& error) {
    const fs::path temporary = MakeTemporary(file, error);
    if (temporary.empty())
        return false;
    FILE* out = std::fopen(temporary.c_str(), "wb");
    bool written =
        out != nullptr && std::fwrite(content.data(), 1, content.size(), out) == content.size();
    const int why = errno;
    if (out != nullptr && std::fclose(out) != 0)
        written = false;
    if (!written)
        return Discard(temporary, std::error_code(why != 0 ? why : EIO, std::generic_category()),
                       error);
    // A new file may be read by everyone, as files made by the user's programs are; a file
    // written over keeps its permissions.
    std::error_code code;
    const fs::file_status old = fs::status(file, code);
    const fs::perms perms = fs::exists(old) ? old.permissions()
                                            : fs::perms::owner_read | fs::perms::owner_write |
                                                  fs::perms::group_read | fs::perms::others_read;
    fs::permissions(temporary, perms, code);
    return Replace(temporary, file, error);
}

bool CopyFileAtomically(const fs::path& source, const fs::path& target, std::string& error) {
    const fs::path temporary = MakeTemporary(target, error);
    if (temporary.empty())
        return false;
    std::error_code code;
    fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, code);
    fs::file_time_type modified;
    if (!code)
        modified = fs::last_write_time(source, code);
    if (!code)
        fs::last_write_time(temporary, modified, code);
    if (code)
        return Discard(temporary, code, error);
    return Replace(temporary, target, error);
}

} // namespace morvi
