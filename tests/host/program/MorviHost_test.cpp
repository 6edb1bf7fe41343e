// morvi-host's headless mode on the demo host folder, as the demo and a new user run it: a
// wardrobe made and the analysis of the demo solution (the kitchen and the wardrobe) stored and
// kept in the solution, a second run offered the stored analysis, Cancel leaving the solution
// database as it was, a dialog nobody answered failing its step with its name.
#include "tests/host/program/MorviHostTest.h"

#include <algorithm>

namespace {

// The text of a PDF file as pdftotext reads it.
std::string PdfText(const std::filesystem::path& pdf) {
    std::string text;
    FILE* pipe = popen(("pdftotext -enc UTF-8 " + Quoted(pdf.string()) + " -").c_str(), "r");
    if (pipe == nullptr)
        return text;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    pclose(pipe);
    return text;
}

TEST_F(MorviHostTest, TheDemoSessionStoresThePricedAnalysisAndTheSolutionKeepsIt) {
    const HostRun run = RunScript(DemoSession());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Plug-in VordLibDriver: Ανάλυση Υλικών"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("> tool Ανάλυση Υλικών\n"), std::string::npos);
    EXPECT_NE(run.output.find("  answer 0\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("all steps passed"), std::string::npos);
    // One line for each step, answer and message: no control character but the line ends.
    EXPECT_EQ(std::find_if(run.output.begin(), run.output.end(),
                           [](unsigned char c) { return (c < 0x20 && c != '\n') || c == 0x7F; }),
              run.output.end())
        << run.output;
    const std::string wardrobe = "1. wardrobe \"BRIMO 25mm 2561 x 1525\" price 0\n";
    EXPECT_NE(run.output.find(wardrobe), std::string::npos) << run.output;
    const std::string stored = "2. analysis \"ΑΝΑΛΥΣΗ ΥΛΙΚΩΝ (ZOR 7.3 Κουζίνες-Ντουλάπες)\" price ";
    const std::size_t at = run.output.find(stored);
    ASSERT_NE(at, std::string::npos) << run.output;
    const std::string price =
        run.output.substr(at + stored.size(), run.output.find('\n', at) - at - stored.size());
    EXPECT_GT(std::stod(price), 0.0);

    // The output chooser wrote the three lists as PDF files and the order list, the wardrobe's
    // door fronts among its lines, into the host's main folder, where the host works.
    EXPECT_NE(run.output.find("  dialog VordPrnFrm -> (no tag)\n"
                              "  input \"Αρχείο εξαγωγής\" -> \"order-list.txt\"\n"),
              std::string::npos)
        << run.output;
    for (const char* report : {"VordReport01.pdf", "VordReport02.pdf", "VordReport03.pdf"}) {
        EXPECT_EQ(ReadFile(Host() / "reports" / report).rfind("%PDF", 0), 0U) << report;
        // The demo's letterhead heads every list; the first list ends with its footer.
        EXPECT_NE(PdfText(Host() / "reports" / report).find("ΕΠΙΠΛΟΠΟΙΙΑ ΜΟΡΒΗ Α.Ε."),
                  std::string::npos)
            << report;
    }
    EXPECT_NE(PdfText(Host() / "reports" / "VordReport01.pdf")
                  .find("Ευχαριστούμε για την προτίμησή σας."),
              std::string::npos);
    EXPECT_NE(ReadFile(Host() / "order-list.txt").find(",10.07.001.070118 "), std::string::npos);

    // The next run of the host finds the object in the solution.
    const HostRun again = RunScript("objects\n");
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_NE(again.output.find("Wardrobes reloaded: 1\n"), std::string::npos) << again.output;
    EXPECT_NE(again.output.find(wardrobe + "  " + stored + price + "\n"), std::string::npos)
        << again.output;
}

TEST_F(MorviHostTest, ASecondRunIsOfferedTheStoredAnalysisAndCancelChangesNothing) {
    ASSERT_EQ(RunScript(DemoSessionWithoutOutputs()).status, 0);
    const std::string before = ReadFile(Solution());

    const HostRun run =
        RunScript("answer dialog Vord_ShowOneObjAnalysh tag=CANCEL Toolbar1=DoAnalyze\n"
                  "answer dialog VordShowOlderAnalysh tag=DOLAST\n"
                  "tool VordLibDriver\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("  dialog VordShowOlderAnalysh -> DOLAST\n"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("  answer 1\n"), std::string::npos) << run.output;
    EXPECT_EQ(ReadFile(Solution()), before);
}

TEST_F(MorviHostTest, ADialogTheScriptDoesNotAnswerFailsTheStepWithItsName) {
    const HostRun run = RunScript("tool Ανάλυση Υλικών\n");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("FAILED: no answer queued for the dialog \"Vord_ShowOneObjAnalysh\""),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("1 step(s) failed"), std::string::npos) << run.output;
}

} // namespace
