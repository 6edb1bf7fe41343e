#include "platform/files/WholeFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvi {

namespace {

std::string SystemError() {
    return std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0;
}

// The permissions a new file gets: those of the file it replaces, else by the access asked.
mode_t NewFileMode(const std::filesystem::path& file, FileAccess access) {
    struct stat existing {};
    if (::stat(file.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    if (access == FileAccess::Private)
        return 0600;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

bool WriteFileWhole(const std::filesystem::path& file, std::string_view bytes, std::string& error,
                    FileAccess access) {
    std::string temporary = file.string() + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = SystemError();
        return false;
    }
    bool written = ::fchmod(fd, NewFileMode(file, access)) == 0 && WriteAll(fd, bytes);
    if (!written)
        error = SystemError();
    if (::close(fd) != 0 && written) {
        written = false;
        error = SystemError();
    }
    if (written && ::rename(temporary.c_str(), file.c_str()) != 0) {
        written = false;
        error = SystemError();
    }
    if (!written)
        ::unlink(temporary.c_str());
    return written;
}

bool ReadFileWhole(const std::filesystem::path& file, std::string& bytes, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "το αρχείο δεν ανοίγει";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = "το αρχείο δεν διαβάζεται";
        return false;
    }
    bytes = text.str();
    return true;
}

} // namespace morvi
