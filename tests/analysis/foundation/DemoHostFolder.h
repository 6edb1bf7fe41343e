#pragma once
// The demo host folder for one test: laid out by scripts/make-demo-folder beside a test folder
// of its own (CatalogueTestFolder), with the demo's registry file in place of the test's, the
// data folders set from it and the parameter tables made.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "analysis/foundation/CatalogueDb.h"
#include "analysis/foundation/ParamCodeTables.h"
#include "tests/analysis/foundation/CatalogueTestFolder.h"

class DemoHostFolder : public CatalogueTestFolder {
public:
    // The folder gets the name given, beside the test's own host folder.
    explicit DemoHostFolder(const std::string& name = "demo-host")
        : host_(Main().parent_path() / name) {}

    // Lays the folder out; a failure names the command or the file that failed.
    ::testing::AssertionResult LayOut() {
        const std::filesystem::path script = SourceFolder() / "scripts" / "make-demo-folder";
        const std::string command =
            ShellWord(script.string()) + " " + ShellWord(host_.string()) + " >/dev/null";
        if (std::system(command.c_str()) != 0)
            return ::testing::AssertionFailure() << command;
        const std::string text = TestRegistry::ReadFile(host_ / "registry.reg");
        if (text.empty())
            return ::testing::AssertionFailure() << "no registry file in " << host_;
        Registry().Write(text);
        morvi::ResetRegistry();
        morvi::SetDataFolders();
        analysis::InitParamTables();
        return ::testing::AssertionSuccess();
    }

    // Opens catalogue `id` with the catalogue module (closing the one open before).
    ::testing::AssertionResult OpenCatalogue(std::int16_t id) {
        analysis::CloseCatalogueDb();
        morvi::CurrentCatalogue().TIM_ID = id;
        if (!analysis::OpenCatalogueDb())
            return ::testing::AssertionFailure() << analysis::CatalogueDbGlobals().LastError;
        return ::testing::AssertionSuccess();
    }

    // The demo's host main folder.
    const std::filesystem::path& Host() const { return host_; }

    // A text as one word of a shell command, whatever characters it holds.
    static std::string ShellWord(const std::string& text) {
        std::string word = "'";
        for (char c : text)
            word += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return word + "'";
    }

private:
    std::filesystem::path host_;
};
