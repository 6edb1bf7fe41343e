/*
 * Checks how Windows-style paths map onto the local filesystem. Drive letters are looked up in a
 * Drives key of the test registry. Each path part is matched against existing entries without
 * regard to letter case. Names taken from data are checked so they cannot leave their folder. The
 * fixture points drive C at a temporary folder and fills it with spellings that differ from the
 * lookups. The tests without the fixture cover pure string helpers and containment on a tree
 * holding a symbolic link.
 */
#include "platform/paths/WindowsPath.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TestRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using morvi::DriveFolder;
using morvi::IsInsideFolder;
using morvi::JoinWindowsPath;
using morvi::RegCloseKey;
using morvi::RegCreateKey;
using morvi::RegHive;
using morvi::RegKey;
using morvi::RegOpenKey;
using morvi::RegOpenKeyCount;
using morvi::RegSetString;
using morvi::ResolveInsideFolder;
using morvi::SafeRelativePath;
using morvi::ShownPath;
using morvi::ToLocalPath;

namespace fs = std::filesystem;

namespace {

// Missing parent folders are created first, since the fixture's files sit several levels deep.
// Writing one byte makes the file exist as a regular file.
void Touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

// A drive C mapped to a temporary folder through the test's registry.
class WindowsPathTest : public ::testing::Test {
protected:
    // The registry value must exist before any lookup so that C resolves to drive_. The key is
    // closed again so that RegOpenKeyCount starts at zero. Twice/Files and Twice/FILES differ only
    // in case, which tests which of two matching entries wins.
    void SetUp() override {
        RegKey key = 0;
        ASSERT_TRUE(RegCreateKey(RegHive::LocalMachine, "Software\\Quellmar\\Morvi7\\Drives", key));
        ASSERT_TRUE(RegSetString(key, "C", drive_.Path().string()));
        RegCloseKey(key);
        Touch(drive_ / "Files/QuellDB2.MDB");
        Touch(drive_ / "Program Files/Quellmar/Morvi7/Pic3D/012.bmp");
        Touch(drive_ / "φάκελος/εικόνα.bmp");
        Touch(drive_ / "Twice/Files/a");
        Touch(drive_ / "Twice/FILES/b");
    }

    // Members are built in declaration order, so registry_ exists before drive_ and before SetUp
    // writes into it.
    TestRegistry registry_;
    TempDir drive_;
};

} // namespace

TEST_F(WindowsPathTest, DrivePathsFindEntriesInAnyLetterCase) {
    const fs::path c = drive_.Path();
    struct Case {
        const char* windows;
        fs::path local;
    };
    const Case cases[] = {
        {"c:\\files\\quelldb2.mdb", c / "Files/QuellDB2.MDB"},
        {"C:\\FILES\\QuellDB2.mdb", c / "Files/QuellDB2.MDB"},
        {"c:\\files\\\\quelldb2.mdb", c / "Files/QuellDB2.MDB"},
        {"c:files\\quelldb2.mdb", c / "Files/QuellDB2.MDB"},
        {"c:/files/quelldb2.mdb", c / "Files/QuellDB2.MDB"},
        {"c:\\files\\prndb.mdb", c / "Files/prndb.mdb"},      // new file: kept as written
        {"c:\\missing\\Sub\\x.txt", c / "missing/Sub/x.txt"}, // rest kept after a miss
        {"c:\\program files\\QUELLMAR\\morvi7\\pic3d\\",
         c / "Program Files/Quellmar/Morvi7/Pic3D/"},
        {"c:\\PROGRAM FILES\\quellmar\\MORVI7\\pic3d\\012.BMP",
         c / "Program Files/Quellmar/Morvi7/Pic3D/012.bmp"},
        {"c:\\ΦΆΚΕΛΟΣ\\Εικόνα.BMP", c / "φάκελος/εικόνα.bmp"}, // Greek, final sigma too
        {"c:\\twice\\Files\\a", c / "Twice/Files/a"},          // the exact spelling first
        {"c:\\twice\\files\\b", c / "Twice/FILES/b"},          // else the first in name order
        {"c:\\", c / ""},
    };
    for (const Case& k : cases)
        EXPECT_EQ(ToLocalPath(k.windows), k.local) << k.windows;
    // Each lookup must close the registry key it opened to read the drive setting.
    EXPECT_EQ(RegOpenKeyCount(), 0);
}

