#pragma once
// Files of the source tree that tests read: fixtures, schemas and scripts.
#include <filesystem>
#include <string>

// The source tree's root folder.
inline std::filesystem::path SourceFolder() {
    return std::filesystem::path(MORVI_FIXTURES_DIR).parent_path().parent_path();
}

// A file of tests/fixtures.
inline std::filesystem::path FixtureFile(const std::string& name) {
    return std::filesystem::path(MORVI_FIXTURES_DIR) / name;
}

// A schema file of the databases: those both plug-ins read (catalogue.sql, prndb.sql,
// solution.sql) in common/schema, the analysis' own (sketches.sql) beside the analysis.
inline std::string SchemaFile(const std::string& name) {
    const std::filesystem::path shared = SourceFolder() / "common" / "schema" / name;
    if (std::filesystem::exists(shared))
        return shared.string();
    return (SourceFolder() / "analysis" / "foundation" / "schema" / name).string();
}
