/*
 * Exercises the file-backed registry, which keeps keys and values in a text store written in the
 * registry-editor export format; TestRegistry supplies one per test. Reads pick up edits made to
 * the file from outside, and ResetRegistry drops anything held in memory. Writes replace the whole
 * file and keep a damaged original as a numbered backup. The helpers open or create a key, do one
 * read or write and close it, so open-handle counts can be checked. The last test calls
 * ParseRegFile and FormatRegFile directly, with no store.
 */
#include "platform/registry/RegFile.h"
#include "platform/registry/Registry.h"
#include "tests/support/TestRegistry.h"

#include <gtest/gtest.h>

#include <string>

using morvi::FormatRegFile;
using morvi::ParseRegFile;
using morvi::RegCloseKey;
using morvi::RegCreateKey;
using morvi::RegDeleteKey;
using morvi::RegDeleteValue;
using morvi::RegFileContents;
using morvi::RegHive;
using morvi::RegKey;
using morvi::RegLastError;
using morvi::RegOpenKey;
using morvi::RegOpenKeyCount;
using morvi::RegQueryDword;
using morvi::RegQueryString;
using morvi::RegRead;
using morvi::RegSetDword;
using morvi::RegSetString;
using morvi::RegSubkeyNames;
using morvi::RegValueNames;
using morvi::ResetRegistry;

namespace {

// The subkey is written without a hive, so each call names the hive separately.
constexpr const char* kDirectories = "Software\\Quellmar\\Morvi7\\Directories";

// Reads a text value from a key opened for the purpose, closing it again.
RegRead ReadText(RegHive hive, const std::string& subkey, const std::string& name,
                 std::string& value, std::size_t capacity = 499) {
    // value is cleared first so a missing key leaves it empty rather than holding text from an
    // earlier call. The capacity is passed on to RegQueryString, which refuses longer texts.
    RegKey key = 0;
    value.clear();
    if (!RegOpenKey(hive, subkey, key))
        return RegRead::Missing;
    RegRead answer = RegQueryString(key, name, value, capacity);
    // The key is closed even after a failed query, so the open count returns to where it was.
    RegCloseKey(key);
    return answer;
}

bool WriteText(RegHive hive, const std::string& subkey, const std::string& name,
               const std::string& value) {
    RegKey key = 0;
    // RegCreateKey makes any missing parts of the path, so this works on an empty store. On
    // failure there is no handle to close.
    if (!RegCreateKey(hive, subkey, key))
        return false;
    bool done = RegSetString(key, name, value);
    RegCloseKey(key);
    return done;
}

std::string TextOf(RegHive hive, const std::string& subkey, const std::string& name) {
    std::string value;
    return ReadText(hive, subkey, name, value) == RegRead::Ok ? value : "<none>";
}

} // namespace

// Greek names, embedded quotes, an empty text and control characters must all come back unchanged
// after going through the file.
TEST(Registry, ValuesSurviveTheFileGreekBackslashesAndQuotesIncluded) {
    TestRegistry registry;
    const std::string values[][2] = {
        {"Main", "c:\\Program Files\\Quellmar\\Morvi7\\"},
        {"Τίτλος", "Ντουλάπα \"Βρίμω\" 25mm"},
        {"Empty", ""},
        {"Lines", "first\r\nsecond\tthird"},
    };
    for (const auto& v : values)
        // cppcheck-suppress useStlAlgorithm ; each write is asserted with its own failure text
        ASSERT_TRUE(WriteText(RegHive::ClassesRoot, kDirectories, v[0], v[1])) << RegLastError();

    // The file must start with the export header and a blank line. Backslashes are doubled and
    // quotes are escaped with a backslash inside values.
    const std::string file = registry.Read();
    EXPECT_EQ(file.rfind("Windows Registry Editor Version 5.00\n\n", 0), 0u) << file;
    EXPECT_NE(file.find("[HKEY_CLASSES_ROOT\\Software\\Quellmar\\Morvi7\\Directories]\n"
                        "\"Main\"=\"c:\\\\Program Files\\\\Quellmar\\\\Morvi7\\\\\"\n"),
              std::string::npos)
        << file;
    EXPECT_NE(file.find("\"Τίτλος\"=\"Ντουλάπα \\\"Βρίμω\\\" 25mm\""), std::string::npos) << file;

    ResetRegistry(); // nothing kept in memory: everything comes from the file
    for (const auto& v : values)
        EXPECT_EQ(TextOf(RegHive::ClassesRoot, kDirectories, v[0]), v[1]) << v[0];
    // A full round trip leaves no handle open and no error recorded.
    EXPECT_EQ(RegOpenKeyCount(), 0);
    EXPECT_EQ(RegLastError(), "");
}

