#include "platform/setup/IniFile.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestRegistry.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace morvi;

TEST(IniFile, UpdatesOneSectionAndLeavesTheRest) {
    const std::string text = "; settings\n"
                             "[Setup]\n"
                             "Group = Old\n"
                             "Other=1\n"
                             "\n"
                             "[More]\n"
                             "Group=elsewhere\n";
    struct Case {
        const char* section;
        const char* oldEntry;
        const char* newEntry;
        std::string expected;
    };
    const Case cases[] = {
        // a new entry replaces its own key
        {"setup", "", "group=New",
         "; settings\n[Setup]\ngroup=New\nOther=1\n\n[More]\nGroup=elsewhere\n"},
        // or is added at the end of its section, before the blank line
        {"Setup", "", "Path = C:\\x ",
         "; settings\n[Setup]\nGroup = Old\nOther=1\nPath=C:\\x\n\n[More]\nGroup=elsewhere\n"},
        // the old entry's line takes the new one
        {"Setup", "Other=whatever", "Renamed=2",
         "; settings\n[Setup]\nGroup = Old\nRenamed=2\n\n[More]\nGroup=elsewhere\n"},
        // an old entry alone is removed
        {"Setup", "GROUP", "", "; settings\n[Setup]\nOther=1\n\n[More]\nGroup=elsewhere\n"},
        {"Missing", "Group", "", text},
        // a missing section is added at the end
        {"Νέα", "", "Κλειδί=τιμή", text + "\n[Νέα]\nΚλειδί=τιμή\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpdateIniText(text, c.section, c.oldEntry, c.newEntry), c.expected)
            << c.section << " " << c.oldEntry << " " << c.newEntry;

    EXPECT_EQ(UpdateIniText("", "A", "", "k=v"), "[A]\nk=v\n");
    EXPECT_EQ(UpdateIniText("[A]\r\nk=1\r\n", "A", "", "j=2"), "[A]\r\nk=1\r\nj=2\r\n");
}

TEST(IniFile, MakingAChangeTwiceLeavesTheTextAsMakingItOnce) {
    struct Case {
        const char* why;
        std::string text;
        const char* section;
        const char* oldEntry;
        const char* newEntry;
        std::string once;
    };
    const Case cases[] = {
        {"every line of the old key becomes the one new line, in its section only",
         "[Setup]\r\nOld=1\r\n; note\r\nold = 2\r\n[More]\r\nOld=3\r\n", "Setup", "Old", "New=x",
         "[Setup]\r\nNew=x\r\n; note\r\n[More]\r\nOld=3\r\n"},
        {"a line of the new key beside the old key's goes too", "[Setup]\nNew=a\nOld=1\nK=2\n",
         "Setup", "Old", "New=x", "[Setup]\nNew=x\nK=2\n"},
        {"the new key held twice stands once", "[S]\nk=1\nj=0\nK=2\n", "S", "", "k=v",
         "[S]\nk=v\nj=0\n"},
        {"a removal takes every line of the key", "[S]\nk=1\nj=0\nk=2", "S", "k", "", "[S]\nj=0\n"},
        // untouched lines keep their own line ends and bytes (a CP1253 comment), a last line
        // without a line end gets one only when a line comes after it
        {"an added line", "; \xe1\xe2\xe3\r\n[S]\nA=1\r\n[T]\nB=2", "T", "", "C=3",
         "; \xe1\xe2\xe3\r\n[S]\nA=1\r\n[T]\nB=2\r\nC=3\r\n"},
        {"a replaced line", "[S]\r\nA=1\n; \xe1\nB=2", "s", "", "b=3", "[S]\r\nA=1\n; \xe1\nb=3"},
        {"nothing to remove", "[S]\nA=1\r\n; \xe1", "S", "B", "", "[S]\nA=1\r\n; \xe1"},
        // the empty key ("=1") is a key like any other, new in a missing section, old or removed
        {"an entry of the empty key", "[S]\nA=1\n", "T", "", "=1, files",
         "[S]\nA=1\n\n[T]\n=1, files\n"},
        {"an old entry of the empty key", "[S]\n=1\nA=2\n = 3\n", "S", "=", "B=4",
         "[S]\nB=4\nA=2\n"},
        {"a removal of the empty key", "[S]\n=1\nA=2\n = 3\n", "s", "=x", "", "[S]\nA=2\n"},
    };
    for (const Case& c : cases) {
        const std::string once = UpdateIniText(c.text, c.section, c.oldEntry, c.newEntry);
        EXPECT_EQ(once, c.once) << c.why;
        EXPECT_EQ(UpdateIniText(once, c.section, c.oldEntry, c.newEntry), once) << c.why;
    }
}

TEST(IniFile, WritesTheFileWholeOrNotAtAll) {
    TempDir dir;
    std::string error;
    ASSERT_TRUE(UpdateIniFile(dir / "sub/Morvi.ini", "Setup", "", "Group=Quellmar", error));
    ASSERT_TRUE(UpdateIniFile(dir / "sub/Morvi.ini", "Setup", "", "Folder=C:\\x", error));
    EXPECT_EQ(TestRegistry::ReadFile(dir / "sub/Morvi.ini"),
              "[Setup]\nGroup=Quellmar\nFolder=C:\\x\n");

    std::filesystem::create_directories(dir / "folder.ini");
    EXPECT_FALSE(UpdateIniFile(dir / "folder.ini", "Setup", "", "Group=x", error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.ini"));
}
