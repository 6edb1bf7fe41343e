/*
 * Supplies the database and text logic behind the object card. It loads a leaf's TIMOBJ rows
 * through the register-tree WHERE builder and maps handle codes to positions. It fills three
 * cascading specification lists: the model list stands alone, the type list needs a model id, and
 * the colour list needs both model and type. Each list statement is recorded in LastSql before it
 * runs. Sketches are looked up in a separate database opened anew for every lookup, and 3D picture
 * names are resolved only inside the pictures folder.
 */
#include "analysis/dialogs/ObjectCard.h"

#include "analysis/dialogs/RegisterTreeKey.h"
#include "analysis/foundation/CatalogueDb.h"
#include "analysis/foundation/ParamLists.h"
#include "common/CatalogueDbPassword.h"
#include "platform/db/Database.h"
#include "platform/db/Workspace.h"
#include "platform/numbers/NumberText.h"
#include "platform/paths/WindowsPath.h"

#include <algorithm>

namespace analysis {

using morvi::CatalogueDbConnect;
using morvi::Database;
using morvi::DbValue;
using morvi::ReadNumber;
using morvi::Recordset;
using morvi::ResolveInsideFolder;
using morvi::RoundHalfEven;
using morvi::RullRect;
using morvi::SingleText;
using morvi::ToLocalPath;
using morvi::Workspace;

namespace {

// Constants for each list: the column selected, the parameter kind used for captions, and the
// caption of id 0.
struct SpecListInfo {
    const char* column;
    int paramKind;
    const char* noneText;
};

SpecListInfo InfoOf(SpecList list) {
    static const SpecListInfo kInfo[] = {
        {"ID_SMD_MD", kParamMD, "ΧΩΡΙΣ ΜΟΝΤΕΛΟ"},
        {"ID_SMD_CT", kParamCT, "ΧΩΡΙΣ ΤΥΠΟ"},
        {"ID_SMD_CL", kParamCL, "ΧΩΡΙΣ ΧΡΩΜΑ"},
    };
    // The table's order must follow the SpecList enumerators Model, Type and Colour, because the
    // enum value indexes it.
    return kInfo[static_cast<int>(list)];
}

} // namespace

std::optional<Recordset> LoadObjCardRows(Database& db, std::string_view key, int timId,
                                         std::string_view codeFilter) {
    // The clause carries both text and bound parameters. Only the text is recorded in LastSql,
    // while the parameters go to OpenRecordset with it.
    const TreeWhereClause where = BuildTreeWhereClause(kTreeDL, key, timId, codeFilter);
    LastSql() = "SELECT * FROM TIMOBJ" + where.text;
    return db.OpenRecordset(LastSql(), where.params);
}

std::string CardNumberText(const DbValue& value) {
    // Null gives an empty string rather than zero, so an unset card field shows blank.
    return value.IsNull() ? std::string() : SingleText(value.AsSingle());
}

std::vector<int> HandlePositions(long long tobjHandle) {
    // Example: handle 1 allows positions 1 and 2, handle 4 only position 1, and handle 5 only
    // position 2.
    switch (tobjHandle) {
    case 1:
        return {1, 2};
    case 2:
        return {3};
    case 3:
        return {4};
    case 4:
        return {1};
    case 5:
        return {2};
    case 6:
        return {5};
    default:
        return {};
    }
}

void AddComboItemOnce(std::vector<ComboEntry>& list, const std::string& text, int id) {
    // Compares ids only, so a later entry with the same id but another caption is dropped.
    if (std::none_of(list.begin(), list.end(),
                     [id](const ComboEntry& entry) { return entry.id == id; }))
        list.push_back({text, id});
}

ObjectSpecSource SpecSourceOf(const Recordset& row) {
    return {row.Field("ID_TIMOBJ").AsLong(), row.Field("TOBJ_SMODEL").AsLong()};
}

std::string SpecListStatement(SpecList list, const ObjectSpecSource& object, int timId, int modelId,
                              int typeId) {
    // TOBJ_SMODEL 0 selects the object's own rows in TIMSMODEL_BP, keyed by ID_TIMOBJ. Any other
    // value selects the shared set in TIMSMODEL, keyed by ID_SMD_ST.
    const bool own = object.smodel == 0;
    const std::string tim = std::to_string(timId);
    const std::string source = own ? " FROM TIMSMODEL_BP" : " FROM TIMSMODEL";
    const std::string owner = own ? "ID_TIMOBJ=" + std::to_string(object.idTimObj)
                                  : "ID_SMD_ST=" + std::to_string(object.smodel);
    std::string sql = std::string("SELECT DISTINCT ") + InfoOf(list).column + source;
    // The model list ignores modelId and typeId, and it puts the owner condition before TIM_ID.
    if (list == SpecList::Model)
        return sql + " WHERE " + owner + " AND TIM_ID=" + tim;
    // Example: Colour with smodel 7, TIM_ID 3, model 2 and type 5 gives "SELECT DISTINCT ID_SMD_CL
    // FROM TIMSMODEL WHERE TIM_ID=3 AND ID_SMD_ST=7 AND ID_SMD_MD=2 AND ID_SMD_CT=5".
    sql += " WHERE TIM_ID=" + tim + " AND " + owner + " AND ID_SMD_MD=" + std::to_string(modelId);
    if (list == SpecList::Colour)
        sql += " AND ID_SMD_CT=" + std::to_string(typeId);
    return sql;
}

std::string NoSpecText(SpecList list) {
    return InfoOf(list).noneText;
}

std::vector<ComboEntry> LoadSpecEntries(Database& db, SpecList list, const ObjectSpecSource& object,
                                        int timId, int modelId, int typeId) {
    const SpecListInfo info = InfoOf(list);
    LastSql() = SpecListStatement(list, object, timId, modelId, typeId);
    std::optional<Recordset> rows = db.OpenRecordset(LastSql());
    std::vector<ComboEntry> entries;
    // No rows give a single id-0 entry, so the list is never empty and PreselectIndex returns 0
    // rather than -1.
    if (!rows || rows->RecordCount() == 0) {
        entries.push_back({info.noneText, 0});
        return entries;
    }
    for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
        // Column 0 is the single DISTINCT column selected, and AddComboItemOnce keeps each id only
        // once even if it recurs.
        const int id = static_cast<int>(rows->Field(0).AsLong());
        AddComboItemOnce(entries, id == 0 ? info.noneText : GetParamText(info.paramKind, id), id);
    }
    return entries;
}

