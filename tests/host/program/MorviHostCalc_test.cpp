// The analysis plug-in's calculation from morvi-host's menu: the window over the print database
// left with OK answers the total as the plug-in last set it (the analysis the tool just stored),
// 0 before any in the library's life; left with Cancel, the no-value number.
#include "tests/host/program/MorviHostTest.h"

namespace {

const char* const kCalcOk = "answer dialog Vord_ShowOneObjAnalysh tag=OK\ncalc VordLibDriver\n";

// The text after `head` up to the end of its line; "" when the output has no such line.
std::string After(const std::string& output, const std::string& head) {
    const std::size_t at = output.find(head);
    if (at == std::string::npos)
        return {};
    const std::size_t from = at + head.size();
    return output.substr(from, output.find('\n', from) - from);
}

class MorviHostCalc : public MorviHostTest {};

TEST_F(MorviHostCalc, OkAnswersTheTotalOfTheAnalysisTheToolStored) {
    const HostRun run = RunScript(DemoSessionWithoutOutputs() + kCalcOk);
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string price =
        After(run.output, "2. analysis \"ΑΝΑΛΥΣΗ ΥΛΙΚΩΝ (ZOR 7.3 Κουζίνες-Ντουλάπες)\" price ");
    ASSERT_FALSE(price.empty()) << run.output;
    EXPECT_GT(std::stod(price), 0.0);
    EXPECT_EQ(After(run.output, "> calc VordLibDriver\n  dialog Vord_ShowOneObjAnalysh -> OK\n"
                                "  total "),
              price)
        << run.output;
}

// Before any tool call the window finds no catalogue chosen, and says so.
TEST_F(MorviHostCalc, BeforeAnyAnalysisOkAnswersZeroAndCancelNoValue) {
    const std::string noCatalogue = "answer msg Ok\n";
    const HostRun run =
        RunScript(noCatalogue + kCalcOk + noCatalogue +
                  "answer dialog Vord_ShowOneObjAnalysh tag=CANCEL\ncalc VordLibDriver\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("  total 0\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("  total -999999\n"), std::string::npos) << run.output;
}

} // namespace
