// The solutions of one solution database, each opened by a new morvi-host (--number): a solution
// lists, reloads and analyses its own objects only, and finds them again when it is opened
// again after another solution was worked on.
#include "tests/host/program/MorviHostTest.h"

namespace {

// A wardrobe of one door opening, 280 cm high, and of two, 260 cm high.
const char* const kNarrowWardrobe =
    "answer dialog Brimo_ChooseDoorType tag=OK Rows=\"1 60\" Height=280\n"
    "answer dialog BrimoMainFrm tag=OK ShowDoorsFL=1\n"
    "tool ZOR - Brimo 25mm\n";
const char* const kWideWardrobe =
    "answer dialog Brimo_ChooseDoorType tag=OK Rows=\"2 100\" Height=260\n"
    "answer dialog BrimoMainFrm tag=OK ShowDoorsFL=1\n"
    "tool ZOR - Brimo 25mm\n";

// The lines of the output that start with the text (after the indent).
std::vector<std::string> LinesStarting(const std::string& output, const std::string& start) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.find_first_not_of(' ') != std::string::npos &&
            line.compare(line.find_first_not_of(' '), start.size(), start) == 0)
            lines.push_back(line);
    }
    return lines;
}

class MorviHostSolutions : public MorviHostTest {};

TEST_F(MorviHostSolutions, EachSolutionListsReloadsAndAnalysesItsOwnObjects) {
    const HostRun first = RunScript(std::string(kNarrowWardrobe) + "objects\nrecord 1\n");
    ASSERT_EQ(first.status, 0) << first.output;
    const std::string narrow = "  1. wardrobe \"BRIMO 25mm 2753 x 625\" price 0";
    ASSERT_EQ(LinesStarting(first.output, "1. "), std::vector<std::string>{narrow}) << first.output;
    const std::vector<std::string> narrowTree = LinesStarting(first.output, "node tree");
    ASSERT_EQ(narrowTree.size(), 1U) << first.output;

    // Solution 2 holds none of it: nothing listed or reloaded, and the analysis finds the one
    // catalogue of solution 2's own objects (no catalogue choice for the wardrobe's).
    const HostRun second = RunScript("objects\n"
                                     "answer dialog Vord_ShowOneObjAnalysh tag=CANCEL\n"
                                     "tool Ανάλυση Υλικών\n" +
                                         std::string(kWideWardrobe) + "objects\nrecord 1\n",
                                     "--number 2");
    EXPECT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("Wardrobes reloaded: 0\n"), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("> objects\n  (no objects)\n"), std::string::npos)
        << second.output;
    EXPECT_NE(second.output.find("  dialog Vord_ShowOneObjAnalysh -> CANCEL\n"), std::string::npos)
        << second.output;
    const std::string wide = "  1. wardrobe \"BRIMO 25mm 2561 x 1025\" price 0";
    EXPECT_EQ(LinesStarting(second.output, "1. "), std::vector<std::string>{wide}) << second.output;
    const std::vector<std::string> wideTree = LinesStarting(second.output, "node tree");
    ASSERT_EQ(wideTree.size(), 1U) << second.output;
    EXPECT_NE(wideTree, narrowTree) << second.output;

    // Each solution opened again has its own wardrobe back, with its own tree.
    for (const auto& [options, line, tree] :
         {std::tuple("--number 1", narrow, narrowTree), std::tuple("--number 2", wide, wideTree)}) {
        SCOPED_TRACE(options);
        const HostRun again = RunScript("objects\nrecord 1\n", options);
        EXPECT_EQ(again.status, 0) << again.output;
        EXPECT_NE(again.output.find("Wardrobes reloaded: 1\n"), std::string::npos) << again.output;
        EXPECT_EQ(LinesStarting(again.output, "1. "), std::vector<std::string>{line})
            << again.output;
        EXPECT_EQ(LinesStarting(again.output, "node tree"), tree) << again.output;
    }
}

// A number that names no solution is refused before anything opens: it never becomes another
// solution (such as 0) whose objects would be saved beside the others.
TEST_F(MorviHostSolutions, ANumberThatNamesNoSolutionIsRefused) {
    const std::string before = ReadFile(Solution());
    for (const char* number : {"abc", "0", "-1", "2x", "99999999999"}) {
        SCOPED_TRACE(number);
        const HostRun run = RunScript(kNarrowWardrobe, std::string("--number ") + number);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find("ο αριθμός λύσης «" + std::string(number) + "»"),
                  std::string::npos)
            << run.output;
    }
    EXPECT_EQ(ReadFile(Solution()), before);
}

} // namespace
