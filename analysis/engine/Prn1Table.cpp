/*
 * Turns object and material rows of the print list into print rows and writes them into prn1.
 * ObjectPrintRow and MaterialPrintRow fill a PrintRow from an analysis row and the node path of
 * its result-tree node. Prn1Writer empties the table inside a transaction when it is made, inserts
 * each row through one prepared statement in Add, and in Finish renumbers the top groups with
 * Renumber and then commits. The first error is kept in error_, stops later inserts and makes
 * Finish roll back.
 */
#include "analysis/engine/Prn1Table.h"

#include "analysis/engine/FormatFixedField.h"
#include "analysis/engine/PartKindSortCodes.h"
#include "analysis/engine/ResultTreeCaptions.h"
#include "analysis/foundation/EditionName.h"
#include "platform/db/DbTransaction.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace analysis {

using morvi::Database;
using morvi::DbParams;
using morvi::DbValue;
using morvi::DoubleText;
using morvi::FixedDecimalsText;
using morvi::PreparedQuery;
using morvi::ReadNumber;
using morvi::Recordset;
using morvi::SingleDecimal;
using morvi::Trim;
namespace {

// The 37 placeholders bind in InsertParams' order: key, the sixteen path columns, nineteen
// optional texts, then des3. tmpkey is not listed, so the table gives it.
constexpr const char* kInsertPrn1 =
    "INSERT INTO prn1 (\"key\", parentkey, parentkey1, parentkey2, parentkey3, parentkey4, "
    "parentkey5, parentkey6, parentkey7, parentkey8, parentkey9, parentkey10, parentkey11, "
    "parentkey12, parentkey13, parentkey14, parentkey15, model, descr, posot, d1h, d1, d1f, d2h, "
    "d2, d2f, d3h, d3, d3f, d4h, d4, d4f, handle, price, cutdim, code, des3) VALUES (?, ?, ?, ?, "
    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?)";

// Top rows are the level-1 nodes, whose path leaves parentkey2 at 0. The final tmpkey key keeps
// otherwise equal rows in the order they were written.
constexpr const char* kTopRows = "SELECT tmpkey FROM prn1 WHERE parentkey2=0 ORDER BY model DESC, "
                                 "descr ASC,d3 DESC,d2 DESC,d1 DESC,handle ASC, tmpkey";

// An unset text binds NULL while an empty string binds an empty text, so the two stay distinct in
// the table.
DbValue Text(const OptionalText& text) {
    return text ? DbValue(*text) : DbValue::Null();
}

// This parameter order must match the column list of kInsertPrn1 one for one.
DbParams InsertParams(const PrintRow& row) {
    DbParams params{row.key};
    for (std::int64_t column : row.parentkeys)
        params.emplace_back(static_cast<long long>(column));
    for (const OptionalText* text :
         {&row.model, &row.descr, &row.posot, &row.d1h, &row.d1, &row.d1f, &row.d2h, &row.d2,
          &row.d2f, &row.d3h, &row.d3, &row.d3f, &row.d4h, &row.d4, &row.d4f, &row.handle,
          &row.price, &row.cutdim, &row.code})
        params.push_back(Text(*text));
    params.emplace_back(row.des3);
    return params;
}

// A size as the object row shows it: "###0" when whole, else "###0.0#".
std::string DimensionText(float size) {
    // The whole-number test runs on the value after SingleDecimal, so 60.0f takes no decimals and
    // 45.5f takes the one-to-two-decimal form.
    const double value = SingleDecimal(size);
    return value == std::floor(value) ? FixedDecimalsText(value, 0, 0)
                                      : FixedDecimalsText(value, 1, 2);
}

// Handles outside 1 to 4 give an empty text, not NULL.
std::string HandleCaption(std::int16_t handle) {
    switch (handle) {
    case 1:
        return "ΔΕ";
    case 2:
        return "ΑΡ";
    case 3:
        return "ΔΙ";
    case 4:
        return "M";
    default:
        return {};
    }
}

std::string Field(std::string_view text, int width, int align) {
    return FormatFixedField(text, width, align, kTrailBlank);
}

// Each top row, in the sort order, gives its group number to every row that shares its
// parentkey and parentkey1 as they stand when its turn comes: a top row that an earlier update
// took along carries that group on into its own.
bool Renumber(Database& db, std::string& error) {
    // The top rows are read once, in sort order. Each one is then looked up again by tmpkey,
    // because an earlier update may already have changed its parentkey.
    const auto top = db.OpenRecordset(kTopRows);
    if (!top) {
        error = db.LastError();
        return false;
    }
    // The i-th top row gives number count + i. With 3 top rows, for example, the groups become 4,
    // 5 and 6.
    const long count = top->RecordCount();
    PreparedQuery current = db.Prepare("SELECT parentkey, parentkey1 FROM prn1 WHERE tmpkey = ?");
    PreparedQuery renumber =
        db.Prepare("UPDATE prn1 SET parentkey = ? WHERE parentkey = ? AND parentkey1 = ?");
    Recordset rows = *top;
    long i = 0;
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
        ++i;
        const auto group = current.Open({rows.Field("tmpkey")});
        // A top row that can no longer be found counts as a failure, with the lookup query's
        // error.
        if (!group || group->Eof()) {
            error = current.LastError();
            return false;
        }
        // The update matches the row's current parentkey and parentkey1. This moves its whole
        // group, including top rows not yet reached in the loop.
        if (!renumber.Open({static_cast<long long>(count + i), group->Field("parentkey"),
                            group->Field("parentkey1")})) {
            error = renumber.LastError();
            return false;
        }
    }
    return true;
}

} // namespace

