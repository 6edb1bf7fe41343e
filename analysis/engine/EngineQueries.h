#pragma once
// The catalogue queries of the analysis engine. Each is prepared once on the catalogue database
// when it is first run (again after the database was reopened) and released when the run ends;
// every value goes in as a bound parameter, sizes through their single-precision decimal text
// (DbValue(float)) and compared with the catalogue's as Singles on both sides (CSng of the
// database layer, so that a catalogue holding 33.333333333 matches the Single 33.33333), and
// every query is restricted to the TIM_ID of the current catalogue.
//
// No run writes the catalogue, and a run asks the same few questions again and again: each
// query keeps its answers (PreparedQuery::KeepAnswers) from its first run until the run ends, so
// that a question asked again is answered by the rows read the first time, shared. Opening,
// closing or writing the catalogue database drops what is kept.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/db/DbValue.h"
#include "platform/db/PreparedQuery.h"
#include "platform/db/Recordset.h"

namespace analysis {

enum class EngineQueryId : int {
    // Matching of a design object (the catalogue id first, then the classification codes and the
    // sizes named).
    MatchAllSizes,
    MatchWithoutLength,
    MatchWithoutWidth,
    MatchWithoutHeight,
    MatchClassOnly,
    TimObjById,
    // Links, redirections and sub-structures.
    TimVordOfObject,
    VordById,
    SVordById,
    SVordItems,
    // Materials and their pricing.
    YlikoById,
    PromById,
    MaterialOwnSpecPrice, // YL_SMODEL_BP: the price category of one specification
    SharedSpec,           // TIMSMODEL: one specification of a shared set
    YlPrice,
    YlCode,
    // Production-specification choice.
    MaterialOwnSpec, // YLIKO_SMODEL_BP: one specification
    MaterialOwnSpecs,
    SharedSpecs,
    ObjectOwnSpec, // TIMSMODEL_BP: one specification
    ObjectOwnSpecs,
    Count
};
inline constexpr std::size_t kEngineQueryCount = static_cast<std::size_t>(EngineQueryId::Count);

// The statement of a query, with a "?" for each value.
std::string_view EngineQuerySql(EngineQueryId id);

// What the queries of a run cost: the questions asked and those read from the database (the
// others were answered by kept answers).
struct EngineQueryCounts {
    std::int64_t asked = 0;
    std::int64_t read = 0;
};

struct EngineQueries {
    std::array<morvi::PreparedQuery, kEngineQueryCount> prepared;
    EngineQueryCounts counts;
};

// The TIM_ID of the current catalogue, as a query value.
morvi::DbValue CatalogueIdValue();

// Runs the query on CatalogueDb() with the values, its text placed in LastSql() first. A query
// that cannot run shows an English fault box naming the statement and the reason, stops the run
// (EngineGuard.h) and gives no rows.
morvi::Recordset OpenEngineQuery(EngineQueryId id, const morvi::DbParams& params);

// Lets go of every prepared statement (at the end of a run).
void ReleaseEngineQueries();

} // namespace analysis