// Paths that already name local places skip the drive lookup but still get case matching from the
// root down.
TEST_F(WindowsPathTest, AbsoluteAndRelativePathsStayWhereTheyAre) {
    const std::string c = drive_.Path().string();
    EXPECT_EQ(ToLocalPath(c + "/FILES/quelldb2.mdb"), drive_ / "Files/QuellDB2.MDB");
    // Turning every slash into a backslash checks that a whole local path written Windows-style is
    // still found from the root.
    std::string backslashed = c + "\\files\\quelldb2.mdb";
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    EXPECT_EQ(ToLocalPath(backslashed), drive_ / "Files/QuellDB2.MDB");
    // A main folder given as a POSIX path, with the backslash that gets appended to it.
    EXPECT_EQ(ToLocalPath(c + "/\\files\\quelldb2.mdb"), drive_ / "Files/QuellDB2.MDB");
    // An empty input gives an empty path, not the current folder.
    EXPECT_EQ(ToLocalPath(""), fs::path());

    // These checks are EXPECTs, which do not abort the test, so the restore of the current folder
    // below always runs.
    const fs::path before = fs::current_path();
    fs::current_path(drive_.Path());
    // Relative results stay relative, a leading dot part is kept, and only the case of existing
    // parts changes.
    EXPECT_EQ(ToLocalPath("files\\quelldb2.mdb"), fs::path("Files/QuellDB2.MDB"));
    EXPECT_EQ(ToLocalPath(".\\FILES\\QUELLDB2.MDB"), fs::path("./Files/QuellDB2.MDB"));
    EXPECT_EQ(ToLocalPath("dexp.txt"), fs::path("dexp.txt"));
    fs::current_path(before);
}

// With no registry value, drive D maps to morvi/drives/d under XDG_DATA_HOME, with the letter
// lowered. C still takes the fixture's value.
TEST_F(WindowsPathTest, DrivesWithoutASettingLieUnderTheDataFolder) {
    TempDir data;
    ScopedEnv env("XDG_DATA_HOME", data.Path().string());
    EXPECT_EQ(DriveFolder('D'), data / "morvi/drives/d");
    EXPECT_EQ(DriveFolder('C'), drive_.Path());
    EXPECT_EQ(ToLocalPath("d:\\Program Files\\x.mdb"), data / "morvi/drives/d/Program Files/x.mdb");

    // A value added under the lowercase name d is seen by the very next call, so the drive folder
    // is not kept from an earlier lookup.
    RegKey key = 0;
    ASSERT_TRUE(RegOpenKey(RegHive::LocalMachine, "Software\\Quellmar\\Morvi7\\Drives", key));
    ASSERT_TRUE(RegSetString(key, "d", "/srv/d"));
    RegCloseKey(key);
    EXPECT_EQ(DriveFolder('D'), fs::path("/srv/d"));
}

