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
