/*
 * Creates, opens and closes the client index database, whose handles live in the shared
 * ClientIndexGlobals reached through Foundation(). OpenClientIndexDb first closes whatever is
 * open, creates the file when the archive folder lacks it (and only then reports the folder's
 * client files), and then opens a workspace, the database and a recordset of STOIXEIA into the
 * shared state. Any failure shows a message and closes everything again, so the state is either
 * fully open or fully closed. The same password setting text goes into both the creation and the
 * opening.
 */
#include "analysis/foundation/ClientIndexDb.h"

#include "analysis/foundation/FoundationState.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "analysis/foundation/FileExists.h"
#include "common/DataFolders.h"
#include "common/RegistryHelpers.h"
#include "platform/paths/WindowsPath.h"
#include "platform/text/Utf8.h"
#include "platform/ui/UiService.h"

namespace analysis {

using morvi::CapitalizeFirst;
using morvi::Database;
using morvi::DataFolders;
using morvi::JoinWindowsPath;
using morvi::kPreferencesKey;
using morvi::MsgButtons;
using morvi::RegReadString;
using morvi::ToLocalPath;
using morvi::Ui;
using morvi::Workspace;

namespace {

// Types as the readers would take them: SMALLINT a 16-bit integer, DATETIME a date, a flag
// -1 (True) or 0. Widths and empty texts are checked as the original engine checked them; only
// PEL_ORDER_NO and PEL_NOTES accept an empty text. The primary keys are the row ids.
constexpr std::string_view kClientIndexSchema = R"sql(
CREATE TABLE STOIXEIA (
    PEL_ID            INTEGER CONSTRAINT PrimaryKey PRIMARY KEY AUTOINCREMENT,
    PEL_FNAME         VARCHAR(20) COLLATE NOCASE
                      CHECK (PEL_FNAME IS NULL OR length(PEL_FNAME) BETWEEN 1 AND 20),
    PEL_LNAME         VARCHAR(40) COLLATE NOCASE
                      CHECK (PEL_LNAME IS NULL OR length(PEL_LNAME) BETWEEN 1 AND 40),
    PEL_CREATION_DATE DATETIME,
    PEL_LAST_EDIT     DATETIME,
    PEL_FILENAME      TEXT COLLATE NOCASE CHECK (PEL_FILENAME IS NULL OR PEL_FILENAME <> ''),
    PEL_ORDER_NO      VARCHAR(15) COLLATE NOCASE
                      CHECK (PEL_ORDER_NO IS NULL OR length(PEL_ORDER_NO) <= 15),
    PEL_ORDER_MADE    DATETIME,
    PEL_IMPORTED      SMALLINT,
    PEL_ANALYZED      SMALLINT NOT NULL DEFAULT 0 CHECK (PEL_ANALYZED IN (0, -1)),
    PEL_ANAL_DATE     DATETIME,
    PEL_STATUS        SMALLINT,
    PEL_NOTES         TEXT COLLATE NOCASE
);
CREATE TABLE VERSION (
    VER_ID INTEGER CONSTRAINT PrimaryKey PRIMARY KEY AUTOINCREMENT,
    VER_NO VARCHAR(20) COLLATE NOCASE CHECK (VER_NO IS NULL OR length(VER_NO) BETWEEN 1 AND 20),
    OWNER  VARCHAR(40) COLLATE NOCASE CHECK (OWNER IS NULL OR length(OWNER) BETWEEN 1 AND 40)
);
INSERT INTO VERSION (VER_NO, OWNER) VALUES ('1.2', 'QUELLMAR');
)sql";

constexpr std::string_view kGreekLocale = ";LANGID=0x0408;CP=1253;COUNTRY=0";

// Both CreateClientIndexDb and OpenClientIndexDb build their connect text with this fragment, so
// both pass the same password text.
std::string PasswordConnect() {
    return ";pwd=" + ClientIndexPassword() + ";";
}

// The reason, when there is one, goes on a second line with its first letter capitalised; an empty
// reason leaves only the first line.
void ShowFailure(const std::string& what, const std::string& why) {
    Ui().MsgBox("Το ευρετήριο πελατών δεν είναι διαθέσιμο: " + what +
                    (why.empty() ? "" : "\n" + CapitalizeFirst(why)),
                MsgButtons::Ok, "");
}

} // namespace

