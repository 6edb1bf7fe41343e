#include "platform/files/WholeFile.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/FolderEntries.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using morvi::AppendFileWhole;
using morvi::FileBytes;
using morvi::WriteFilesTogether;
using morvi::WriteFileWhole;
namespace fs = std::filesystem;

namespace {

void Write(const fs::path& file, const std::string& bytes, mode_t mode = 0644) {
    std::ofstream(file, std::ios::binary) << bytes;
    ::chmod(file.c_str(), mode);
}

// The tests run as root, whom the system lets write any file: only the mode tells that a file
// is protected, and a link is written through only because the writer follows it.
TEST(WholeFileThroughLinks, TheFileALinkLeadsToTakesTheBytesOrTheWriteIsRefused) {
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links; // name, what it points to;
                                                                // "@/" is the test's folder
        const char* takes;       // the file that gets the bytes; nothing when refused
        const char* reason = ""; // a part of the reason of a refusal
        mode_t sharedMode = 0644;
        const char* folder = nullptr; // a folder made under this name first
        const char* pipe = nullptr;   // a pipe made under this name first
    } cases[] = {
        {"a plain file", {}, "out.txt"},
        {"a link to a file", {{"out.txt", "@/shared/list.txt"}}, "shared/list.txt"},
        {"a relative link", {{"out.txt", "shared/list.txt"}}, "shared/list.txt"},
        {"a chain of links",
         {{"hop2", "shared/list.txt"}, {"hop1", "@/hop2"}, {"out.txt", "hop1"}},
         "shared/list.txt"},
        {"a relative link in a linked folder",
         {{"shared/in", "list.txt"}, {"view", "shared"}, {"out.txt", "view/in"}},
         "shared/list.txt"},
        {"a link to nothing", {{"out.txt", "shared/gone.txt"}}, nullptr, "', που δεν υπάρχει"},
        {"a link to a folder", {{"out.txt", "shared"}}, nullptr, "', που δεν είναι απλό αρχείο"},
        {"a link to a pipe",
         {{"out.txt", "shared/pipe"}},
         nullptr,
         "', που δεν είναι απλό αρχείο",
         0644,
         nullptr,
         "shared/pipe"},
        {"a link to a protected file",
         {{"out.txt", "shared/list.txt"}},
         nullptr,
         "', που είναι μόνο για ανάγνωση",
         0444},
        {"links in a loop",
         {{"loop", "out.txt"}, {"out.txt", "loop"}},
         nullptr,
         "ο συμβολικός σύνδεσμος οδηγεί σε κύκλο συνδέσμων"},
        {"a folder in its place",
         {},
         nullptr,
         "στη θέση του υπάρχει φάκελος ή ειδικό αρχείο, όχι απλό αρχείο",
         0644,
         "out.txt"},
    };
    for (const auto& c : cases) {
        for (const bool append : {false, true}) {
            const TempDir dir;
            fs::create_directory(dir / "shared");
            Write(dir / "shared/list.txt", "old\n", c.sharedMode);
            if (c.links.empty() && !c.folder)
                Write(dir / "out.txt", "old\n");
            if (c.folder)
                fs::create_directory(dir / c.folder);
            if (c.pipe)
                ::mkfifo((dir / c.pipe).c_str(), 0644);
            for (const auto& [name, to] : c.links)
                fs::create_symlink(to.starts_with("@/") ? dir / to.substr(2) : fs::path(to),
                                   dir / name);
            std::map<std::string, std::string> expected = FolderEntries(dir.Path());
            if (c.takes)
                expected[c.takes] = FileEntry(0644, append ? "old\nnew\n" : "new\n");
            const std::string what = std::string(c.what) + (append ? ", append" : ", replace");

            std::string error;
            const bool written = append ? AppendFileWhole(dir / "out.txt", "new\n", error)
                                        : WriteFileWhole(dir / "out.txt", "new\n", error);
            EXPECT_EQ(written, c.takes != nullptr) << what << ": " << error;
            if (!c.takes) {
                EXPECT_NE(error.find(c.reason), std::string::npos) << what << ": " << error;
            }
            // The links stay links, the bytes land where they lead, and no temporary is left.
            EXPECT_EQ(FolderEntries(dir.Path()), expected) << what;
        }
    }
}

TEST(WholeFileThroughLinks, ASettingsFileBehindALinkKeepsItsModeAndANewOneIsPrivate) {
    const TempDir dir;
    Write(dir / "settings.reg", "old", 0640);
    fs::create_symlink("settings.reg", dir / "link.reg");
    std::string error;
    ASSERT_TRUE(WriteFileWhole(dir / "link.reg", "new", error, morvi::FileAccess::Private))
        << error;
    EXPECT_EQ(EntryAt(dir / "settings.reg"), FileEntry(0640, "new"));
    ASSERT_TRUE(WriteFileWhole(dir / "fresh.reg", "new", error, morvi::FileAccess::Private));
    EXPECT_EQ(EntryAt(dir / "fresh.reg"), FileEntry(0600, "new"));
}

