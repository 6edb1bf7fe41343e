#pragma once
// A host main folder of its own for one test (HostTestFolder) in which files/QuellDB2.mdb is
// made from the catalogue schema and a fixture script. Everything the catalogue module holds is
// reset when the test ends.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "analysis/foundation/CatalogueDb.h"
#include "analysis/foundation/ParamCodeTables.h"
#include "platform/bridge/CurrentCatalog.h"
#include "platform/db/Database.h"
#include "tests/support/HostTestFolder.h"
#include "tests/support/SourceTree.h"

class CatalogueTestFolder : public HostTestFolder {
public:
    CatalogueTestFolder() { ResetAll(); }
    ~CatalogueTestFolder() { ResetAll(); }
    CatalogueTestFolder(const CatalogueTestFolder&) = delete;
    CatalogueTestFolder& operator=(const CatalogueTestFolder&) = delete;

    // Makes files/QuellDB2.mdb from the catalogue schema and the script; false on failure.
    bool MakeCatalogue(const std::string& fixtureSql) {
        morvi::Database db;
        return db.Create(CatalogueFile().string()) &&
               db.RunScriptFile(SchemaFile("catalogue.sql")) && db.RunScript(fixtureSql);
    }

    // The bytes of files/QuellDB2.mdb, to show that reading the catalogue left it as it was.
    std::string CatalogueBytes() const {
        std::ifstream in(CatalogueFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static std::filesystem::path SourceFolder() { return ::SourceFolder(); }
    static std::string SchemaFile(const std::string& name) { return ::SchemaFile(name); }

private:
    static void ResetAll() {
        analysis::ResetCatalogueDb();
        analysis::ResetParamTables();
        morvi::ResetCurCatalog();
    }
};
