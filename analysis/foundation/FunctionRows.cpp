/*
 * Keeps the current catalogue's formula rows open in shared state, finds a formula's text by id
 * with a halving search over row positions, and caches prepared texts by id. OpenFunctionRows must
 * run first (FunOpenCatalogue does this). Because it replaces the whole state, it also empties the
 * cache. FunEvaluateById prepares each formula once and reuses the prepared text on later calls.
 */
#include "analysis/foundation/FunctionRows.h"

#include "analysis/foundation/FoundationState.h"

#include "platform/db/Database.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"
#include "platform/ui/UiService.h"

namespace analysis {

using morvi::Database;
using morvi::EqualsNoCase;
using morvi::MsgButtons;
using morvi::Recordset;
using morvi::RoundHalfEven;
using morvi::Ui;

namespace {

FunctionRowsState& State() {
    return Foundation().functionRows;
}

// Columns are matched without regard to case, once per opening; a missing column gives -1, and
// FindFunctionData then returns nothing.
int FieldIndex(const Recordset& rows, std::string_view name) {
    for (int i = 0; i < rows.FieldCount(); ++i) {
        if (EqualsNoCase(rows.FieldName(i), name))
            return i;
    }
    return -1;
}

} // namespace

bool OpenFunctionRows(Database& catalogue, std::string_view sql) {
    FunctionRowsState& state = State();
    state = FunctionRowsState{};
    state.rows = catalogue.OpenRecordset(sql);
    if (!state.rows)
        return false;
    state.idField = FieldIndex(*state.rows, "ID_FUNCTION");
    state.dataField = FieldIndex(*state.rows, "FUNCTION_DATA");
    if (state.rows->RecordCount() > 0) {
        // Only a non-empty set is moved; the rows are left on the first record.
        state.rows->MoveLast();
        state.rows->MoveFirst();
    }
    return true;
}

const Recordset* FunctionRows() {
    const FunctionRowsState& state = State();
    return state.rows ? &*state.rows : nullptr;
}

void ResetFunctionRows() {
    State() = FunctionRowsState{};
}

std::optional<std::string> FindFunctionData(std::int32_t id) {
    FunctionRowsState& state = State();
    if (!state.rows || state.idField < 0 || state.dataField < 0)
        return std::nullopt;
    Recordset& rows = *state.rows;
    const long count = rows.RecordCount();
    // With 7 rows, position and step start at 3.5, and RoundHalfEven(2.5) gives offset 2, the
    // third row. If that row's id is smaller, the step becomes 1.75, the position 5.25 and the
    // offset 4, the fifth row.
    double position = count / 2.0;
    double step = position;
    for (int n = 0; n < kMaxSearchSteps; ++n) {
        double offset = RoundHalfEven(position - 1);
        // When the id is absent, the position can drift below the first row or past the last;
        // either ends the search.
        if (offset < 0 || offset >= static_cast<double>(count))
            return std::nullopt;
        // The cursor is repositioned from the first row each time, so the offset is absolute.
        rows.MoveFirst();
        rows.Move(static_cast<long>(offset));
        std::int64_t rowId = rows.Field(state.idField).AsLong();
        if (rowId == id)
            return rows.Field(state.dataField).AsText();
        step /= 2;
        // Relies on the rows ascending by id. The step keeps halving, so an absent id that stays
        // in range ends at kMaxSearchSteps.
        position += rowId < id ? step : -step;
    }
    return std::nullopt;
}

FormulaValue FunEvaluateById(std::int32_t id) {
    std::unordered_map<std::int32_t, std::string>& prepared = State().prepared;
    if (auto found = prepared.find(id); found != prepared.end())
        return FunEvaluatePrepared(found->second);
    std::optional<std::string> formula = FindFunctionData(id);
    // A missing row or a failed preparation shows the abort message and is not cached, so the next
    // call with this id searches again.
    if (!formula || !FunPrepareText(*formula)) {
        Ui().MsgBox(std::string(kMsgAborted), MsgButtons::Ok, "");
        return FormulaValue::Failed();
    }
    // emplace copies the prepared text, so the local copy can be moved into the evaluation.
    prepared.emplace(id, *formula);
    return FunEvaluatePrepared(std::move(*formula));
}

} // namespace analysis
