/*
 * Tests the parser for setup scripts made of sections that hold key and field lines.
 * InfFile::Parse must split lines into keys and comma fields, honour quoting and comments, and
 * keep physical line numbers. Substitute must expand %name% tokens from [Strings] and from
 * directory ids set with SetDirectoryId. Damaged, unsigned or wrongly encoded scripts must be
 * refused, each through a SetupFailure naming a line and a message fragment. The same script is
 * fed as UTF-8 with and without a mark, as UTF-16 in both byte orders and in code page 1253, and
 * must read the same each time.
 */
#include "platform/setup/InfFile.h"
#include "platform/text/CodePage.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QString>
#include <fstream>

using namespace morvi;

namespace {

constexpr const char* kVersion = "[Version]\nSignature = \"$Chicago$\"\n";

// Every script here is named test.inf, which is the name failures must report as their file.
std::optional<InfFile> ParseText(const std::string& text, SetupFailure& failure) {
    return InfFile::Parse(text, "test.inf", failure);
}

// The text in UTF-16 with its byte-order mark.
std::string Utf16(const std::string& utf8, bool bigEndian) {
    // The byte-order mark comes first, in the chosen order, so the parser can tell the encoding
    // from it.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // Going through QString yields UTF-16 code units, so a character outside the basic plane
    // becomes two surrogate units of two bytes each.
    for (char16_t unit : QString::fromStdString(utf8).toStdU16String()) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        // Big-endian writes the high byte first and little-endian the low one, so U+0394 gives 03
        // 94 or 94 03.
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// Returns the parsed script, or records a test failure with the described reason and returns an
// empty InfFile, so the test fails on its later checks instead of dereferencing an empty optional.
InfFile MustParse(const std::string& text) {
    SetupFailure failure;
    std::optional<InfFile> inf = ParseText(text, failure);
    EXPECT_TRUE(inf.has_value()) << DescribeFailure(failure);
    return inf ? *inf : InfFile();
}

} // namespace

TEST(InfFile, ReadsKeysFieldsQuotesAndComments) {
    const InfFile inf = MustParse("\xEF\xBB\xBF; a script\r\n"
                                  "[Version]\r\n"
                                  "signature=$CHICAGO$ ; any letter case\r\n"
                                  "[Lists]\r\n"
                                  "  Name =  a , \" b, c; d \" ,, \"x\"\"y\"\"z\"  \r\n"
                                  "plain.dll\r\n"
                                  "k = \"q\"\"uote\", tail=with=equals\r\n"
                                  "\r\n"
                                  "[lists]\r\n"
                                  "\"key, quoted\" = v\r\n");
    const InfSection* lists = inf.FindSection("LISTS");
    ASSERT_NE(lists, nullptr);
    EXPECT_EQ(lists->name, "Lists");
    EXPECT_EQ(lists->number, 4);
    ASSERT_EQ(lists->lines.size(), 4u); // the second header goes on the same section

    const InfLine& first = lists->lines[0];
    // Lines are counted as physical lines, whether they end in CRLF or not.
    EXPECT_EQ(first.number, 5);
    EXPECT_TRUE(first.hasKey);
    EXPECT_EQ(first.key, "Name");
    // Unquoted fields are trimmed, while quoted ones keep spaces, commas and semicolons. Two
    // commas in a row leave an empty field, and a doubled quote inside quotes stands for one
    // quote.
    EXPECT_EQ(first.fields, (std::vector<std::string>{"a", " b, c; d ", "", "x\"y\"z"}));

    EXPECT_FALSE(lists->lines[1].hasKey);
    EXPECT_EQ(lists->lines[1].fields, std::vector<std::string>{"plain.dll"});
    // Only the first equals sign splits off the key, and later ones stay in the field text.
    EXPECT_EQ(lists->lines[2].fields, (std::vector<std::string>{"q\"uote", "tail=with=equals"}));
    // A quoted key may hold a comma.
    EXPECT_EQ(lists->lines[3].key, "key, quoted");
    EXPECT_EQ(inf.FindSection("Missing"), nullptr);
}

TEST(InfFile, SubstitutesStringsAndDirectoryIds) {
    InfFile inf = MustParse(std::string(kVersion) + "[Strings]\n"
                                                    "Group = \"Quellmar 7\"\n"
                                                    "Empty =\n"
                                                    "LFN_DAODIR = \"Program Files\\DAO\"\n");
    // The trailing backslash is dropped when the path is stored, as DirectoryPath shows.
    inf.SetDirectoryId(65602, "C:\\Program Files\\Quellmar\\Morvi7\\");
    EXPECT_EQ(inf.DirectoryPath(65602), "C:\\Program Files\\Quellmar\\Morvi7");
    EXPECT_EQ(inf.DirectoryPath(65603), std::nullopt);
    // Keys in [Strings] are matched without regard to case.
    EXPECT_EQ(inf.StringsValue("lfn_daodir"), "Program Files\\DAO");

    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"%group%\\x", "Quellmar 7\\x"},
        {"%65602%\\files", "C:\\Program Files\\Quellmar\\Morvi7\\files"},
        {"100%% %Empty%done", "100% done"},
        {"no tokens", "no tokens"},
    };
    for (const Case& c : cases) {
        std::string out;
        SetupFailure failure;
        // The 9 is the line number a failed substitution must report.
        EXPECT_TRUE(inf.Substitute(c.text, 9, out, failure)) << c.text;
        EXPECT_EQ(out, c.expected);
    }

    // An unknown string, an unset directory id and a lone percent sign each fail, and the failure
    // carries the given line and the script's file.
    for (const char* bad : {"%nothing%", "%65603%", "50% off"}) {
        std::string out;
        SetupFailure failure;
        EXPECT_FALSE(inf.Substitute(bad, 9, out, failure)) << bad;
        EXPECT_EQ(failure.line, 9);
        EXPECT_EQ(failure.file, "test.inf");
    }
}