// Name calls that fail as a full disk, a lost connection or a file system without hard links
// would: the rename of the n-th call from now (none for 0), and every hard link when asked.
class FailingNameCalls {
public:
    FailingNameCalls(int failingRename, bool noHardLinks) {
        failingRename_ = failingRename;
        renames_ = 0;
        noHardLinks_ = noHardLinks;
        before_ = morvi::SetFileNameCalls({&Rename, &Link});
    }
    ~FailingNameCalls() { morvi::SetFileNameCalls(before_); }
    FailingNameCalls(const FailingNameCalls&) = delete;
    FailingNameCalls& operator=(const FailingNameCalls&) = delete;

private:
    static int Rename(const char* from, const char* to) {
        if (++renames_ == failingRename_) {
            errno = EIO;
            return -1;
        }
        return std::rename(from, to);
    }
    static int Link(const char* from, const char* to) {
        if (noHardLinks_) {
            errno = EPERM;
            return -1;
        }
        return ::link(from, to);
    }
    static inline int failingRename_ = 0;
    static inline int renames_ = 0;
    static inline bool noHardLinks_ = false;
    morvi::FileNameCalls before_{};
};

// A program and its mirror: both written, or both left as they were, whatever stops the write
// and whenever it stops.
TEST(WriteFilesTogether, APairIsWrittenWholeOrLeftAsItWas) {
    enum class Old { Both, None, ProgramOnly };
    const struct {
        const char* what;
        Old old = Old::Both;
        mode_t programMode = 0644;
        mode_t mirrorMode = 0644;
        const char* mirrorAs = nullptr; // the mirror's name made a link to this, or "folder"
        int failingRename = 0;          // the rename that fails, from 1
        rlim_t sizeLimit = 0;           // file writes beyond this many bytes fail
        const char* reason = nullptr;   // the reason of a refusal; nothing when both are written
        bool noHardLinks = false;       // a file system without hard links
    } cases[] = {
        {"both files exist", Old::Both, 0640, 0600},
        {"neither file exists", Old::None},
        {"the mirror is protected", Old::Both, 0644, 0444, nullptr, 0, 0,
         "p.pgm.txt: το αρχείο είναι μόνο για ανάγνωση"},
        {"the program is protected", Old::Both, 0444, 0644, nullptr, 0, 0,
         "p.pgm: το αρχείο είναι μόνο για ανάγνωση"},
        {"the mirror's name is a folder", Old::ProgramOnly, 0644, 0644, "folder", 0, 0,
         "p.pgm.txt: στη θέση του υπάρχει φάκελος ή ειδικό αρχείο, όχι απλό αρχείο"},
        {"the mirror's name is a link to nothing", Old::ProgramOnly, 0644, 0644, "gone.txt", 0, 0,
         "p.pgm.txt: ο συμβολικός σύνδεσμος οδηγεί στο '"},
        {"the mirror's name leads to the program", Old::ProgramOnly, 0644, 0644, "p.pgm", 0, 0,
         "p.pgm.txt: δύο από τα αρχεία οδηγούν στο ίδιο αρχείο '"},
        {"the mirror's bytes do not fit the disk", Old::Both, 0644, 0644, nullptr, 0, 20,
         "p.pgm.txt: "},
        {"the program cannot take its name", Old::Both, 0640, 0600, nullptr, 1, 0,
         "p.pgm: Input/output error"},
        {"the mirror cannot take its name after the program did", Old::Both, 0640, 0600, nullptr, 2,
         0, "p.pgm.txt: Input/output error"},
        {"the same with new files", Old::None, 0644, 0644, nullptr, 2, 0,
         "p.pgm.txt: Input/output error"},
        {"a file system without hard links", Old::Both, 0640, 0600, nullptr, 0, 0, nullptr, true},
        {"the same when the mirror cannot take its name", Old::Both, 0640, 0600, nullptr, 2, 0,
         "p.pgm.txt: Input/output error", true},
    };
    for (const auto& c : cases) {
        const TempDir dir;
        if (c.old != Old::None)
            Write(dir / "p.pgm", "old program", c.programMode);
        if (c.old == Old::Both)
            Write(dir / "p.pgm.txt", "old mirror", c.mirrorMode);
        if (c.mirrorAs && std::string(c.mirrorAs) == "folder")
            fs::create_directory(dir / "p.pgm.txt");
        else if (c.mirrorAs)
            fs::create_symlink(c.mirrorAs, dir / "p.pgm.txt");
        std::map<std::string, std::string> expected = FolderEntries(dir.Path());
        const std::string mirrorBytes(30, 'm');
        if (!c.reason) {
            expected["p.pgm"] =
                FileEntry(c.old == Old::None ? NewFileMode() : c.programMode, "new program");
            expected["p.pgm.txt"] =
                FileEntry(c.old == Old::Both ? c.mirrorMode : NewFileMode(), mirrorBytes);
        }

        std::string error;
        bool written = false;
        {
            const FailingNameCalls failing(c.failingRename, c.noHardLinks);
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit)
                limit.emplace(c.sizeLimit);
            written = WriteFilesTogether(
                {{dir / "p.pgm", "new program"}, {dir / "p.pgm.txt", mirrorBytes}}, error);
        }
        EXPECT_EQ(written, c.reason == nullptr) << c.what << ": " << error;
        if (c.reason) {
            EXPECT_EQ(error.rfind(c.reason, 0), 0U) << c.what << ": " << error;
        }
        // Bytes and modes as they were (or both new), and no temporary or kept file left.
        EXPECT_EQ(FolderEntries(dir.Path()), expected) << c.what;
    }
}

} // namespace