// The hand-written export has a byte order mark, CRLF line ends, a comment, the short hive name
// HKCU and an unnamed @ value. It also has a dword and a hex value continued on the next line by a
// trailing backslash. A second header in other letter case reaches the same key: "old"=- removes
// Old and "c" replaces C.
TEST(Registry, ReadsAHandWrittenExport) {
    TestRegistry registry;
    registry.Write("\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n"
                   "\r\n"
                   "; settings of the station\r\n"
                   "[HKCU\\Control Panel\\International]\r\n"
                   "\"sDecimal\"=\".\"\r\n"
                   "@=\"unnamed\"\r\n"
                   "\r\n"
                   "[HKEY_LOCAL_MACHINE\\Software\\Quellmar\\Morvi7\\Drives]\r\n"
                   "\"C\"=\"/srv/morvi/c\"\r\n"
                   "\"Count\"=dword:0000000C\r\n"
                   "\"Old\"=\"gone soon\"\r\n"
                   "\"Binary\"=hex:01,02,\\\r\n"
                   "  03,04\r\n"
                   "[hkey_local_machine\\software\\quellmar\\morvi7\\drives]\r\n"
                   "\"old\"=-\r\n"
                   "\"c\"=\"/srv/other\"\r\n");
    EXPECT_EQ(TextOf(RegHive::CurrentUser, "Control Panel\\International", "sDecimal"), ".");
    // An empty value name reads the @ value.
    EXPECT_EQ(TextOf(RegHive::CurrentUser, "Control Panel\\International", ""), "unnamed");
    EXPECT_EQ(TextOf(RegHive::LocalMachine, "Software\\Quellmar\\Morvi7\\Drives", "C"),
              "/srv/other");
    EXPECT_EQ(TextOf(RegHive::LocalMachine, "Software\\Quellmar\\Morvi7\\Drives", "Old"), "<none>");
    EXPECT_EQ(RegLastError(), "");

    RegKey key = 0;
    ASSERT_TRUE(RegOpenKey(RegHive::LocalMachine, "Software\\Quellmar\\Morvi7\\Drives", key));
    std::uint32_t count = 0;
    // Value names match in any case, and dword:0000000C is hexadecimal, giving 12.
    EXPECT_TRUE(RegQueryDword(key, "count", count));
    EXPECT_EQ(count, 12u);
    std::string text;
    EXPECT_EQ(RegQueryString(key, "Binary", text), RegRead::Missing); // not a text
    // A text value is not read as a dword.
    EXPECT_FALSE(RegQueryDword(key, "C", count));
    // Names keep their first spelling and their file order. Old, removed by the later section, is
    // gone.
    EXPECT_EQ(RegValueNames(key), (std::vector<std::string>{"C", "Count", "Binary"}));

    // A change rewrites the file; the binary value is kept as it was written.
    ASSERT_TRUE(RegSetDword(key, "Count", 0xABCDEF01));
    RegCloseKey(key);
    // The dword is written back as eight lowercase hex digits, and the continued hex value is
    // joined onto one line.
    EXPECT_NE(registry.Read().find("\"Count\"=dword:abcdef01\n\"Binary\"=hex:01,02,03,04\n"),
              std::string::npos)
        << registry.Read();
}

