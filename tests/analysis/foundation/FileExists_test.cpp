#include "analysis/foundation/FileExists.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

using analysis::CountFiles;
using analysis::FileExists;
using analysis::ListFiles;
using analysis::MatchesFilePattern;

namespace fs = std::filesystem;

namespace {

void Touch(const fs::path& file) {
    std::ofstream(file) << "x";
}

// An archive folder with two client files, a hidden one, a folder that looks like one, and
// files that only resemble the pattern.
class ArchiveFolder : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir_ / "archive" / "sub.dcl");
        for (const char* name : {"b.dcl", "A.DCL", ".hidden.dcl", "c.dclx", "notes.txt"})
            Touch(dir_ / "archive" / name);
    }
    // The folder written the Windows way, with a different letter case than on disk.
    std::string Pattern(const std::string& name) const {
        return dir_.Path().string() + "/ARCHIVE\\" + name;
    }
    TempDir dir_;
};

TEST_F(ArchiveFolder, CountsOnlyOrdinaryFilesThatMatch) {
    const struct {
        const char* name;
        int count;
    } cases[] = {
        {"*.dcl", 2},       // A.DCL and b.dcl; not the hidden file, not the folder sub.dcl
        {"*.DCL", 2},       // letter case ignored
        {"?.dcl", 2},       //
        {"b.dcl", 1},       // no wildcard
        {"B.DCL", 1},       //
        {"*.dcl*", 3},      // c.dclx as well
        {"*", 4},           //
        {"*.xyz", 0},       // nothing matches
        {"sub.dcl", 0},     // a folder is no file
        {".hidden.dcl", 0}, // nor is a hidden file
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountFiles(Pattern(c.name)), c.count) << c.name;
        EXPECT_EQ(FileExists(Pattern(c.name)), c.count > 0) << c.name;
    }
    EXPECT_EQ(CountFiles(dir_.Path().string() + "/missing\\*.dcl"), 0);
    EXPECT_FALSE(FileExists(dir_.Path().string() + "/missing\\*.dcl"));
}

TEST_F(ArchiveFolder, ListFilesSizesTheArrayAndFillsItInFolderOrder) {
    std::vector<std::string> names{"old"};
    std::int32_t count = 0;
    EXPECT_EQ(ListFiles(Pattern("*.dcl"), names, count), 2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(names, (std::vector<std::string>{"A.DCL", "b.dcl"}));

    // A count given on entry sizes the array; the names fill it from the start.
    names = {"old"};
    count = 4;
    EXPECT_EQ(ListFiles(Pattern("*.dcl"), names, count), 4);
    EXPECT_EQ(names, (std::vector<std::string>{"A.DCL", "b.dcl", "", ""}));

    // A larger array keeps its size and the elements past the names.
    names = {"1", "2", "3"};
    count = 1;
    EXPECT_EQ(ListFiles(Pattern("*.dcl"), names, count), 1);
    EXPECT_EQ(names, (std::vector<std::string>{"A.DCL", "b.dcl", "3"}));

    // An array shorter than the files found is filled, never overrun.
    names = {"x"};
    count = 1;
    EXPECT_EQ(ListFiles(Pattern("*"), names, count), 1);
    EXPECT_EQ(names, (std::vector<std::string>{"A.DCL"}));

    // Nothing found: 0 at once, the array untouched.
    names = {"keep"};
    count = 0;
    EXPECT_EQ(ListFiles(Pattern("*.xyz"), names, count), 0);
    EXPECT_EQ(names, (std::vector<std::string>{"keep"}));
}

TEST_F(ArchiveFolder, RelativePathIsLookedUpInTheCurrentFolder) {
    const fs::path before = fs::current_path();
    fs::current_path(dir_ / "archive");
    const bool plain = FileExists("notes.txt");
    const bool wild = FileExists("NOTES.*");
    const bool absent = FileExists("dexp.txt");
    fs::current_path(before);
    EXPECT_TRUE(plain);
    EXPECT_TRUE(wild);
    EXPECT_FALSE(absent);
}

TEST(MatchesFilePattern, Wildcards) {
    const struct {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"abc", "abc", true},
        {"abc", "ABC", true},
        {"abc", "a*c", true},
        {"abc", "a*b", false},
        {"aXbXc", "a*b*c", true},
        {"ab", "a?b", false},
        {"axb", "a?b", true},
        {"", "*", true},
        {"a", "", false},
        {"abcbc", "*bc", true},
        {"Υλικό.txt", "υλικό.TXT", true},
        {"σελίδα.doc", "ΣΕΛΊΔΑ.*", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesFilePattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

} // namespace