TEST(InfFile, RefusesDamagedAndForeignScriptsNamingTheLine) {
    struct Case {
        std::string text;
        int line;
        const char* what;
    };
    const std::string v = kVersion;
    const Case cases[] = {
        {"key = value\n" + v, 1, "έξω από ενότητα"},
        {v + "[Files\nx\n", 3, "επικεφαλίδα"},
        {v + "[]\n", 3, "επικεφαλίδα"},
        {v + "[A] junk\n", 3, "επικεφαλίδα"},
        {v + "[A]\nname = \"open\n", 4, "εισαγωγικά"},
        {v + "[A]\na\n" + std::string("b\0c\n", 4), 5, "UTF-8"},
        {"[A]\nx\n", 0, "$Chicago$"},
        {"[Version]\nSignature = \"$Unknown$\"\n", 1, "$Chicago$"},
        {"", 0, "$Chicago$"},
        {std::string("\xFF\xFE[\0V\0", 6), 1, "επικεφαλίδα"}, // UTF-16, read as such
    };
    for (const Case& c : cases) {
        SetupFailure failure;
        EXPECT_FALSE(ParseText(c.text, failure).has_value()) << c.text;
        EXPECT_EQ(failure.line, c.line) << c.text;
        // Only a fragment of the message is compared, so the wording around it may change.
        EXPECT_NE(failure.what.find(c.what), std::string::npos) << failure.what;
    }
}

