#include "analysis/foundation/ChooseCat2AnalyseLoad.h"

#include <cmath>
#include <optional>

#include "analysis/foundation/AnalysisBufferFormat.h"
#include "analysis/foundation/ListedWardrobeHead.h"
#include "common/CatalogueDbPassword.h"
#include "common/CatalogueInfo.h"
#include "common/CatalogueLookups.h"
#include "common/HostCommands.h"
#include "common/TransValueStream.h"
#include "platform/db/Workspace.h"
#include "platform/paths/WindowsPath.h"
#include "platform/text/Utf8.h"
#include "platform/ui/UiService.h"

namespace analysis {

using morvi::CatalogueDbConnect;
using morvi::CatalogueDbPath;
using morvi::CatalogueIdLookup;
using morvi::CatalogueInfo;
using morvi::Database;
using morvi::DbParams;
using morvi::DeleteHostObjects;
using morvi::FindCatalogueId;
using morvi::HostObjRecord;
using morvi::ListHostObjects;
using morvi::MsgButtons;
using morvi::MsgIcon;
using morvi::Recordset;
using morvi::ShownPath;
using morvi::StartTransStream;
using morvi::ToLocalPath;
using morvi::Trim;
using morvi::Ui;
using morvi::Workspace;

namespace {

// The connect text of the solution database: no user, no password.
constexpr const char* kSolutionDbConnect = ";UID=;pwd=;";

void ShowFault(const std::string& text) {
    Ui().MsgBox(text, MsgButtons::Ok, "", MsgIcon::None);
}

// The database at a Windows path, opened read-only; not open after a message naming it.
Database OpenReadOnly(Workspace& workspace, const std::string& what, const std::string& path,
                      const std::string& connect) {
    Database db = workspace.OpenDatabase(ToLocalPath(path).string(), true, connect);
    if (!db.IsOpen()) {
        ShowFault("Σφάλμα: " + what + " " + ShownPath(path) + " δεν ανοίγει. " + db.LastError());
    }
    return db;
}

// The rows of a query; none after a message naming the database.
std::optional<Recordset> Query(Database& db, const std::string& what, const std::string& sql,
                               const DbParams& params) {
    std::optional<Recordset> rows = db.OpenRecordset(sql, params);
    if (!rows) {
        ShowFault("Σφάλμα: " + what + " " + ShownPath(db.Path()) + " δεν διαβάζεται. " +
                  db.LastError());
    }
    return rows;
}

// The state of a catalogue of the solution: analysable when it is installed and has structure
// links. None when the count cannot be read.
std::optional<CatalogueState> SolutionCatalogueState(Database& catalogueDb, const std::string& uid,
                                                     bool& installed) {
    const CatalogueIdLookup id = FindCatalogueId(uid + "*", "*");
    installed = id.Found;
    if (!id.Found) {
        return CatalogueState::NotAnalysable;
    }
    std::optional<Recordset> count =
        Query(catalogueDb, "Η βάση του καταλόγου",
              "SELECT COUNT(*) AS Noofvordirecs FROM TIMVORD WHERE TIM_ID=?;", {id.TIM_ID});
    if (!count) {
        return std::nullopt;
    }
    const long long links = count->Eof() ? 0 : count->Field("Noofvordirecs").AsLong();
    return links > 0 ? CatalogueState::Analysable : CatalogueState::NotAnalysable;
}

// Step 1: the catalogues of the solution's rows in TimData. False after a message on failure.
bool AddSolutionCatalogues(const std::string& solutionDb, std::int32_t solutionNo,
                           CatalogueChoiceList& list) {
    Workspace workspace(kChooseCatWorkspace, "Admin", "");
    Database solution = OpenReadOnly(workspace, "Η βάση της λύσης", solutionDb, kSolutionDbConnect);
    Database catalogue = solution.IsOpen() ? OpenReadOnly(workspace, "Η βάση του καταλόγου",
                                                          CatalogueDbPath(), CatalogueDbConnect())
                                           : Database();
    bool done = solution.IsOpen() && catalogue.IsOpen();
    std::optional<Recordset> rows;
    if (done) {
        rows = Query(solution, "Η βάση της λύσης",
                     "SELECT * FROM TimData WHERE Solution=? ORDER BY rowid;", {solutionNo});
        done = rows.has_value();
    }
    for (; done && !rows->Eof(); rows->MoveNext()) {
        const std::string uid = rows->Field("Tim_Uid").AsText();
        if (Trim(uid).empty() || list.Find(uid) != nullptr) {
            continue; // no catalogue (a blank id matches any), or its first row fixed its state
        }
        bool installed = true;
        const std::optional<CatalogueState> state =
            SolutionCatalogueState(catalogue, uid, installed);
        done = state.has_value();
        if (done) {
            list.AddCatalogueEntry(rows->Field("TIM_NAME").AsText(), uid, *state, installed);
        }
    }
    workspace.Close();
    return done;
}

// A catalogue met outside TimData, analysable without counting its structure links unless it
// is not installed (reported once). Nothing when its first occurrence fixed its state.
void AddFoundCatalogue(const CatalogueInfo& catalogue, CatalogueChoiceList& list) {
    const std::string uid = Trim(catalogue.TIM_UID);
    if (list.Find(uid) != nullptr) {
        return;
    }
    const bool installed = FindCatalogueId(uid + "*", "*").Found;
    list.AddCatalogueEntry(catalogue.TIM_NAME, catalogue.TIM_UID,
                           installed ? CatalogueState::Analysable : CatalogueState::NotAnalysable,
                           installed);
}

// Step 2: the catalogue of every stored wardrobe whose head names one. Answers whether every
// wardrobe named one, so that the list holds every catalogue the solution uses.
bool AddWardrobeCatalogues(HostObjRecord& enumRecord, CatalogueChoiceList& list) {
    bool allNamed = true;
    for (const HostObjRecord& wardrobe :
         ListHostObjects(enumRecord, HostObjRecord::kKindWardrobe)) {
        CatalogueInfo catalogue;
        if (Trim(ReadListedWardrobeHead(wardrobe, catalogue, WardrobeHeadReader::ToolOpening))
                .empty()) {
            allNamed = false; // its catalogue may be any
            continue;
        }
        AddFoundCatalogue(catalogue, list);
    }
    return allNamed;
}

// Step 3: the stored analyses mark their catalogues. Those of catalogues the solution no longer
// uses are remembered as stale when the list is whole; while it is not, such an analysis may be
// of a catalogue the list misses: it stays, and its catalogue is listed with it.
void MarkStoredAnalyses(HostObjRecord& enumRecord, bool listWhole, CatalogueChoiceList& list) {
    for (const HostObjRecord& analysis :
         ListHostObjects(enumRecord, HostObjRecord::kKindAnalysis)) {
        CatalogueInfo head;
        StartTransStream(analysis.BufHandle());
        if (!ReadAnalysisBufferHeader(head) || !std::isfinite(analysis.ObjPrice())) {
            continue; // a damaged analysis (its head, or a total no analysis is stored with)
                      // matches no catalogue: never deleted
        }
        if (list.MarkCatalogueAnalysed(head.TIM_UID, analysis.ObjPrice())) {
            continue;
        }
        if (listWhole) {
            list.RememberStaleHostObj(analysis);
        } else if (!Trim(head.TIM_UID).empty()) {
            AddFoundCatalogue(head, list);
            list.MarkCatalogueAnalysed(head.TIM_UID, analysis.ObjPrice());
        }
    }
}

} // namespace

bool LoadCatalogueChoice(const std::string& solutionDb, std::int32_t solutionNo,
                         HostObjRecord& enumRecord, CatalogueChoiceList& list) {
    list.Clear();
    if (!AddSolutionCatalogues(solutionDb, solutionNo, list)) {
        list.Clear();
        return false;
    }
    const bool listWhole = AddWardrobeCatalogues(enumRecord, list);
    MarkStoredAnalyses(enumRecord, listWhole, list);
    DeleteHostObjects(list.StaleObjects());
    return true;
}

} // namespace analysis