// Paths and value names match in any letter case, Greek included, with accented capitals folding
// to accented small letters. The first spelling written is the one stored, and later writes only
// change the value.
TEST(Registry, KeysAndNamesIgnoreLetterCaseAndKeepTheirFirstSpelling) {
    TestRegistry registry;
    ASSERT_TRUE(WriteText(RegHive::ClassesRoot, "Software\\Quellmar\\Morvi7\\VordiVars\\Κατάλογος",
                          "OMGA_Path", "d:\\omga\\"));
    ASSERT_TRUE(WriteText(RegHive::ClassesRoot, "SOFTWARE\\quellmar\\MORVI7\\vordivars\\ΚΑΤΆΛΟΓΟΣ",
                          "omga_path", "e:\\saw\\"));
    ASSERT_TRUE(WriteText(RegHive::ClassesRoot, "software\\QUELLMAR\\morvi7\\VORDIVARS\\κατάλογος",
                          "Σημείωση", "α"));
    EXPECT_EQ(TextOf(RegHive::ClassesRoot, "software\\quellmar\\morvi7\\vordivars\\κατάλογοσ",
                     "OMGA_PATH"),
              "e:\\saw\\"); // final ς and σ fold alike
    // Leading and trailing backslashes in the subkey path are ignored.
    EXPECT_EQ(TextOf(RegHive::ClassesRoot, "\\software\\quellmar\\morvi7\\vordivars\\ΚΑΤΆΛΟΓΟΣ\\",
                     "OMGA_PATH"),
              "e:\\saw\\");
    EXPECT_EQ(TextOf(RegHive::ClassesRoot, "Software\\Quellmar\\Morvi7\\VordiVars\\Κατάλογος",
                     "ΣΗΜΕΊΩΣΗ"),
              "α");
    // Another hive is another tree.
    EXPECT_EQ(TextOf(RegHive::CurrentUser, "Software\\Quellmar\\Morvi7\\VordiVars\\Κατάλογος",
                     "OMGA_Path"),
              "<none>");

    const std::string file = registry.Read();
    EXPECT_NE(file.find("[HKEY_CLASSES_ROOT\\Software\\Quellmar\\Morvi7\\VordiVars\\Κατάλογος]\n"
                        "\"OMGA_Path\"=\"e:\\\\saw\\\\\"\n\"Σημείωση\"=\"α\"\n"),
              std::string::npos)
        << file;
    // The file holds only the first spelling of each key and name, so neither later variant
    // appears.
    EXPECT_EQ(file.find("SOFTWARE"), std::string::npos) << file;
    EXPECT_EQ(file.find("omga_path"), std::string::npos) << file;
}

// Capacity counts characters and a text exactly at the limit is accepted. So 499 Ω letters fit a
// capacity of 499 and 500 do not, and abcdef is refused at 5.
TEST(Registry, TextsLongerThanTheCapacityAreRefused) {
    TestRegistry registry;
    struct Case {
        std::string value;
        std::size_t capacity;
        RegRead answer;
        std::string read;
    };
    const std::string greek499 = [] {
        std::string s;
        for (int i = 0; i < 499; ++i)
            s += "Ω";
        return s;
    }();
    const Case cases[] = {
        {std::string(499, 'x'), 499, RegRead::Ok, std::string(499, 'x')},
        {std::string(500, 'x'), 499, RegRead::TooLong, ""},
        {greek499, 499, RegRead::Ok, greek499}, // characters count, not UTF-8 bytes
        {greek499 + "Ω", 499, RegRead::TooLong, ""},
        {"abcdef", 5, RegRead::TooLong, ""},
        {std::string("ab\0cd", 5), 499, RegRead::Ok, "ab"}, // cut at the first NUL
    };
    RegKey key = 0;
    ASSERT_TRUE(RegCreateKey(RegHive::ClassesRoot, "Software\\Quellmar\\Morvi7\\Preferences", key));
    for (const Case& c : cases) {
        ASSERT_TRUE(RegSetString(key, "Value", c.value));
        // read starts as previous so each case proves the output is overwritten. On TooLong it is
        // left empty.
        std::string read = "previous";
        EXPECT_EQ(RegQueryString(key, "Value", read, c.capacity), c.answer) << c.value.size();
        EXPECT_EQ(read, c.read) << c.value.size();
    }
    std::string read = "previous";
    // A missing value also clears the output.
    EXPECT_EQ(RegQueryString(key, "Nothing", read), RegRead::Missing);
    EXPECT_EQ(read, "");
    RegCloseKey(key);
}