ClientIndexGlobals& ClientIndex() {
    return Foundation().clientIndex;
}

void ResetClientIndex() {
    CloseClientIndexDb();
    // Closing first releases the open handles before the whole struct, CurrentClientSerial
    // included, goes back to its defaults.
    ClientIndex() = ClientIndexGlobals{};
}

std::string ClientIndexPassword() {
    return RegReadString(kPreferencesKey, "ClientIndexDbPassword", "");
}

bool CreateClientIndexDb(std::string_view path, std::string* error) {
    const std::filesystem::path local = ToLocalPath(path);
    // This workspace is separate from "wrkMain", is used only to create the file, and is closed
    // before the function returns.
    Workspace engine("#Default Workspace#", "admin");
    Database db =
        engine.CreateDatabase(local.string(), std::string(kGreekLocale) + PasswordConnect());
    if (!db.IsOpen()) {
        if (error)
            *error = engine.LastError();
        return false;
    }
    const bool made = db.RunScript(kClientIndexSchema);
    if (!made && error)
        *error = db.LastError();
    db.Close();
    engine.Close();
    // A failed script removes the partly made file. An error from the removal is ignored, so
    // `error` keeps the script's reason.
    if (!made) {
        std::error_code ignored;
        std::filesystem::remove(local, ignored);
    }
    return made;
}

bool OpenClientIndexDb(std::string_view archiveFolder) {
    // Closing first means that a second call drops the earlier handles before new ones are stored
    // in the shared state.
    CloseClientIndexDb();
    const std::string path = JoinWindowsPath(archiveFolder, kClientIndexFileName);
    // FileExists takes a pattern, but this path holds no wildcard, so it tests for this one file
    // without regard to letter case.
    if (!FileExists(path)) {
        std::string error;
        if (!CreateClientIndexDb(path, &error)) {
            ShowFailure(path, error);
            return false;
        }
        // The "*.dcl" report runs only right after a new index was made; an existing index opens
        // without it.
        const std::string clientFiles = JoinWindowsPath(archiveFolder, "*.dcl");
        if (FileExists(clientFiles))
            ReportClientFiles(clientFiles);
    }

    auto& state = ClientIndex();
    state.workspace = std::make_unique<Workspace>("wrkMain", "admin");
    state.database =
        state.workspace->OpenDatabase(ToLocalPath(path).string(), false, PasswordConnect());
    if (state.database.IsOpen())
        state.clients = state.database.OpenRecordset("SELECT * FROM STOIXEIA");
    // clients stays empty both when the database did not open and when the query failed. The
    // reason comes from the database when it is open, and from the workspace otherwise.
    if (!state.clients) {
        const std::string why =
            state.database.IsOpen() ? state.database.LastError() : state.workspace->LastError();
        CloseClientIndexDb();
        ShowFailure(path, why);
        return false;
    }
    // Moves to the last row and back, which leaves the cursor on the first row. This is skipped
    // for an empty table, which has no row to move to.
    if (state.clients->RecordCount() > 0) {
        state.clients->MoveLast();
        state.clients->MoveFirst();
    }
    return true;
}

bool OpenClientIndexDb() {
    return OpenClientIndexDb(DataFolders().Archive);
}

void CloseClientIndexDb() {
    auto& state = ClientIndex();
    // Releases in the reverse order of opening: the recordset, then the database, then the
    // workspace.
    state.clients.reset();
    state.database.Close();
    if (state.workspace)
        state.workspace->Close();
    state.workspace.reset();
}

bool ClientIndexIsOpen() {
    return ClientIndex().database.IsOpen();
}

void SaveAllClientAnalyses() {
    // Nothing adds a pending client (PendingClients stays 0): there is never anything to save.
}

void ReportClientFiles(std::string_view pattern) {
    std::vector<std::string> names;
    std::int32_t count = 0;
    // With count 0, ListFiles sets count to the number of matches and returns it. So n is the
    // match count: two files give "Βρέθηκαν 2 αρχεία πελατών !" and none gives the other text.
    const std::int32_t n = ListFiles(pattern, names, count);
    const std::string text = n > 0 ? "Βρέθηκαν " + std::to_string(n) + " αρχεία πελατών !"
                                   : std::string("Δεν βρέθηκαν αρχεία πελατών !");
    Ui().MsgBox(text, MsgButtons::Ok, "");
}

} // namespace analysis
