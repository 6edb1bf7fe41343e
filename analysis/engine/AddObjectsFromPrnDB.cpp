/*
 * Turns the wardrobe parts in the print database's TimObjs table into design objects of the work
 * list, one per row in rowid order. AddObjectsFromPrnDB opens the database and the table, then
 * hands each row to AppendPrintDbObject. That function shares ReadObjectCodes with the solution
 * source, but unlike that source it keeps the sizes as stored and takes the quantity from
 * NoofItems.
 */
#include "analysis/engine/AddObjectsFromPrnDB.h"

#include "analysis/engine/AnalAppendDesignObject.h"
#include "common/PrintDatabase.h"
#include "platform/db/Database.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"
#include "platform/ui/UiService.h"

#include <string>

namespace analysis {

using morvi::CapitalizeFirst;
using morvi::Database;
using morvi::DoubleTextDot;
using morvi::MsgButtons;
using morvi::OpenPrintDatabase;
using morvi::PrintDatabasePath;
using morvi::Recordset;
using morvi::Ui;

void ReadObjectCodes(const Recordset& row, AnalyshClass& design) {
    const auto code = [&row](const char* field) {
        // Each code is read as a long and then cast to int16.
        return static_cast<std::int16_t>(row.Field(field).AsLong());
    };
    design.ca = code("TOBJ_CA");
    design.sc = code("TOBJ_SC");
    design.gr = code("TOBJ_GR");
    design.sg = code("TOBJ_SG");
    design.ass = code("TOBJ_AS");
    design.sa = code("TOBJ_SA");
    design.Md = code("ID_SMD_MD");
    design.CT = code("ID_SMD_CT");
    design.cl = code("ID_SMD_CL");
}

std::shared_ptr<AnalyshClass> AppendPrintDbObject(const Recordset& row) {
    std::shared_ptr<AnalyshClass> design = AnalAppendDesignObject();
    ReadObjectCodes(row, *design);
    design->l = row.Field("TOBJ_L").AsSingle();
    design->w = row.Field("TOBJ_W").AsSingle();
    design->h = row.Field("TOBJ_H").AsSingle();
    design->st = row.Field("TOBJ_ST").AsSingle();
    design->colfun1 = DoubleTextDot(row.Field("Rsize_L").AsDouble());
    design->colfun2 = DoubleTextDot(row.Field("Rsize_W").AsDouble());
    design->colfun3 = DoubleTextDot(row.Field("Rsize_H").AsDouble());
    design->colfun4 = DoubleTextDot(row.Field("Rsize_ST").AsDouble());
    design->fun_noofitems = static_cast<std::int32_t>(row.Field("NoofItems").AsLong());
    return design;
}

bool AddObjectsFromPrnDB() {
    std::string error;
    // OpenPrintDatabase fills error when the database does not open, and the code below fills it
    // when the table query fails. Either way, one message box shows it.
    std::optional<Database> db = OpenPrintDatabase(true, error);
    std::optional<Recordset> rows;
    if (db) {
        rows = db->OpenRecordset("SELECT * FROM TimObjs ORDER BY rowid");
        if (!rows)
            error = "Τα μέρη των ντουλαπών δεν διαβάζονται από τη βάση εκτυπώσεων " +
                    PrintDatabasePath() + ":\r" + CapitalizeFirst(db->LastError());
    }
    if (!rows) {
        Ui().MsgBox(error, MsgButtons::Ok, "");
        return false;
    }
    // Objects are appended after whatever the work list already holds, because the list is not
    // cleared here.
    for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext())
        AppendPrintDbObject(*rows);
    return true;
}

} // namespace analysis