// Good lines before and after damaged ones are kept, and a value whose text is not valid, such as
// Bad with a backslash before P, is skipped.
TEST(Registry, ADamagedFileIsReadAsFarAsPossibleAndKeptBeforeAWrite) {
    TestRegistry registry;
    const std::string damaged = "Windows Registry Editor Version 5.00\n"
                                "\n"
                                "[HKEY_CLASSES_ROOT\\Software\\Quellmar\\Morvi7\\Directories]\n"
                                "\"Main\"=\"c:\\\\Morvi\\\\\"\n"
                                "this line is garbage\n"
                                "\"Bad\"=\"c:\\Program Files\"\n"
                                "\"Open\"=\"no end\n"
                                "\"Count\"=dword:xyz\n"
                                "\"After\"=\"still read\"\n"
                                "[HKEY_CLASSES_ROOT\\Software\\Quellmar\\Morvi7\\Preferences\n";
    registry.Write(damaged);

    EXPECT_EQ(TextOf(RegHive::ClassesRoot, kDirectories, "Main"), "c:\\Morvi\\");
    EXPECT_EQ(TextOf(RegHive::ClassesRoot, kDirectories, "After"), "still read");
    EXPECT_EQ(TextOf(RegHive::ClassesRoot, kDirectories, "Bad"), "<none>");
    const std::string error = RegLastError();
    for (const char* line : {"γραμμή 5:", "γραμμή 6:", "γραμμή 7:", "γραμμή 8:", "γραμμή 10:"})
        EXPECT_NE(error.find(line), std::string::npos) << line << " in " << error;
    EXPECT_EQ(error.find("γραμμή 9:"), std::string::npos) << error;

    // The first write keeps the damaged file as a backup; the new file is whole.
    ASSERT_TRUE(WriteText(RegHive::ClassesRoot, kDirectories, "New", "ν"));
    std::filesystem::path backup = registry.File();
    backup += ".bak";
    EXPECT_EQ(TestRegistry::ReadFile(backup), damaged);
    EXPECT_NE(RegLastError().find(backup.string()), std::string::npos) << RegLastError();
    ResetRegistry();
    EXPECT_EQ(TextOf(RegHive::ClassesRoot, kDirectories, "Main"), "c:\\Morvi\\");
    EXPECT_EQ(TextOf(RegHive::ClassesRoot, kDirectories, "New"), "ν");
    EXPECT_EQ(RegLastError(), "");

    // A second damaged file gets a backup of its own; the first one stays.
    registry.Write(damaged + "more garbage\n");
    ASSERT_TRUE(WriteText(RegHive::ClassesRoot, kDirectories, "Again", "1"));
    std::filesystem::path second = registry.File();
    second += ".2.bak";
    EXPECT_EQ(TestRegistry::ReadFile(second), damaged + "more garbage\n");
    EXPECT_EQ(TestRegistry::ReadFile(backup), damaged);
}

// A folder where the store file should be cannot be read, so the write is refused instead of
// replacing the folder. Its content survives and no handle stays open.
TEST(Registry, AFileThatCannotBeReadIsNeverWrittenOver) {
    TestRegistry registry;
    std::filesystem::create_directory(registry.File()); // a folder where the file should be
    std::filesystem::path inside = registry.File() / "keep";
    { std::ofstream(inside) << "x"; }
    EXPECT_FALSE(WriteText(RegHive::ClassesRoot, kDirectories, "Main", "c:\\"));
    EXPECT_NE(RegLastError().find("δεν διαβάζεται"), std::string::npos) << RegLastError();
    EXPECT_TRUE(std::filesystem::exists(inside));
    EXPECT_EQ(RegOpenKeyCount(), 0);
}

// The store path lies under a regular file, so it cannot be written. RegCreateKey fails, resets
// the handle to 0 and keeps nothing in memory, which is why the later open fails as well.
TEST(Registry, AFailedWriteLeavesNothingBehindInMemory) {
    TestRegistry registry;
    const std::filesystem::path blocker = registry.Folder() / "blocker";
    { std::ofstream(blocker) << "a file, not a folder"; }
    ::setenv("MORVI_REGISTRY", (blocker / "registry.reg").c_str(), 1);
    RegKey key = 0;
    EXPECT_FALSE(RegCreateKey(RegHive::ClassesRoot, kDirectories, key));
    EXPECT_EQ(key, 0u);
    EXPECT_NE(RegLastError().find("δεν γράφεται"), std::string::npos) << RegLastError();
    EXPECT_FALSE(RegOpenKey(RegHive::ClassesRoot, kDirectories, key));
    EXPECT_EQ(RegOpenKeyCount(), 0);
}

