#pragma once
// A host main folder of its own for one test: a registry file of its own whose Directories
// value "Main" names the folder, the data folders set from it, and a scripted ui that records
// every box. The folder holds an empty "files" folder. What the lookups hold is reset when the
// test ends.
#include <filesystem>
#include <string>

#include "common/CatalogueLookups.h"
#include "common/DataFolders.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/TestUi.h"

class HostTestFolder {
public:
    HostTestFolder() {
        morvi::ResetCatalogueLookups();
        std::filesystem::create_directories(Main() / "files");
        SetMain(Main().string());
        morvi::SetDataFolders();
    }
    ~HostTestFolder() {
        morvi::ResetCatalogueLookups();
        morvi::ResetDataFolders();
    }
    HostTestFolder(const HostTestFolder&) = delete;
    HostTestFolder& operator=(const HostTestFolder&) = delete;

    std::filesystem::path Main() const { return registry_.Folder() / "host"; }
    std::filesystem::path CatalogueFile() const { return Main() / "files" / "QuellDB2.mdb"; }
    TestUi& Ui() { return ui_; }
    TestRegistry& Registry() { return registry_; }

    // Registers a folder as the host's main folder (the data folders are not set again).
    static void SetMain(const std::string& folder) {
        TestRegistry::Set(morvi::kDirectoriesKey, "Main", folder);
    }

private:
    TestRegistry registry_;
    TestUi ui_;
};
