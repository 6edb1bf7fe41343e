#pragma once
// A host main folder of its own for one test: files/QuellDB2.mdb made from the catalogue schema
// and a fixture script, registered as the host's main folder in a registry of its own, with the
// data folders set and a scripted ui that records every box. Everything the catalogue module and
// the lookups hold is reset when the test ends.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "CatalogueDb.h"
#include "ParamCodeTables.h"
#include "common/CatalogueLookups.h"
#include "common/DataFolders.h"
#include "platform/bridge/CurrentCatalog.h"
#include "platform/db/Database.h"
#include "platform/registry/Registry.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/platform/registry/TestRegistry.h"

class CatalogueTestFolder {
public:
    CatalogueTestFolder() {
        ResetAll();
        SetUi(&ui_);
        std::filesystem::create_directories(Main() / "files");
        SetMain(Main().string());
        SetDataFolders();
    }
    ~CatalogueTestFolder() {
        ResetAll();
        SetUi(nullptr);
    }
    CatalogueTestFolder(const CatalogueTestFolder&) = delete;
    CatalogueTestFolder& operator=(const CatalogueTestFolder&) = delete;

    std::filesystem::path Main() const { return registry_.Folder() / "host"; }
    std::filesystem::path CatalogueFile() const { return Main() / "files" / "QuellDB2.mdb"; }
    ScriptedUi& Ui() { return ui_; }

    // Makes files/QuellDB2.mdb from the catalogue schema and the script; false on failure.
    bool MakeCatalogue(const std::string& fixtureSql) {
        Database db;
        return db.Create(CatalogueFile().string()) &&
               db.RunScriptFile(SchemaFile("catalogue.sql")) && db.RunScript(fixtureSql);
    }

    static std::filesystem::path SourceFolder() {
        return std::filesystem::path(MORVI_FIXTURES_DIR).parent_path().parent_path();
    }
    static std::string SchemaFile(const std::string& name) {
        return (SourceFolder() / "analysis" / "foundation" / "schema" / name).string();
    }
    static void SetMain(const std::string& folder) {
        RegKey key = 0;
        RegCreateKey(RegHive::ClassesRoot, kDirectoriesKey, key);
        RegSetString(key, "Main", folder);
        RegCloseKey(key);
    }

private:
    static void ResetAll() {
        ResetCatalogueDb();
        ResetParamTables();
        ResetCatalogueLookups();
        ResetDataFolders();
        ResetCurCatalog();
    }

    TestRegistry registry_;
    ScriptedUi ui_;
};