TEST(Registry, WritesAreAtomicAndOutsideEditsAreSeen) {
    TestRegistry registry;
    ASSERT_TRUE(WriteText(RegHive::ClassesRoot, kDirectories, "Main", "c:\\one\\"));
    ASSERT_TRUE(WriteText(RegHive::ClassesRoot, kDirectories, "Main", "c:\\two\\"));
    // Only the store itself is left in its folder: every temporary file was renamed over it.
    int files = 0;
    // Every entry found is counted and must be the store itself.
    for (const auto& entry : std::filesystem::directory_iterator(registry.Folder())) {
        ++files;
        EXPECT_EQ(entry.path().filename(), "registry.reg");
    }
    EXPECT_EQ(files, 1);

    // Another program edits the file (same size, at once): the next read sees the edit.
    std::string text = registry.Read();
    text.replace(text.find("two"), 3, "six");
    registry.Write(text);
    // The edited file is read instead of any earlier state.
    EXPECT_EQ(TextOf(RegHive::ClassesRoot, kDirectories, "Main"), "c:\\six\\");

    // A write goes on from the edited file, not from what was in memory before.
    text.replace(text.find("six"), 3, "ten");
    registry.Write(text);
    ASSERT_TRUE(WriteText(RegHive::ClassesRoot, kDirectories, "Other", "o"));
    ResetRegistry();
    // Both the outside edit and the new value come back after ResetRegistry, so the write merged
    // into the edited file.
    EXPECT_EQ(TextOf(RegHive::ClassesRoot, kDirectories, "Main"), "c:\\ten\\");
    EXPECT_EQ(TextOf(RegHive::ClassesRoot, kDirectories, "Other"), "o");

    // MORVI_REGISTRY naming another file switches the store at once.
    TestRegistry other;
    // The new store starts empty, so the value from the first store is not found.
    EXPECT_EQ(TextOf(RegHive::ClassesRoot, kDirectories, "Main"), "<none>");
}

// A value under a deep path creates every key on the way, so VordParam exists before its own value
// is written. Subkeys are listed in creation order.
TEST(Registry, KeysAreCreatedListedAndDeletedWithTheirSubkeys) {
    TestRegistry registry;
    const std::string catalogue = "Software\\Quellmar\\Morvi7\\VordiVars\\UID-1";
    ASSERT_TRUE(WriteText(RegHive::ClassesRoot, catalogue + "\\VordSVord", "A", "1"));
    ASSERT_TRUE(WriteText(RegHive::ClassesRoot, catalogue + "\\VordSetQuest", "B", "2"));
    ASSERT_TRUE(WriteText(RegHive::ClassesRoot, catalogue + "\\VordParam\\Deep", "C", "3"));
    ASSERT_TRUE(WriteText(RegHive::ClassesRoot, catalogue + "\\VordParam", "D", "4"));

    RegKey key = 0;
    ASSERT_TRUE(RegOpenKey(RegHive::ClassesRoot, catalogue, key));
    EXPECT_EQ(RegSubkeyNames(key),
              (std::vector<std::string>{"VordSVord", "VordSetQuest", "VordParam"}));
    // held stays open on a key that is about to be deleted.
    RegKey held = 0;
    ASSERT_TRUE(RegOpenKey(RegHive::ClassesRoot, catalogue + "\\vordsvord", held));

    // Deleting matches in any case and takes subkeys along, so VordParam\Deep disappears too. A
    // second delete of the same key fails.
    EXPECT_TRUE(RegDeleteKey(RegHive::ClassesRoot, catalogue + "\\VORDSVORD"));
    EXPECT_FALSE(RegDeleteKey(RegHive::ClassesRoot, catalogue + "\\VordSVord")); // gone already
    EXPECT_TRUE(RegDeleteKey(RegHive::ClassesRoot, catalogue + "\\VordParam"));
    EXPECT_FALSE(RegDeleteKey(RegHive::ClassesRoot, "")); // never the hive
    EXPECT_EQ(RegSubkeyNames(key), (std::vector<std::string>{"VordSetQuest"}));
    RegKey deep = 0;
    EXPECT_FALSE(RegOpenKey(RegHive::ClassesRoot, catalogue + "\\VordParam\\Deep", deep));

    // A key stays when its last subkey goes; a handle of a deleted key writes nothing.
    ASSERT_TRUE(RegOpenKey(RegHive::ClassesRoot, catalogue + "\\VordSetQuest", held));
    // Value names match in any case, and deleting a value that is already gone reports failure.
    EXPECT_TRUE(RegDeleteValue(held, "b"));
    EXPECT_FALSE(RegDeleteValue(held, "b"));
    EXPECT_TRUE(RegDeleteKey(RegHive::ClassesRoot, catalogue + "\\VordSetQuest"));
    EXPECT_FALSE(RegSetString(held, "B", "again"));
    EXPECT_TRUE(RegSubkeyNames(key).empty());
    RegCloseKey(held);
    RegCloseKey(key);
    // The parent key remains after its last subkey is deleted.
    EXPECT_TRUE(RegOpenKey(RegHive::ClassesRoot, catalogue, key));
    RegCloseKey(key);
}