TEST(InfFile, ReadsScriptsInUtf16AndInTheSystemCodePage) {
    const std::string script = "; Σενάριο\r\n"
                               "[Version]\r\n"
                               "Signature = \"$Chicago$\"\r\n"
                               "[Δίσκοι]\r\n"
                               "Disk1 = \"Δίσκος 1, εργαλεία\" ; «σχόλιο»\r\n";
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The code page 1253 bytes carry no mark and are not valid UTF-8, yet they must parse to the
    // same result.
    const Case cases[] = {
        {"UTF-8", script},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + script},
        {"UTF-16LE", Utf16(script, false)},
        {"UTF-16BE", Utf16(script, true)},
        {"CP1253", Utf8ToCp1253(script)},
    };
    for (const Case& c : cases) {
        SetupFailure failure;
        std::optional<InfFile> inf = ParseText(c.bytes, failure);
        ASSERT_TRUE(inf.has_value()) << c.name << ": " << DescribeFailure(failure);
        // The header is looked up in upper case with an accent, so case-insensitive matching must
        // work beyond ASCII.
        const InfSection* disks = inf->FindSection("ΔΊΣΚΟΙ");
        ASSERT_NE(disks, nullptr) << c.name;
        ASSERT_EQ(disks->lines.size(), 1u) << c.name;
        EXPECT_EQ(disks->lines[0].number, 5) << c.name;
        EXPECT_EQ(disks->lines[0].key, "Disk1") << c.name;
        // The quoted comma stays in the field, and the trailing comment after the semicolon is
        // dropped.
        EXPECT_EQ(disks->lines[0].fields, std::vector<std::string>{"Δίσκος 1, εργαλεία"}) << c.name;
    }
}

TEST(InfFile, RefusesALineThatIsNotTextInTheScriptsEncoding) {
    struct Case {
        std::string text;
        int line;
        const char* what;
    };
    const std::string v = kVersion;
    const std::string lone = std::string("\x00\xD8", 2); // a high surrogate without its pair
    const Case cases[] = {
        // UTF-8 but for a sequence cut at the end of a line: a damaged line, not code page 1253
        {v + "[A]\nk = \xCE\x94\xCE\nx = \xCE\x94\n", 4, "UTF-8"},
        {v + "[A]\nk = \xCE\x94\xCE\r\n", 4, "UTF-8"},
        {v + "[A]\nx = \xCE\x94\nk = \xE2\x82", 5, "UTF-8"},
        {"\xEF\xBB\xBF" + v + "[A]\n\xC1\xF1\xF7\xE5\xDF\xEF\n", 4, "UTF-8"}, // marked UTF-8
        {v + "[A]\n\xC1\xF1\nk = \x81\n", 5, "1253"}, // a byte code page 1253 leaves unused
        {Utf16(v + "[A]\nk = ", false) + lone + Utf16("\n", false).substr(2), 4, "UTF-16"},
        {Utf16(v + "[A]\n", false) + "k", 4, "UTF-16"}, // an odd byte at the end
        {Utf16(v + "[A]\n" + std::string("k\0", 2), true), 4, "UTF-16"},
    };
    for (const Case& c : cases) {
        SetupFailure failure;
        EXPECT_FALSE(ParseText(c.text, failure).has_value()) << c.line << ": " << c.what;
        EXPECT_EQ(failure.line, c.line) << c.what;
        EXPECT_NE(failure.what.find(c.what), std::string::npos) << failure.what;
    }
}

TEST(InfFile, OpensAFileOrSaysItIsMissing) {
    TempDir dir;
    // The temporary stream is flushed and closed at the end of the statement, before Open reads
    // the file.
    std::ofstream(dir / "ok.inf") << kVersion << "[A]\nx\n";
    SetupFailure failure;
    std::optional<InfFile> inf = InfFile::Open(dir / "ok.inf", failure);
    ASSERT_TRUE(inf.has_value());
    // Name gives back the path exactly as passed to Open.
    EXPECT_EQ(inf->Name(), (dir / "ok.inf").string());

    EXPECT_FALSE(InfFile::Open(dir / "missing.inf", failure).has_value());
    EXPECT_EQ(failure.file, (dir / "missing.inf").string());
    EXPECT_EQ(failure.line, 0);
    EXPECT_EQ(DescribeFailure(failure),
              "«" + (dir / "missing.inf").string() + "»: το σενάριο εγκατάστασης δεν βρέθηκε");
}
