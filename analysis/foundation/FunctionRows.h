#pragma once
// The formula rows (table FUNCTION) of the current catalogue, ordered by ID_FUNCTION: opened
// once per analysis run and searched by halving for each formula the engine evaluates.
#include "analysis/foundation/FormulaLanguage.h"
#include "platform/db/Recordset.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace morvi {
class Database;
} // namespace morvi

namespace analysis {

// The module's state: the formula rows loaded last; they stay loaded for the library's life
// until the next loading replaces them.
struct FunctionRowsState {
    std::optional<morvi::Recordset> rows;
    int idField = -1;
    int dataField = -1;
    // The formulas evaluated since the loading, prepared (FunPrepareText), by id.
    std::unordered_map<std::int32_t, std::string> prepared;
};

// Opens the rows of the query on the database in place of the rows opened before. False, with
// no rows open, when the query fails.
bool OpenFunctionRows(morvi::Database& catalogue, std::string_view sql);
// The rows open now; nullptr before the first opening.
const morvi::Recordset* FunctionRows();
// Forgets the rows (tests).
void ResetFunctionRows();

// The most steps of the halving search; an id that is not among the rows ends there.
inline constexpr int kMaxSearchSteps = 200;

// The formula text (FUNCTION_DATA, Null as "") of the row with this id, found by halving: the
// position and the step start at half the row count, and the step is halved and added or
// taken away until the row's id is the one sought. Nothing when the id is not among the rows.
std::optional<std::string> FindFunctionData(std::int32_t id);

// The value of the formula with this id (FunEvaluateText). An id that is not among the rows
// shows "aborted !!!!" and gives Failed. Each formula is prepared once after the loading and
// kept by its id.
FormulaValue FunEvaluateById(std::int32_t id);

} // namespace analysis
