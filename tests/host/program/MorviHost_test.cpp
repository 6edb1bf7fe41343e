// morvi-host's headless mode on the demo host folder, as the demo and a new user run it: the
// analysis of the demo solution stored and kept in the solution, a second run offered the stored
// analysis, Cancel leaving the solution database as it was, a dialog nobody answered failing
// its step with its name.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "tests/support/SourceTree.h"
#include "tests/support/TempDir.h"

namespace {

struct HostRun {
    int status = -1;
    std::string output;
};

std::string Quoted(const std::string& text) {
    std::string word = "'";
    for (char c : text)
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class MorviHostTest : public testing::Test {
protected:
    void SetUp() override {
        const std::string command =
            Quoted((SourceFolder() / "scripts" / "make-demo-folder").string()) + " " +
            Quoted(Host().string()) + " >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    std::filesystem::path Host() const { return dir_ / "demo-host"; }
    std::filesystem::path Solution() const { return Host() / "solutions" / "demo.mdb"; }

    // Runs morvi-host on the folder with the script's lines.
    HostRun RunScript(const std::string& script) {
        const std::filesystem::path file = dir_ / ("script" + std::to_string(++scripts_) + ".txt");
        std::ofstream(file) << script;
        const std::string command = "env -u MORVI_REGISTRY " + Quoted(MORVI_HOST_PROGRAM) +
                                    " --script " + Quoted(file.string()) + " " +
                                    Quoted(Host().string()) + " 2>&1";
        HostRun run;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr)
            return run;
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            run.output.append(buffer, n);
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    // The demo's own session: the analysis run, the materials list, OK.
    static std::string DemoSession() {
        return ReadFile(SourceFolder() / "demo" / "demo-session.txt");
    }

    TempDir dir_;
    int scripts_ = 0;
};

TEST_F(MorviHostTest, TheDemoSessionStoresThePricedAnalysisAndTheSolutionKeepsIt) {
    const HostRun run = RunScript(DemoSession());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Plug-in VordLibDriver: Ανάλυση Υλικών"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("> tool Ανάλυση Υλικών\n"), std::string::npos);
    EXPECT_NE(run.output.find("  answer 0\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("all steps passed"), std::string::npos);
    const std::string stored = "1. analysis \"ΑΝΑΛΥΣΗ ΥΛΙΚΩΝ (ZOR 7.3 Κουζίνες-Ντουλάπες)\" price ";
    const std::size_t at = run.output.find(stored);
    ASSERT_NE(at, std::string::npos) << run.output;
    const std::string price =
        run.output.substr(at + stored.size(), run.output.find('\n', at) - at - stored.size());
    EXPECT_GT(std::stod(price), 0.0);

    // The next run of the host finds the object in the solution.
    const HostRun again = RunScript("objects\n");
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_NE(again.output.find(stored + price + "\n"), std::string::npos) << again.output;
}

TEST_F(MorviHostTest, ASecondRunIsOfferedTheStoredAnalysisAndCancelChangesNothing) {
    ASSERT_EQ(RunScript(DemoSession()).status, 0);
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