// A failed open sets the handle to 0 even when it held 7. Every successful open, including one on
// the hive itself, gets its own handle. Closing a handle twice or closing 0 lowers the count only
// once.
TEST(Registry, OpenKeysAreCounted) {
    TestRegistry registry;
    RegKey a = 0, b = 0, c = 0, missing = 7;
    EXPECT_FALSE(RegOpenKey(RegHive::ClassesRoot, kDirectories, missing));
    EXPECT_EQ(missing, 0u);
    EXPECT_EQ(RegOpenKeyCount(), 0);
    ASSERT_TRUE(RegCreateKey(RegHive::ClassesRoot, kDirectories, a));
    ASSERT_TRUE(RegOpenKey(RegHive::ClassesRoot, kDirectories, b));
    ASSERT_TRUE(RegOpenKey(RegHive::ClassesRoot, "", c)); // the hive itself
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_EQ(RegOpenKeyCount(), 3);
    RegCloseKey(b);
    RegCloseKey(b); // twice: no harm
    RegCloseKey(0);
    EXPECT_EQ(RegOpenKeyCount(), 2);
    std::string value;
    EXPECT_EQ(RegQueryString(b, "Main", value), RegRead::Missing); // closed handle
    RegCloseKey(a);
    RegCloseKey(c);
    EXPECT_EQ(RegOpenKeyCount(), 0);
}

// A [-path] header removes the key and its earlier entries, matched in any case, and a later
// header for the same name adds it again at the end. [hkcu\B] joins the existing b, whose stored
// path uses the full hive name. A header beginning with backslash-dash names a key whose path is
// -a, so its second section replaces dash with 2.
TEST(RegFile, KeysAreFoundByNameAcrossRemovalsAndADashKeyReadsBackAsAKey) {
    RegFileContents contents = ParseRegFile("Windows Registry Editor Version 5.00\n"
                                            "[HKCU\\a]\n\"v\"=\"1\"\n"
                                            "[HKCU\\b]\n"
                                            "[\\-a]\n\"dash\"=\"1\"\n"
                                            "[-HKCU\\A]\n"
                                            "[hkcu\\B]\n\"w\"=\"2\"\n"
                                            "[HKCU\\A]\n\"v\"=\"3\"\n"
                                            "[\\-A]\n\"dash\"=\"2\"\n");
    EXPECT_TRUE(contents.problems.empty());
    ASSERT_EQ(contents.keys.size(), 3U);
    EXPECT_EQ(contents.keys[0].path, "HKEY_CURRENT_USER\\b");
    EXPECT_EQ(contents.keys[0].values.at(0).text, "2");
    EXPECT_EQ(contents.keys[1].path, "-a");
    EXPECT_EQ(contents.keys[1].values.at(0).text, "2");
    EXPECT_EQ(contents.keys[2].path, "HKEY_CURRENT_USER\\A");
    EXPECT_EQ(contents.keys[2].values.at(0).text, "3");

    // Written out and read again, the key "-a" is still a key, never a removal.
    std::string text = FormatRegFile(contents.keys);
    EXPECT_NE(text.find("[\\-a]\n"), std::string::npos) << text;
    RegFileContents again = ParseRegFile(text);
    ASSERT_EQ(again.keys.size(), 3U);
    EXPECT_EQ(again.keys[1].path, "-a");
    EXPECT_EQ(again.keys[1].values.at(0).text, "2");
}
