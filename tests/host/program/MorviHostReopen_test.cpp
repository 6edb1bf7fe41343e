// A solution with wardrobes opened again by a new morvi-host: each wardrobe's reload gives it its
// own node tree, whatever numbers the nodes of the earlier run had; a wardrobe whose reload
// fails is named, has no tree and takes none of another's, and its deletion leaves the others'.
#include "tests/host/program/MorviHostTest.h"

#include "platform/db/Database.h"

namespace {

// Two wardrobes of different designs, so that their trees hold different numbers of nodes.
const char* const kTwoWardrobes =
    "answer dialog Brimo_ChooseDoorType tag=OK Rows=\"1 60\" Height=280\n"
    "answer dialog BrimoMainFrm tag=OK ShowDoorsFL=1\n"
    "tool ZOR - Brimo 25mm\n"
    "answer dialog Brimo_ChooseDoorType tag=OK Rows=\"2 100;1 50\" Height=260\n"
    "answer dialog BrimoMainFrm tag=OK ShowDoorsFL=1 Insert=\"102 0 1000\"\n"
    "tool ZOR - Brimo 25mm\n"
    "record 1\n"
    "record 2\n";

// The lines the record steps printed about node trees, in order.
std::vector<std::string> TreeLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.find("node tree") != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

class MorviHostReopen : public MorviHostTest {};

TEST_F(MorviHostReopen, EveryWardrobeGetsItsOwnTreeBackInANewHost) {
    const HostRun made = RunScript(kTwoWardrobes);
    ASSERT_EQ(made.status, 0) << made.output;
    const std::vector<std::string> trees = TreeLines(made.output);
    ASSERT_EQ(trees.size(), 2U) << made.output;
    ASSERT_EQ(trees[0].find("  node tree: root and "), 0U) << made.output;
    ASSERT_NE(trees[0], trees[1]) << made.output;

    for (int reopening = 0; reopening < 2; ++reopening) {
        const HostRun reopened = RunScript("record 1\nrecord 2\n");
        EXPECT_EQ(reopened.status, 0) << reopened.output;
        EXPECT_NE(reopened.output.find("Wardrobes reloaded: 2\n"), std::string::npos)
            << reopened.output;
        EXPECT_EQ(TreeLines(reopened.output), trees) << reopened.output;
    }
}

TEST_F(MorviHostReopen, AWardrobeThatCannotBeReloadedIsNamedAndTakesNoOtherTree) {
    const HostRun made = RunScript(kTwoWardrobes);
    ASSERT_EQ(made.status, 0) << made.output;
    const std::vector<std::string> trees = TreeLines(made.output);
    ASSERT_EQ(trees.size(), 2U) << made.output;
    {
        morvi::Database db;
        ASSERT_TRUE(db.Open(Solution().string()));
        ASSERT_EQ(db.Execute("UPDATE HostObjects SET Data = '00' WHERE ObjOrder = 1"), 1);
    }

    const HostRun reopened =
        RunScript("record 1\nrecord 2\nanswer msg Ok\ndelete 1\nrecord 1\nobjects\n");
    EXPECT_NE(reopened.output.find("Wardrobes reloaded: 1\n"
                                   "Η ντουλάπα 1 \"BRIMO 25mm 2753 x 625\" δεν επαναφορτώθηκε"),
              std::string::npos)
        << reopened.output;
    EXPECT_EQ(TreeLines(reopened.output),
              (std::vector<std::string>{"  no node tree", trees[1], trees[1]}))
        << reopened.output;
    EXPECT_NE(reopened.output.find("  1. wardrobe \"BRIMO 25mm 2561 x 1525\""), std::string::npos)
        << reopened.output;
}

} // namespace
