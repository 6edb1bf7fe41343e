#pragma once
// morvi-host run as a new user runs it, on a demo host folder laid out for each test: a script
// written to a file, the program's output and exit status.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "tests/support/SourceTree.h"
#include "tests/support/TempDir.h"

struct HostRun {
    int status = -1;
    std::string output;
};

inline std::string Quoted(const std::string& text) {
    std::string word = "'";
    for (char c : text)
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// How many times the part occurs in the text.
inline std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The analysis of the demo solution with the materials list: the accessories asked at each of
// the wardrobes' doors (the dampers), then the kitchen's questions as the demo answers them.
inline std::string AnalysisScript(int wardrobeDoors) {
    std::string script =
        "answer dialog Vord_ShowOneObjAnalysh tag=OK Toolbar1=DoAnalyze TreeView2=ec52\n"
        "answer msg No\n"
        "answer dialog DParamDefineFrm\n"
        "answer dialog DParamDefineFrm\n"
        "answer dialog VordChooseNewProdPath tag=OK Tree1=MD0CT0CL2IDX1\n";
    for (int door = 0; door < wardrobeDoors; ++door)
        script += "answer dialog VordSVORDSelection Spread1=10\n";
    return script + "answer dialog VordSVORDSelection Spread1=10\n"
                    "answer dialog VordSVORDSelection Spread1=111\n"
                    "answer dialog VordSVORDSelection Spread1=100\n"
                    "tool Ανάλυση Υλικών\n";
}

class MorviHostTest : public testing::Test {
protected:
    void SetUp() override { LayOutHost(); }

    // Lays the demo host folder out anew: databases and registry as the demo ships them.
    void LayOutHost() {
        const std::string command =
            Quoted((SourceFolder() / "scripts" / "make-demo-folder").string()) + " " +
            Quoted(Host().string()) + " >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    std::filesystem::path Host() const { return dir_ / "demo-host"; }
    std::filesystem::path Solution() const { return Host() / "solutions" / "demo.mdb"; }

    // Runs morvi-host on the folder with the script's lines and the options given (such as
    // "--number 2"). A run that has not ended after kTimeLimit seconds is stopped: its status
    // is then kStopped.
    HostRun RunScript(const std::string& script, const std::string& options = "") {
        const std::filesystem::path file = dir_ / ("script" + std::to_string(++scripts_) + ".txt");
        std::ofstream(file) << script;
        const std::string command = "env -u MORVI_REGISTRY timeout -k 10 " +
                                    std::to_string(kTimeLimit) + " " + Quoted(MORVI_HOST_PROGRAM) +
                                    " --script " + Quoted(file.string()) + " " + options + " " +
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
        // timeout(1) answers 124 when it stopped the run, 137 when it had to kill it.
        if (run.status == kStopped || run.status == 128 + SIGKILL) {
            run.status = kStopped;
            run.output +=
                "\n(stopped: still running after " + std::to_string(kTimeLimit) + " seconds)\n";
        }
        return run;
    }
    // Far longer than any script of these tests takes, even on a loaded machine.
    static constexpr int kTimeLimit = 300;
    // The status of a run that was stopped.
    static constexpr int kStopped = 124;

    // The demo's own session: a wardrobe made, the analysis run, the materials list, the reports
    // and the order list, OK.
    static std::string DemoSession() {
        return ReadFile(SourceFolder() / "demo" / "demo-session.txt");
    }

    // The demo's session without the output chooser (its reports take a while to lay out).
    static std::string DemoSessionWithoutOutputs() {
        std::istringstream lines(DemoSession());
        std::string session;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("answer dialog VordPrnFrm ", 0) == 0 ||
                line.rfind("answer input ", 0) == 0)
                continue;
            if (const std::size_t print = line.find(" Print=1"); print != std::string::npos)
                line.erase(print, 8);
            session += line + "\n";
        }
        return session;
    }

    TempDir dir_;
    int scripts_ = 0;
};
