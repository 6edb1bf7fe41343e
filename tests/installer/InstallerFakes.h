#pragma once
// Probes and a program starter of the installer's tests: the disk and display answer what the
// test sets, and programs are only recorded.
#include "installer/ProgramStarter.h"
#include "installer/RunInstall.h"
#include "installer/SystemProbes.h"

#include <string>
#include <vector>

class FakeProbes : public installer::SystemProbes {
public:
    std::optional<std::uintmax_t> FreeBytes(const std::filesystem::path& folder) override {
        asked.push_back(folder);
        return freeBytes;
    }
    std::optional<int> ColourDepth() override { return colourDepth; }

    std::optional<std::uintmax_t> freeBytes = 10'000'000;
    std::optional<int> colourDepth = 32;
    std::vector<std::filesystem::path> asked;
};

class RecordingStarter : public installer::ProgramStarter {
public:
    bool Start(const std::string& program, const std::vector<std::string>& arguments) override {
        std::string line = program;
        for (const std::string& argument : arguments)
            line += " " + argument;
        started.push_back(line);
        return false;
    }

    std::vector<std::string> started;
};