// Climbs through Parent until Node gives null and writes each node's Index at its Level. For
// example, node 7 at level 2 under node 3 under root 1 gives {1, 3, 7, 0, …}.
std::array<std::int64_t, 16> NodePath(const ResultTreeModel& tree, std::int32_t node) {
    std::array<std::int64_t, 16> path{};
    for (const ResultTreeNode* current = tree.Node(node); current;
         current = tree.Node(current->Parent)) {
        if (current->Level <= kPrn1Levels)
            path[static_cast<std::size_t>(current->Level)] = current->Index;
    }
    return path;
}

// When l is 0, d1 and d1f stay NULL. The d2 to d4 columns get empty text instead, and d1h is
// always empty text.
PrintRow ObjectPrintRow(const AnalyshClass& row, const ResultTreeModel& tree, std::int32_t node) {
    PrintRow print;
    print.key = row.ctype;
    print.parentkeys = NodePath(tree, node);
    print.model = ModelText(row);
    print.descr = Trim(ClassText(row));
    print.posot = CountText(row.fun_noofitems, 6);
    print.d1h = "";
    if (row.l != 0) {
        print.d1 = DimensionText(row.l);
        print.d1f = "";
    }
    print.d2h = row.w != 0 ? "x" : "";
    print.d2 = row.w != 0 ? DimensionText(row.w) : "";
    print.d2f = "";
    // In the Velda edition the height is preceded by "/" rather than "x".
    print.d3h = row.h != 0 ? (EditionName() == kEditionVelda ? "/" : "x") : "";
    print.d3 = row.h != 0 ? DimensionText(row.h) : "";
    print.d3f = "";
    print.d4h = "";
    print.d4 = row.st != 0 ? "(" + DimensionText(row.st) + ")" : "";
    print.d4f = "";
    print.handle = HandleCaption(row.handle);
    print.price = Field(row.TimhFun, 10, kAlignRight);
    print.cutdim = "";
    print.code = row.code;
    // des3 takes the number read from the start of notes.
    print.des3 = ReadNumber(row.notes);
    return print;
}

PrintRow MaterialPrintRow(const AnalyshClass& row, const ResultTreeModel& tree, std::int32_t node,
                          std::int16_t printPosition) {
    PrintRow print;
    print.key = row.ctype;
    print.parentkeys = NodePath(tree, node);
    const ResultTreeNode* own = tree.Node(node);
    // The index is replaced by the description's sort code only when the node's level has a path
    // column.
    if (own && own->Level <= kPrn1Levels && printPosition == 2 && EditionName() == kEditionVelda)
        print.parentkeys[static_cast<std::size_t>(own->Level)] = PartKindSortCode(Trim(row.descr));
    print.model = ModelText(row);
    print.descr = Trim(row.descr);
    print.posot = CountText(row.fun_noofitems, 6);
    // The code column holds yl_per_prom, trimmed and laid left in 20 places, not row.code.
    print.code = Field(Trim(row.yl_per_prom), 20, kAlignLeft);
    const std::string* values[] = {&row.colfun1, &row.colfun2, &row.colfun3, &row.colfun4};
    OptionalText* columns[][3] = {{&print.d1h, &print.d1, &print.d1f},
                                  {&print.d2h, &print.d2, &print.d2f},
                                  {&print.d3h, &print.d3, &print.d3f},
                                  {&print.d4h, &print.d4, &print.d4f}};
    // The header of column 1 is 10 places wide and the other headers 5. Every value takes 10
    // places and every footer 5, all right-aligned.
    for (std::size_t k = 0; k < 4; ++k) {
        const int column = static_cast<int>(k) + 1;
        *columns[k][0] = Field(row.colhdr(column), k == 0 ? 10 : 5, kAlignRight);
        *columns[k][1] = Field(*values[k], 10, kAlignRight);
        *columns[k][2] = Field(row.colftr(column), 5, kAlignRight);
    }
    std::string price = DoubleText(PriceWithProfit(row.TimhFun));
    // Commas become points, so the stored price uses "." whatever separator DoubleText writes.
    std::replace(price.begin(), price.end(), ',', '.');
    print.price = Field(price, 10, kAlignRight);
    const std::string cuts = CutListText(row);
    // Without a cut list, cutdim stays NULL.
    if (!cuts.empty())
        print.cutdim = cuts;
    return print;
}

// The transaction starts before the DELETE, so a rollback in Finish restores the emptied rows too.
Prn1Writer::Prn1Writer(Database& db) : db_(db), transaction_(db) {
    // If the transaction did not start or the delete failed, error_ is set and insert_ is never
    // prepared; Add then writes nothing.
    if (!transaction_.Active() || db_.Execute("DELETE FROM prn1") < 0) {
        error_ = db_.LastError();
        return;
    }
    insert_ = db_.Prepare(kInsertPrn1);
    if (!insert_.IsPrepared())
        error_ = insert_.LastError();
}

void Prn1Writer::Add(const PrintRow& row) {
    // Once error_ holds text, every later row is skipped.
    if (error_.empty() && !insert_.Open(InsertParams(row)))
        error_ = insert_.LastError();
}

bool Prn1Writer::Finish() {
    // Commit is tried only after Renumber succeeds. Renumber writes its own failure into error_.
    if (error_.empty() && Renumber(db_, error_) && !transaction_.Commit())
        error_ = db_.LastError();
    // An error from any step (construction, Add, Renumber or Commit) leads here to the rollback.
    if (!error_.empty())
        transaction_.Rollback();
    return error_.empty();
}

} // namespace analysis
