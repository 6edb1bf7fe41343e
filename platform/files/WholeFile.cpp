#include "platform/files/WholeFile.h"

#include "platform/files/WriteTarget.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvi {

namespace {

FileNameCalls nameCalls{&std::rename, &::link};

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
mode_t NewFileMode(const std::filesystem::path& target, FileAccess access) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    if (access == FileAccess::Private)
        return 0600;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// One file of a write on its way: the file it replaces, its temporary (empty once it took the
// file's name) and the second name the old file is kept under until the write is done.
struct Staged {
    std::filesystem::path target;
    std::string temporary;
    std::string kept;
    bool replaced = false;
};

// Writes the bytes to a new temporary file beside the target.
bool WriteTemporary(Staged& staged, std::string_view bytes, FileAccess access, std::string& error) {
    std::string name = staged.target.string() + ".tmp-XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = SystemError();
        return false;
    }
    staged.temporary = name;
    bool written = ::fchmod(fd, NewFileMode(staged.target, access)) == 0 && WriteAll(fd, bytes);
    if (!written)
        error = SystemError();
    if (::close(fd) != 0 && written) {
        written = false;
        error = SystemError();
    }
    return written;
}

// Gives the old file of the target a second name, so that it can be put back: a hard link, or
// on a file system without them a copy with the same bytes and permissions.
bool KeepOldFile(Staged& staged, std::string& error) {
    struct stat existing {};
    if (::lstat(staged.target.c_str(), &existing) != 0)
        return true; // a new file: putting back removes it
    const std::string kept = staged.temporary + "-old";
    if (nameCalls.link(staged.target.c_str(), kept.c_str()) != 0) {
        if (errno == EEXIST) { // a name of someone else's: left alone
            error = SystemError();
            return false;
        }
        std::error_code uncopied;
        if (!std::filesystem::copy_file(staged.target, kept, uncopied)) {
            error = uncopied.message();
            if (uncopied != std::errc::file_exists)
                ::unlink(kept.c_str());
            return false;
        }
    }
    staged.kept = kept;
    return true;
}

// Undoes a write that failed: every replaced file is put back as it was, and temporaries and
// kept names are removed. What could not be put back is added to `error`.
void PutBack(std::vector<Staged>& staged, std::string& error) {
    for (auto it = staged.rbegin(); it != staged.rend(); ++it) {
        if (!it->temporary.empty())
            ::unlink(it->temporary.c_str());
        if (it->replaced) {
            const bool back = it->kept.empty()
                                  ? ::unlink(it->target.c_str()) == 0
                                  : nameCalls.rename(it->kept.c_str(), it->target.c_str()) == 0;
            if (back) {
                it->kept.clear();
            } else {
                error += "· το '" + it->target.string() + "' δεν επανήλθε" +
                         (it->kept.empty() ? "" : ", το παλιό του φυλάχτηκε ως '" + it->kept + "'");
                continue;
            }
        }
        if (!it->kept.empty())
            ::unlink(it->kept.c_str());
    }
}

// The reason a file of several was refused, starting with the file's name.
std::string NamedReason(const std::filesystem::path& file, const std::string& reason) {
    return file.filename().string() + ": " + reason;
}

// Whether two of the targets are one file.
std::optional<std::size_t> SharedTarget(const std::vector<Staged>& staged) {
    std::vector<std::filesystem::path> seen;
    for (std::size_t i = 0; i < staged.size(); ++i) {
        std::error_code unresolved;
        std::filesystem::path resolved =
            std::filesystem::weakly_canonical(staged[i].target, unresolved);
        if (unresolved)
            resolved = std::filesystem::absolute(staged[i].target).lexically_normal();
        for (const std::filesystem::path& other : seen) {
            if (other == resolved)
                return i;
        }
        seen.push_back(resolved);
    }
    return std::nullopt;
}

// Writes every file or none; the index of the file that failed, nothing when all are written.
std::optional<std::size_t> WriteAllOrNone(const std::vector<FileBytes>& files, std::string& error) {
    std::vector<Staged> staged(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::optional<std::filesystem::path> target = WriteTarget(files[i].file, error);
        if (!target)
            return i;
        staged[i].target = std::move(*target);
    }
    if (const std::optional<std::size_t> shared = SharedTarget(staged)) {
        error =
            "δύο από τα αρχεία οδηγούν στο ίδιο αρχείο '" + staged[*shared].target.string() + "'";
        return shared;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!WriteTemporary(staged[i], files[i].bytes, files[i].access, error)) {
            PutBack(staged, error);
            return i;
        }
    }
    for (std::size_t i = 0; i < staged.size(); ++i) {
        const bool last = i + 1 == staged.size(); // nothing can fail after the last one
        if (!last && !KeepOldFile(staged[i], error)) {
            PutBack(staged, error);
            return i;
        }
        if (nameCalls.rename(staged[i].temporary.c_str(), staged[i].target.c_str()) != 0) {
            error = SystemError();
            PutBack(staged, error);
            return i;
        }
        staged[i].temporary.clear();
        staged[i].replaced = true;
    }
    for (Staged& done : staged) {
        if (!done.kept.empty())
            ::unlink(done.kept.c_str());
    }
    return std::nullopt;
}

} // namespace

bool WriteFileWhole(const std::filesystem::path& file, std::string_view bytes, std::string& error,
                    FileAccess access) {
    return !WriteAllOrNone({{file, bytes, access}}, error);
}

bool AppendFileWhole(const std::filesystem::path& file, std::string_view bytes,
                     std::string& error) {
    const std::optional<std::filesystem::path> target = WriteTarget(file, error);
    if (!target)
        return false;
    std::string contents;
    std::error_code missing;
    if (std::filesystem::exists(*target, missing) && !ReadFileWhole(*target, contents, error))
        return false;
    contents.append(bytes);
    return WriteFileWhole(file, contents, error);
}

bool WriteFilesTogether(const std::vector<FileBytes>& files, std::string& error) {
    const std::optional<std::size_t> failed = WriteAllOrNone(files, error);
    if (failed)
        error = NamedReason(files[*failed].file, error);
    return !failed;
}

bool FilesCanBeWritten(const std::vector<std::filesystem::path>& files, std::string& error) {
    for (const std::filesystem::path& file : files) {
        if (!WriteTarget(file, error)) {
            error = NamedReason(file, error);
            return false;
        }
    }
    return true;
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

FileNameCalls SetFileNameCalls(FileNameCalls calls) {
    const FileNameCalls before = nameCalls;
    nameCalls = calls;
    return before;
}

} // namespace morvi
