#pragma once
// Probes and a program starter of the installer's tests: the disk and display answer what the
// test sets, and programs are only recorded. Beside them, long target folders.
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

// A folder "D:\φφ…\φφ…" of the given number of characters, in parts of at most 100 Greek
// letters (two bytes each), so that no part is longer than a local file name may be.
inline std::string LongFolder(std::size_t length) {
    std::string folder = "D:";
    for (std::size_t count = 2; count < length;) {
        folder += "\\";
        ++count;
        for (std::size_t i = 0; i < 100 && count < length; ++i, ++count)
            folder += "φ";
    }
    return folder;
}
