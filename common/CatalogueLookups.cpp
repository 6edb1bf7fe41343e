/*
 * Looks up price catalogues in TIM_INFO and reads the catalogue from the head of a wardrobe's
 * stream. Every lookup goes through SelectTimInfo, which opens the catalogue database in a named
 * workspace, runs one query with bound parameters and closes the workspace before it returns the
 * rows. FillFromRow then copies one row into a CatalogueInfo through its width-fitting setters.
 * ReadWardrobeBufferHeader starts the shared value stream on the host's buffer and reads the tag.
 * It then either loads the older default catalogue or reads the catalogue written in the head.
 */
#include "common/CatalogueLookups.h"

#include "common/CommonState.h"

#include <optional>

#include "common/CatalogueDbPassword.h"
#include "common/DesignStreamHead.h"
#include "common/TransValueStream.h"
#include "platform/db/JetLike.h"
#include "platform/db/Workspace.h"
#include "platform/paths/WindowsPath.h"
#include "platform/text/Utf8.h"
#include "platform/ui/UiService.h"

namespace morvi {

namespace {

void ShowMessage(const std::string& text) {
    Ui().MsgBox(text + "\r", MsgButtons::Ok, "", MsgIcon::None);
}

// The rows of TIM_INFO that a condition selects, read in a workspace of their own; none, after
// a message, when the catalogue database cannot be opened or read.
std::optional<Recordset> SelectTimInfo(const std::string& workspaceName, const std::string& where,
                                       const DbParams& params) {
    const std::string path = CatalogueDbPath();
    Workspace workspace(workspaceName, "Admin", "");
    Database db = workspace.OpenDatabase(ToLocalPath(path).string(), true, CatalogueDbConnect());
    std::optional<Recordset> rows;
    // The query runs only when the database opened; otherwise rows stay empty and the message
    // below reports the path and the database's last error.
    if (db.IsOpen()) {
        // Callers supply only the condition's text; every value they match arrives as a bound
        // parameter.
        rows = db.OpenRecordset("SELECT * FROM TIM_INFO WHERE " + where + ";", params);
    }
    if (!rows) {
        ShowMessage("Σφάλμα: Η βάση του καταλόγου " + ShownPath(path) + " δεν διαβάζεται. " +
                    db.LastError());
    }
    workspace.Close();
    return rows;
}

// The record filled from the current row.
void FillFromRow(CatalogueInfo& record, const Recordset& rows) {
    record.SetUid(rows.Field("TIM_UID").AsText());
    record.SetName(rows.Field("TIM_NAME").AsText());
    record.SetVer(rows.Field("TIM_VER").AsText());
    record.TIM_CURRENCY = static_cast<std::int32_t>(rows.Field("TIM_CURRENCY").AsLong());
    record.TIM_ID = static_cast<std::int16_t>(rows.Field("TIM_ID").AsLong());
}

} // namespace

CatalogueLookupsState& CatalogueLookups() {
    return Common().catalogueLookups;
}

void ResetCatalogueLookups() {
    CatalogueLookups() = CatalogueLookupsState{};
}

std::string GetHostMainFolder() {
    std::string folder = RegReadString(kDirectoriesKey, "Main", kDefaultHostMainFolder);
    // For example, a value "D:\Morvi" becomes "D:\Morvi\", and a value already ending in a
    // backslash is kept as it is.
    if (folder.empty() || folder.back() != '\\') {
        folder += '\\';
    }
    return folder;
}

std::string CatalogueDbPath() {
    return GetHostMainFolder() + kCatalogueDbFile;
}

CatalogueIdLookup FindCatalogueId(std::string_view uidPattern, std::string_view namePattern) {
    CatalogueIdLookup result;
    std::optional<Recordset> rows =
        SelectTimInfo("GetCatalogue_ID", "TIM_UID LIKE ? AND TIM_NAME LIKE ?",
                      {JetPatternToLike(uidPattern), JetPatternToLike(namePattern)});
    if (!rows) {
        return result;
    }
    // With zero rows the result keeps its defaults (TIM_ID 1, Found false).
    if (rows->RecordCount() == 0) {
        ShowMessage(kNoCataloguesMessage);
        return result;
    }
    if (rows->RecordCount() > 1) {
        ShowMessage(kManyCataloguesMessage);
    }
    rows->MoveFirst();
    // TIM_ID is read as a Long and narrowed to 16 bits.
    result.TIM_ID = static_cast<std::int16_t>(rows->Field("TIM_ID").AsLong());
    result.Found = true;
    return result;
}

std::string LoadPrev72DefaultCatalogue(CatalogueInfo& record) {
    std::optional<Recordset> rows = SelectTimInfo("SetPrev72DefCatAsDefCat", "Prev72Def=1", {});
    if (!rows) {
        return "CANCEL";
    }
    // Exactly one row is needed; FillFromRow is never reached otherwise, so the record stays as it
    // was.
    if (rows->RecordCount() != 1) {
        ShowMessage(rows->RecordCount() == 0 ? kNoPrev72CatalogueMessage
                                             : kManyPrev72CataloguesMessage);
        return "CANCEL";
    }
    FillFromRow(record, *rows);
    return "OK";
}

std::string LoadCatalogueInfo(CatalogueInfo& record, std::string_view uidPattern,
                              std::string_view number) {
    // The pattern is trimmed first, so a uid taken from a record and padded with blanks to 36
    // characters still matches its row.
    DbParams params{JetPatternToLike(Trim(uidPattern))};
    std::string where = "TIM_UID LIKE ?";
    // "*" leaves the condition on the uid alone; any other number is trimmed and bound as a second
    // parameter, so " 3" binds "3".
    if (number != "*") {
        where += " AND TIM_ID=?";
        params.emplace_back(Trim(number));
    }
    std::optional<Recordset> rows = SelectTimInfo("tmpwrkspc", where, params);
    if (!rows) {
        return "NOT_FOUND";
    }
    if (rows->RecordCount() != 1) {
        ShowMessage(kNoCataloguesMessage);
        return "NOT_FOUND";
    }
    FillFromRow(record, *rows);
    return "OK";
}

std::string ReadWardrobeBufferHeader(std::int32_t handle, CatalogueInfo& record,
                                     std::string& unreadable) {
    // Cleared first, so it is empty on every path that reads the head.
    unreadable.clear();
    StartTransStream(handle);
    const std::string tag = ReadTransString();
    // A tag that cannot be read at all is reported as damage, not as a wrong version.
    if (TransValueStream().ReadFailed) {
        unreadable = kTransDamagedMessage;
        return "";
    }
    const std::optional<std::int16_t> version = DesignStreamVersion(tag);
    if (!version) {
        unreadable = "Error: Wrong version " + tag;
        return "";
    }
    // For example, "BRMV1.00.003" gives version 3, below 5, so the older default catalogue is
    // loaded; its message is shown by that lookup and `unreadable` stays empty.
    if (*version < kCatalogueInHeadVersion) {
        return LoadPrev72DefaultCatalogue(record) == "OK" ? record.TIM_UID : "";
    }
    // Version 5 reads the catalogue stored behind the tag; on failure the record is left
    // unchanged.
    if (!ReadDesignHeadCatalogue(record)) {
        unreadable = kTransDamagedMessage;
        return "";
    }
    return record.TIM_UID;
}

} // namespace morvi
