#pragma once
// The analysis window's connection to the price catalogue database (files\QuellDB2.mdb in the
// data-files folder): opened once when the window loads, closed when it unloads. While it is
// open, every catalogue reader of the analysis queries CatalogueDb(), restricted to the TIM_ID
// of CurrentCatalogue(), and GetParamText (ParamLists.h) turns parameter codes into captions.
//
// The database password is the setting Preferences\CatalogueDbPassword (common/
// CatalogueDbPassword.h), written by the demo and installer registry files; the code holds none.
#include <array>
#include <memory>
#include <string>

#include "analysis/foundation/ParamCodeTables.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Workspace.h"

namespace analysis {

inline constexpr const char* kCatalogueWorkspaceName = "TimokwrkMain";
inline constexpr const char* kCatalogueDbFileName = "QuellDB2.mdb";

// Recordsets of the current catalogue held while it is open. The other readers query
// CatalogueDb() themselves.
struct CatalogueRecordsetsData {
    morvi::Recordset TIMOBJ;
    morvi::Recordset TIMSMODEL;
    morvi::Recordset VORD;
    morvi::Recordset YLIKO;
    morvi::Recordset SVORD;
    morvi::Recordset PROMHTHEYTHS;
};

// Module state: alive from the window's load to its unload (LastSql for the library's life).
struct CatalogueDbState {
    std::unique_ptr<morvi::Workspace> CatalogueWorkspace; // "TimokwrkMain"; none while closed
    morvi::Database CatalogueDb;
    CatalogueRecordsetsData CatalogueRecordsets;
    // One list per parameter kind (ParamCodeTables), the kind's TIMPARAM rows of the current
    // catalogue and language in TPAR_CODE order: code n is the n-th row.
    std::array<morvi::Recordset, kParamKindCount> ParamLists;
    std::string LastSql;   // text of the last statement built
    std::string LastError; // why the last OpenCatalogueDb failed; "" after a success
};
CatalogueDbState& CatalogueDbGlobals();
// Closes whatever is open and forgets everything (tests).
void ResetCatalogueDb();

// The open catalogue database (not open before OpenCatalogueDb or after CloseCatalogueDb).
inline morvi::Database& CatalogueDb() {
    return CatalogueDbGlobals().CatalogueDb;
}
// The workspace in which the window also opens the solution and print databases; nullptr
// while the catalogue is closed.
inline morvi::Workspace* CatalogueWorkspace() {
    return CatalogueDbGlobals().CatalogueWorkspace.get();
}
inline std::string& LastSql() {
    return CatalogueDbGlobals().LastSql;
}

// Opens the catalogue of CurrentCatalogue() (its TIM_ID set by the caller; DataFolders() set):
// tells the host the current catalogue, reloads CurrentCatalogue() from TIM_INFO by its number
// (a catalogue no longer there keeps the record, after the lookup's message), creates the
// workspace, opens the database with the password setting, and reads the catalogue's
// recordsets and its 18 parameter lists. Call InitParamTables first.
// A database that is missing, is no catalogue or fails a query leaves everything closed, shows
// an English fault box naming the file and the reason, and answers false: the window must then
// start no analysis.
bool OpenCatalogueDb();

// Closes the catalogue database, then the workspace (and so every database opened in it), and
// drops the recordsets and parameter lists. Nothing happens when nothing is open.
void CloseCatalogueDb();

} // namespace analysis
