/*
 * Reads rows of the print table prn1 into PrintRow values and reports a failed open or read in one
 * message. ReadRow maps one record column by column, and TextField keeps a NULL column apart from
 * an empty one. ReadPrintRows runs any query on prn1 and collects every record it returns;
 * ReadPrintTable is that query in tree order. LoadPrintTable opens the print database, reads the
 * table and shows the message when either step fails.
 */
#include "analysis/outputs/PrintTable.h"

#include "platform/text/Utf8.h"
#include "platform/ui/UiService.h"

namespace analysis {

using morvi::Database;
using morvi::DbParams;
using morvi::DbValue;
using morvi::MsgButtons;
using morvi::MsgIcon;
using morvi::Recordset;
using morvi::Ui;

namespace {

// A NULL column gives nullopt and any other value gives its text, so "" and "no value" stay apart
// in the row.
OptionalText TextField(const Recordset& rs, const char* name) {
    const DbValue value = rs.Field(name);
    if (value.IsNull())
        return std::nullopt;
    return value.AsText();
}

PrintRow ReadRow(const Recordset& rs) {
    PrintRow row;
    row.tmpkey = rs.Field("tmpkey").AsLong();
    row.key = static_cast<int>(rs.Field("key").AsLong());
    // Path column 0 is named "parentkey" with no number; columns from 1 on carry their index in
    // the name ("parentkey1", "parentkey2" and so on, up to the array's last index).
    row.parentkeys[0] = rs.Field("parentkey").AsLong();
    for (std::size_t k = 1; k < row.parentkeys.size(); ++k)
        row.parentkeys[k] = rs.Field("parentkey" + std::to_string(k)).AsLong();
    row.model = TextField(rs, "model");
    row.descr = TextField(rs, "descr");
    row.posot = TextField(rs, "posot");
    row.d1h = TextField(rs, "d1h");
    row.d1 = TextField(rs, "d1");
    row.d1f = TextField(rs, "d1f");
    row.d2h = TextField(rs, "d2h");
    row.d2 = TextField(rs, "d2");
    row.d2f = TextField(rs, "d2f");
    row.d3h = TextField(rs, "d3h");
    row.d3 = TextField(rs, "d3");
    row.d3f = TextField(rs, "d3f");
    row.d4h = TextField(rs, "d4h");
    row.d4 = TextField(rs, "d4");
    row.d4f = TextField(rs, "d4f");
    row.handle = TextField(rs, "handle");
    row.price = TextField(rs, "price");
    row.cutdim = TextField(rs, "cutdim");
    row.code = TextField(rs, "code");
    // des3 is read as a number, so a NULL here is not kept apart as it is for the text columns.
    row.des3 = rs.Field("des3").AsDouble();
    return row;
}

} // namespace

// Scans from the deepest path column down to column 1 and returns the first that is non-zero. For
// example, parentkey1 = 5, parentkey2 = 7 and all deeper columns 0 give 2. Column 0 is never
// tested, so a row with no column from 1 on set gives 0.
int PrintRowLevel(const PrintRow& row) {
    for (int k = static_cast<int>(row.parentkeys.size()) - 1; k >= 1; --k) {
        if (row.parentkeys[static_cast<std::size_t>(k)] != 0)
            return k;
    }
    return 0;
}

std::string PrintTableReadError(const std::string& reason) {
    return "Δεν ήταν δυνατή η ανάγνωση της βάσης εκτυπώσεων '" + morvi::PrintDatabasePath() +
           "'.\r" + morvi::CapitalizeFirst(reason);
}

std::optional<std::vector<PrintRow>> ReadPrintRows(Database& db, std::string_view sql,
                                                   const DbParams& params, std::string& error) {
    std::optional<Recordset> rs = db.OpenRecordset(sql, params);
    if (!rs) {
        error = PrintTableReadError(db.LastError());
        return std::nullopt;
    }
    std::vector<PrintRow> rows;
    // The record count only sizes the reservation; the loop below reads until Eof whatever the
    // count said.
    rows.reserve(static_cast<std::size_t>(rs->RecordCount()));
    for (; !rs->Eof(); rs->MoveNext())
        rows.push_back(ReadRow(*rs));
    return rows;
}

std::optional<std::vector<PrintRow>> ReadPrintTable(Database& db, std::string& error) {
    return ReadPrintRows(db, std::string("SELECT * FROM prn1") + std::string(kPrn1TreeOrder), {},
                         error);
}

std::optional<std::vector<PrintRow>> LoadPrintTable() {
    std::string error;
    std::optional<Database> db = morvi::OpenPrintDatabase(true, error);
    std::optional<std::vector<PrintRow>> rows;
    // The table is read only when the open worked, and both steps write into the same error text.
    if (db)
        rows = ReadPrintTable(*db, error);
    // Whichever step failed, one message is shown, carrying that step's error.
    if (!rows)
        ShowPrintDbFailure(error);
    return rows;
}

void ShowPrintDbFailure(const std::string& message) {
    Ui().MsgBox(message, MsgButtons::Ok, "", MsgIcon::Critical);
}

} // namespace analysis
