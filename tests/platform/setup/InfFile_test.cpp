#include "platform/setup/InfFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace morvi;

namespace {

constexpr const char* kVersion = "[Version]\nSignature = \"$Chicago$\"\n";

std::optional<InfFile> ParseText(const std::string& text, SetupFailure& failure) {
    return InfFile::Parse(text, "test.inf", failure);
}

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
    EXPECT_EQ(first.number, 5);
    EXPECT_TRUE(first.hasKey);
    EXPECT_EQ(first.key, "Name");
    EXPECT_EQ(first.fields, (std::vector<std::string>{"a", " b, c; d ", "", "x\"y\"z"}));

    EXPECT_FALSE(lists->lines[1].hasKey);
    EXPECT_EQ(lists->lines[1].fields, std::vector<std::string>{"plain.dll"});
    EXPECT_EQ(lists->lines[2].fields, (std::vector<std::string>{"q\"uote", "tail=with=equals"}));
    EXPECT_EQ(lists->lines[3].key, "key, quoted");
    EXPECT_EQ(inf.FindSection("Missing"), nullptr);
}

TEST(InfFile, SubstitutesStringsAndDirectoryIds) {
    InfFile inf = MustParse(std::string(kVersion) + "[Strings]\n"
                                                    "Group = \"Quellmar 7\"\n"
                                                    "Empty =\n"
                                                    "LFN_DAODIR = \"Program Files\\DAO\"\n");
    inf.SetDirectoryId(65602, "C:\\Program Files\\Quellmar\\Morvi7\\");
    EXPECT_EQ(inf.DirectoryPath(65602), "C:\\Program Files\\Quellmar\\Morvi7");
    EXPECT_EQ(inf.DirectoryPath(65603), std::nullopt);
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
        EXPECT_TRUE(inf.Substitute(c.text, 9, out, failure)) << c.text;
        EXPECT_EQ(out, c.expected);
    }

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
        {v + "[A]\n\xC1\xF1\xF7\xE5\xDF\xEF\n", 4, "UTF-8"}, // Greek in code page 1253
        {"[A]\nx\n", 0, "$Chicago$"},
        {"[Version]\nSignature = \"$Unknown$\"\n", 1, "$Chicago$"},
        {"", 0, "$Chicago$"},
        {std::string("\xFF\xFE[\0V\0", 6), 1, "UTF-8"}, // UTF-16
    };
    for (const Case& c : cases) {
        SetupFailure failure;
        EXPECT_FALSE(ParseText(c.text, failure).has_value()) << c.text;
        EXPECT_EQ(failure.line, c.line) << c.text;
        EXPECT_NE(failure.what.find(c.what), std::string::npos) << failure.what;
    }
}

TEST(InfFile, OpensAFileOrSaysItIsMissing) {
    TempDir dir;
    std::ofstream(dir / "ok.inf") << kVersion << "[A]\nx\n";
    SetupFailure failure;
    std::optional<InfFile> inf = InfFile::Open(dir / "ok.inf", failure);
    ASSERT_TRUE(inf.has_value());
    EXPECT_EQ(inf->Name(), (dir / "ok.inf").string());

    EXPECT_FALSE(InfFile::Open(dir / "missing.inf", failure).has_value());
    EXPECT_EQ(failure.file, (dir / "missing.inf").string());
    EXPECT_EQ(failure.line, 0);
    EXPECT_EQ(DescribeFailure(failure),
              "«" + (dir / "missing.inf").string() + "»: το σενάριο εγκατάστασης δεν βρέθηκε");
}
