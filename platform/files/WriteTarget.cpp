/*
 * Follows symbolic links with lstat, one link each turn of the loop, to the plain file a write
 * should replace, or refuses. A missing path is a new file only when it was named directly. A link
 * to nothing, a target that is not a plain file, a protected file, or running into
 * kMaxLinksFollowed gives no path and a reason.
 */
#include "platform/files/WriteTarget.h"

#include "platform/files/WriteProtection.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <sys/stat.h>

namespace morvi {

namespace {

std::string LinkLeadsTo(const std::filesystem::path& target, const char* what) {
    return "ο συμβολικός σύνδεσμος οδηγεί στο '" + target.string() + "', " + what;
}

} // namespace

std::optional<std::filesystem::path> WriteTarget(const std::filesystem::path& file,
                                                 std::string& error) {
    std::filesystem::path at = file;
    for (int links = 0;; ++links) {
        const bool throughLink = links > 0;
        struct stat status {};
        if (::lstat(at.c_str(), &status) != 0) {
            // A link to nothing is refused rather than creating a file at its target.
            if (errno == ENOENT && !throughLink)
                return at; // a new file
            error = errno == ENOENT ? LinkLeadsTo(at, "που δεν υπάρχει") : std::strerror(errno);
            return std::nullopt;
        }
        if (S_ISLNK(status.st_mode)) {
            // links counts the links already followed.
            if (links == kMaxLinksFollowed) {
                error = "ο συμβολικός σύνδεσμος οδηγεί σε κύκλο συνδέσμων";
                return std::nullopt;
            }
            std::error_code unread;
            const std::filesystem::path next = std::filesystem::read_symlink(at, unread);
            if (unread) {
                error = unread.message();
                return std::nullopt;
            }
            // A relative target is taken from the link's own folder, e.g. link a/b holding "../c"
            // gives a/../c.
            at = next.is_absolute() ? next : at.parent_path() / next;
            continue;
        }
        if (!S_ISREG(status.st_mode)) {
            error = throughLink ? LinkLeadsTo(at, "που δεν είναι απλό αρχείο")
                                : "στη θέση του υπάρχει φάκελος ή ειδικό αρχείο, όχι απλό αρχείο";
            return std::nullopt;
        }
        if (IsWriteProtected(at)) {
            error = throughLink ? LinkLeadsTo(at, "που είναι μόνο για ανάγνωση")
                                : kWriteProtectedReason;
            return std::nullopt;
        }
        // The path returned may differ from the one given, when links were followed.
        return at;
    }
}

} // namespace morvi