int PreselectIndex(const std::vector<ComboEntry>& entries, int lastId) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].id == lastId)
            return static_cast<int>(i);
    }
    // Without a match the first entry is chosen, so a lastId missing from the list never leaves it
    // unselected.
    return entries.empty() ? -1 : 0;
}

std::string ChooseObjectTag(std::string_view quantityText) {
    // Only the quantity's leading number decides: 0 or below cancels.
    return ReadNumber(quantityText) > 0 ? kChooseObjectOk : kChooseObjectCancel;
}

RullRect SketchRectangle(int innerWidth, int innerHeight) {
    auto at = [](int size, double part) {
        // Example: inner width 200 and height 150 give the corners (20,15) and (180,135).
        return static_cast<std::int32_t>(RoundHalfEven(size * part));
    };
    return {at(innerWidth, 0.1), at(innerHeight, 0.1), at(innerWidth, 0.9), at(innerHeight, 0.9)};
}

std::string ScetchRecordSource(long long code, int kind) {
    return "SELECT * FROM Scetches WHERE Code=" + std::to_string(code) +
           " AND Type=" + std::to_string(kind);
}

ScetchLookup LookupScetch(const std::string& databaseName, long long code, int kind) {
    ScetchLookup lookup;
    Workspace workspace("ScetchesData");
    // The Windows-style name is converted to a local path before the database is opened.
    Database db =
        workspace.OpenDatabase(ToLocalPath(databaseName).string(), true, CatalogueDbConnect());
    if (!db.IsOpen())
        return lookup;
    std::optional<Recordset> rows = db.OpenRecordset(ScetchRecordSource(code, kind));
    workspace.Close();
    if (!rows)
        return lookup;
    // ok means only that the query ran. A missing row gives ok with found false and an empty
    // picture.
    lookup.ok = true;
    lookup.found = rows->RecordCount() > 0;
    if (lookup.found)
        lookup.picture = rows->Field("Picture").AsText();
    return lookup;
}

std::optional<std::filesystem::path> PictureFile(std::string_view picturesFolder,
                                                 std::string_view picture) {
    // The folder is converted from Windows form, and ResolveInsideFolder then applies the refusal
    // rules to the name.
    return ResolveInsideFolder(ToLocalPath(picturesFolder), picture);
}

} // namespace analysis
