/*
 * Holds the analysis window's connection to the catalogue database in the foundation's state
 * record. OpenCatalogueDb first closes whatever is open, tells the host the catalogue's TIM_ID and
 * reloads CurrentCatalogue. It then opens the workspace and the database, and loads the fixed
 * recordsets and the parameter lists. Every failure passes through FailOpening, which records the
 * reason, closes everything and shows the message, so the state is either fully open or fully
 * closed. LastSql and LastError survive the closing.
 */
#include "analysis/foundation/CatalogueDb.h"

#include "analysis/foundation/FoundationState.h"

#include <optional>

#include "analysis/foundation/ParamLists.h"
#include "common/CatalogueDbPassword.h"
#include "common/CatalogueLookups.h"
#include "common/DataFolders.h"
#include "platform/bridge/CurrentCatalog.h"
#include "platform/paths/WindowsPath.h"
#include "platform/text/Utf8.h"
#include "platform/ui/UiService.h"

namespace analysis {

using morvi::CapitalizeFirst;
using morvi::CatalogueDbConnect;
using morvi::CatalogueInfo;
using morvi::CurrentCatalogue;
using morvi::Database;
using morvi::DataFolders;
using morvi::LoadCatalogueInfo;
using morvi::MsgButtons;
using morvi::MsgIcon;
using morvi::Recordset;
using morvi::ShownPath;
using morvi::ToLocalPath;
using morvi::Ui;
using morvi::Workspace;

namespace {

// Opens one recordset of the current catalogue into `target`, keeping its text in LastSql.
bool OpenCatalogueRecordset(const std::string& sql, Recordset& target) {
    CatalogueDbState& state = CatalogueDbGlobals();
    // LastSql is set before the query runs, so after a failed open it names the statement that
    // failed.
    state.LastSql = sql;
    std::optional<Recordset> rows = state.CatalogueDb.OpenRecordset(sql);
    if (!rows) {
        return false;
    }
    // `target` is replaced only on success; after a failure it keeps what it held before.
    target = std::move(*rows);
    return true;
}

bool OpenCatalogueRecordsets(const std::string& id) {
    CatalogueRecordsetsData& sets = CatalogueDbGlobals().CatalogueRecordsets;
    // The catalogue number is joined into each statement as text. The three opens short-circuit,
    // so the first failure leaves the later recordsets unopened.
    if (!OpenCatalogueRecordset("SELECT * FROM TIMOBJ WHERE TIM_ID=" + id +
                                    "  ORDER BY TOBJ_ST,TOBJ_CA,TOBJ_SC,TOBJ_GR,TOBJ_SG,TOBJ_AS,"
                                    "TOBJ_SA,TOBJ_L,TOBJ_W,TOBJ_H,TOBJ_STAU,TOBJ_D",
                                sets.TIMOBJ) ||
        !OpenCatalogueRecordset("SELECT * FROM TIMSMODEL WHERE TIM_ID=" + id +
                                    " ORDER BY ID_SMD_ST,ID_SMD_MD,ID_SMD_CT,ID_SMD_CL,ID_SMD_PC",
                                sets.TIMSMODEL) ||
        !OpenCatalogueRecordset("SELECT * FROM VORD WHERE TIM_ID=" + id, sets.VORD)) {
        return false;
    }
    // All parameter lists must load before YLIKO, SVORD and PROMHTHEYTHS are opened; one list that
    // fails ends the open with those recordsets left closed.
    for (int kind = 0; kind < kParamKindCount; ++kind) {
        if (!LoadParamList(kind)) {
            return false;
        }
    }
    return OpenCatalogueRecordset("SELECT * FROM YLIKO WHERE TIM_ID=" + id, sets.YLIKO) &&
           OpenCatalogueRecordset("SELECT * FROM SVORD WHERE TIM_ID=" + id, sets.SVORD) &&
           OpenCatalogueRecordset("SELECT * FROM PROMHTHEYTHS WHERE TIM_ID=" + id,
                                  sets.PROMHTHEYTHS);
}

// Everything of the window's connection closed and dropped; LastSql and LastError stay.
void CloseEverything() {
    CatalogueDbState& state = CatalogueDbGlobals();
    state.CatalogueDb.Close();
    // The database is closed before its workspace. The reset makes CatalogueWorkspace() answer
    // nullptr, which marks the closed state.
    if (state.CatalogueWorkspace) {
        state.CatalogueWorkspace->Close();
        state.CatalogueWorkspace.reset();
    }
    // Fresh, empty objects replace the closed ones, so no rows or lists of an earlier catalogue
    // remain.
    state.CatalogueDb = Database{};
    state.CatalogueRecordsets = CatalogueRecordsetsData{};
    state.ParamLists = {};
}

bool FailOpening(const std::string& path, const std::string& reason) {
    CatalogueDbState& state = CatalogueDbGlobals();
    // An empty driver error still gives the message a reason to show.
    state.LastError = reason.empty() ? "άγνωστη αιτία" : reason;
    // Everything is closed before the message box is shown, so no half-open state remains while
    // the box waits.
    CloseEverything();
    Ui().MsgBox("Σφάλμα: Η βάση του καταλόγου " + ShownPath(path) + " δεν ανοίγει.\r" +
                    CapitalizeFirst(state.LastError),
                MsgButtons::Ok, "", MsgIcon::Critical);
    return false;
}

} // namespace

CatalogueDbState& CatalogueDbGlobals() {
    return Foundation().catalogueDb;
}

void ResetCatalogueDb() {
    CloseEverything();
    // CloseEverything runs first so that open objects are closed properly rather than only dropped
    // with the old state; LastSql is then cleared as well.
    CatalogueDbGlobals() = CatalogueDbState{};
}

bool OpenCatalogueDb() {
    // Starting from closed means a second open never stacks on top of an earlier connection.
    CloseEverything();
    CatalogueDbState& state = CatalogueDbGlobals();
    // Cleared now so that a successful open leaves LastError empty.
    state.LastError.clear();
    CatalogueInfo& catalogue = CurrentCatalogue();
    Call_SetCurCatalog(catalogue.TIM_ID);
    // The catalogue is reloaded from TIM_INFO by its number; when it is no longer there, the
    // record keeps its old values.
    LoadCatalogueInfo(catalogue, "*", std::to_string(catalogue.TIM_ID));

    state.CatalogueWorkspace = std::make_unique<Workspace>(kCatalogueWorkspaceName, "admin", "");
    const std::string path = DataFolders().Files + kCatalogueDbFileName;
    state.CatalogueDb = state.CatalogueWorkspace->OpenDatabase(ToLocalPath(path).string(), false,
                                                               CatalogueDbConnect());
    if (!state.CatalogueDb.IsOpen()) {
        // Both failure paths take the database's own last error as the reason for the message.
        return FailOpening(path, state.CatalogueDb.LastError());
    }
    if (!OpenCatalogueRecordsets(std::to_string(catalogue.TIM_ID))) {
        return FailOpening(path, state.CatalogueDb.LastError());
    }
    return true;
}

void CloseCatalogueDb() {
    CloseEverything();
}

} // namespace analysis
