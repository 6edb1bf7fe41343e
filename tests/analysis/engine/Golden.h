#pragma once
// Golden files of the engine tests: readable texts under tests/analysis/engine/golden that a
// test compares its output with. With MORVI_UPDATE_GOLDEN=1 in the environment the test writes its
// output there instead (and passes), so that a change is reviewed as a change of the file.
#include "tests/support/SourceTree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline void ExpectGolden(const std::string& name, const std::string& actual) {
    const std::filesystem::path file =
        SourceFolder() / "tests" / "analysis" / "engine" / "golden" / name;
    const char* update = std::getenv("MORVI_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << "no golden file " << file << " (run with MORVI_UPDATE_GOLDEN=1)";
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(actual, expected.str()) << "golden file " << file;
}
