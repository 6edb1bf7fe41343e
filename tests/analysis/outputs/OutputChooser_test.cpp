// The output chooser's decisions: frames per edition, their stacking, the data source and the
// scripted side's buttons.
#include "analysis/outputs/OutputChooser.h"

#include <gtest/gtest.h>

#include "analysis/foundation/EditionName.h"
#include "common/DataFolders.h"
#include "platform/registry/Registry.h"
#include "tests/analysis/outputs/OutputsFixture.h"

using analysis::ChooserLayout;
using analysis::StackFrames;
using analysis::VisibleFrames;

namespace {

TEST(OutputChooser, EachEditionStacksItsFramesFromTheTopWithoutGaps) {
    struct Case {
        const char* edition;
        std::vector<int> frames;
        std::vector<int> tops;
        int returnTop;
        int height;
    };
    // Traced from the rows: each visible frame sits 735 below the one before, starting at -60. The
    // return button sits 855 below the last frame and the height is 735 more than that. For ZOR:
    // 2145 + 855 = 3000, and 3000 + 735 = 3735.
    const Case cases[] = {
        {"ZOR", {1, 2, 3, 8}, {-60, 675, 1410, 2145}, 3000, 3735},
        {"ZOR_FACT", {1, 2, 3, 7, 8}, {-60, 675, 1410, 2145, 2880}, 3735, 4470},
        {"VELDA", {2, 3, 5}, {-60, 675, 1410}, 2265, 3000},
        {"MURA", {1, 2, 3, 4, 6, 8}, {-60, 675, 1410, 2145, 2880, 3615}, 4470, 5205},
        {"OTHER", {1, 2, 3, 8}, {-60, 675, 1410, 2145}, 3000, 3735},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        // An edition that is not listed, here "OTHER", gets the same frames as ZOR.
        EXPECT_EQ(VisibleFrames(c.edition), c.frames);
        const ChooserLayout layout = StackFrames(c.frames);
        ASSERT_EQ(layout.frameTops.size(), c.frames.size());
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            EXPECT_EQ(layout.frameTops[i].first, c.frames[i]);
            EXPECT_EQ(layout.frameTops[i].second, c.tops[i]);
        }
        EXPECT_EQ(layout.returnTop, c.returnTop);
        EXPECT_EQ(layout.height, c.height);
    }
}

TEST(OutputChooser, TheDataSourceNamesThePrintDatabaseOfTheDataFolder) {
    // The attributes are joined by "\r", and DefaultDir is the folder that was passed in,
    // unchanged.
    EXPECT_EQ(analysis::MorviPrnDbAttributes("C:\\Morvi\\files\\"),
              "Description=MorviPrnDB\rDefaultDir=C:\\Morvi\\files\\\rSERVER=(local)\r"
              "DBQ=prndb.mdb\rOemToAnsi=No");
}

using OutputChooserTest = OutputsTest;

TEST_F(OutputChooserTest, RegisteringTwiceLeavesTheSameDataSource) {
    const std::string key = "Software\\ODBC\\ODBC.INI\\MorviPrnDB";
    // Running the registration a second time must leave the registry file byte for byte the same,
    // so it is safe to repeat.
    ASSERT_TRUE(analysis::RegisterMorviPrnDb());
    const std::string first = ReadBytes(morvi::RegistryFilePath());
    ASSERT_TRUE(analysis::RegisterMorviPrnDb());
    EXPECT_EQ(ReadBytes(morvi::RegistryFilePath()), first);
    EXPECT_EQ(TestRegistry::Get(key, "DefaultDir", morvi::RegHive::CurrentUser),
              morvi::DataFolders().Files);
    EXPECT_EQ(TestRegistry::Get(key, "DBQ", morvi::RegHive::CurrentUser), "prndb.mdb");
    EXPECT_EQ(TestRegistry::Get(key, "Driver", morvi::RegHive::CurrentUser),
              "Microsoft Access Driver (*.mdb)");
}

TEST_F(OutputChooserTest, TheScriptedChooserRunsTheButtonsOfItsEditionInOrder) {
    // The row is added with key 0 instead of AddRow's default of 8.
    AddRow({1}, {{"descr", "ΝΤΟΥΛΑΠΙ"}, {"model", "M1"}, {"posot", "     1"}}, 0);
    // Command2 is not shown in this edition, so clicking it is recorded as a failure. The two
    // buttons that are shown each open one report, in click order.
    Ui().AnswerDialog(
        {"VordPrnFrm", "", {{"Clicks", "Command7,Command2,Command6"}, {"NewPageCheckB", "1"}}});
    analysis::CurrentOutputDialogs().OutputChooser();

    const auto& shown = Dialogs().Record();
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[0].dialog, "VordPrnFrm");
    // No edition is set by the fixture, so the frames and height match the ZOR and OTHER rows
    // above.
    EXPECT_EQ(shown[0].values.at("Frames"), "1,2,3,8");
    EXPECT_EQ(shown[0].values.at("Height"), "3735");
    EXPECT_EQ(shown[1].dialog, "VordReport02");
    EXPECT_EQ(shown[2].dialog, "VordReport01");
    EXPECT_EQ(Dialogs().Failures(),
              std::vector<std::string>{"VordPrnFrm: no button Command2 is shown"});
}

} // namespace
