#pragma once
// The installer's source disks of tests/fixtures/setup copied into a folder of their own (the
// installer's folder, with "TimMorvi.inf"), a registry file of its own, and drive C mapped to
// an empty folder, so that "C:\Program Files\Quellmar\Morvi7" lies inside the test's folders.
#include "tests/support/SourceTree.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestRegistry.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

class SetupFixture {
public:
    static constexpr const char* kTarget = "C:\\Program Files\\Quellmar\\Morvi7";

    SetupFixture() {
        std::filesystem::copy(FixtureFile("setup"), source_.Path(),
                              std::filesystem::copy_options::recursive);
        TestRegistry::Set("Software\\Quellmar\\Morvi7\\Drives", "C", drive_.Path().string(),
                          morvi::RegHive::LocalMachine);
    }

    // The installer's folder, ending in a separator as the program's own folder does.
    std::string SourceFolder() const { return (source_.Path() / "").string(); }
    const std::filesystem::path& Source() const { return source_.Path(); }
    const std::filesystem::path& Drive() const { return drive_.Path(); }
    // Where kTarget lies.
    std::filesystem::path TargetFolder() const {
        return drive_.Path() / "Program Files" / "Quellmar" / "Morvi7";
    }
    TestRegistry& Registry() { return registry_; }

    std::string Script() const { return TestRegistry::ReadFile(source_ / "TimMorvi.inf"); }
    void WriteScript(const std::string& text) const { Write(source_ / "TimMorvi.inf", text); }

    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    // Moves a file's modification time by the given hours (negative: older).
    static void Age(const std::filesystem::path& file, int hours) {
        std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) +
                                                   std::chrono::hours(hours));
    }
    // The 1-based line of the script that holds the text; 0 when none does.
    static int LineOf(const std::string& script, const std::string& text) {
        const std::size_t at = script.find(text);
        if (at == std::string::npos)
            return 0;
        return 1 + static_cast<int>(std::count(script.begin(), script.begin() + at, '\n'));
    }

private:
    TestRegistry registry_;
    TempDir source_;
    TempDir drive_;
};