// Exactly one backslash ends up between the parts, whether the folder ends with one or the
// relative part starts with one. An empty folder still gets it, giving \a.txt.
TEST(WindowsPath, JoinsWithOneBackslash) {
    struct Case {
        const char* folder;
        const char* relative;
        const char* joined;
    };
    const Case cases[] = {
        {"c:\\x\\", "Files\\QuellDB2.mdb", "c:\\x\\Files\\QuellDB2.mdb"},
        {"c:\\x", "Files\\QuellDB2.mdb", "c:\\x\\Files\\QuellDB2.mdb"},
        {"c:\\x\\", "\\Files\\QuellDB2.mdb", "c:\\x\\Files\\QuellDB2.mdb"},
        {"c:\\x\\", "pic3d\\", "c:\\x\\pic3d\\"},
        {"", "a.txt", "\\a.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinWindowsPath(c.folder, c.relative), c.joined) << c.folder << c.relative;
}

// A path with any forward slash has all its backslashes turned into slashes. A path without one is
// left as written.
TEST(WindowsPath, ShownPathsUseOneKindOfSeparator) {
    const std::pair<const char*, const char*> cases[] = {
        {"/srv/out\\ABC___1.pgm", "/srv/out/ABC___1.pgm"},
        {"/srv/morvi\\files\\", "/srv/morvi/files/"},
        {"/srv/out/a.txt", "/srv/out/a.txt"},
        {"c:\\x\\a.txt", "c:\\x\\a.txt"},
        {"a.txt", "a.txt"},
        {"", ""},
    };
    for (const auto& [path, shown] : cases)
        EXPECT_EQ(ShownPath(path), shown) << path;
}

// A name is safe only if it is non-empty, relative and free of drives, colons and NUL. Its ..
// parts must never climb above the start. Names that end at the folder itself, such as . or a\..,
// are refused too.
TEST(WindowsPath, RelativeNamesMustStayInsideTheirFolder) {
    struct Case {
        std::string name;
        bool safe;
    };
    const Case cases[] = {
        {"012.bmp", true},
        {"sub\\a.bmp", true},
        {"sub/a.bmp", true},
        {"a\\..\\b.bmp", true},
        {".\\b.bmp", true},
        {"..\\x.bmp", false},
        {"a\\..\\..\\x.bmp", false},
        {"..", false},
        {"a\\..", false},
        {".", false},
        {"", false},
        {"\\etc\\passwd", false},
        {"/etc/passwd", false},
        {"c:\\x.bmp", false},
        {"c:x.bmp", false},
        {"a.bmp:stream", false},
        {std::string("a\0.bmp", 6), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SafeRelativePath(c.name), c.safe) << c.name;
}

// Resolution uses the same case-insensitive lookup, so 012.bmp finds 012.BMP, and a new name comes
// back as written. A path through the escape link is refused, and so is an absolute name even when
// it points into the tree.
TEST(WindowsPath, NamesResolveInsideTheFolderAndNeverThroughALinkOut) {
    TempDir root;
    Touch(root / "pic3d/012.BMP");
    Touch(root / "secret/key.txt");
    fs::create_directory_symlink(root / "secret", root / "pic3d/escape");
    const fs::path pictures = root / "pic3d";

    EXPECT_EQ(ResolveInsideFolder(pictures, "012.bmp"), pictures / "012.BMP");
    EXPECT_EQ(ResolveInsideFolder(pictures, "new.bmp"), pictures / "new.bmp");
    EXPECT_EQ(ResolveInsideFolder(pictures, "..\\secret\\key.txt"), std::nullopt);
    EXPECT_EQ(ResolveInsideFolder(pictures, "escape\\key.txt"), std::nullopt);
    EXPECT_EQ(ResolveInsideFolder(pictures, root.Path().string() + "/secret/key.txt"),
              std::nullopt);

    // A trailing slash on the folder makes no difference, and the folder itself counts as outside.
    // Both .. parts and links are resolved before comparing. Whole parts are compared, so
    // pic3d-other is outside.
    EXPECT_TRUE(IsInsideFolder(pictures, pictures / "012.BMP"));
    EXPECT_TRUE(IsInsideFolder(pictures.string() + "/", pictures / "a/b"));
    EXPECT_FALSE(IsInsideFolder(pictures, pictures));
    EXPECT_FALSE(IsInsideFolder(pictures, pictures / "x/../.."));
    EXPECT_FALSE(IsInsideFolder(pictures, root / "pic3d-other/a"));
    EXPECT_FALSE(IsInsideFolder(pictures, pictures / "escape/key.txt"));
}
