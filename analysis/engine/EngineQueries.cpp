/*
 * Holds the SQL text of each engine query, indexed by EngineQueryId, and runs the queries through
 * prepared statements kept in the engine state. OpenEngineQuery records the text in LastSql, runs
 * the query through Run, and on failure stops the run with a message and returns an empty
 * recordset. Run prepares a statement lazily, and if a kept statement fails to open it prepares
 * that statement again and retries once. Run also counts every question asked and the rows
 * actually read. ReleaseEngineQueries drops all the statements, so the next run prepares them
 * afresh.
 */
#include "analysis/engine/EngineQueries.h"

#include "analysis/engine/EngineState.h"
#include "analysis/foundation/CatalogueDb.h"
#include "common/CatalogueLookups.h"
#include "platform/ui/UiService.h"

namespace analysis {

using morvi::CurrentCatalogue;
using morvi::DbParams;
using morvi::DbValue;
using morvi::PreparedQuery;
using morvi::Recordset;

namespace {

// Each entry's position must follow the order of EngineQueryId. The values in DbParams must follow
// the order of the "?" marks in the statement.
constexpr std::array<std::string_view, kEngineQueryCount> kSql = {
    "SELECT * FROM TIMOBJ WHERE TIM_ID=? AND TOBJ_CA=? AND TOBJ_SC=? AND TOBJ_GR=? AND TOBJ_SG=? "
    "AND TOBJ_AS=? AND TOBJ_SA=? AND CSng(TOBJ_L)=CSng(?) AND CSng(TOBJ_W)=CSng(?) AND "
    "CSng(TOBJ_H)=CSng(?) AND CSng(TOBJ_STAU)=CSng(?);",
    "SELECT * FROM TIMOBJ WHERE TIM_ID=? AND TOBJ_CA=? AND TOBJ_SC=? AND TOBJ_GR=? AND TOBJ_SG=? "
    "AND TOBJ_AS=? AND TOBJ_SA=? AND CSng(TOBJ_W)=CSng(?) AND CSng(TOBJ_H)=CSng(?) AND "
    "CSng(TOBJ_STAU)=CSng(?);",
    "SELECT * FROM TIMOBJ WHERE TIM_ID=? AND TOBJ_CA=? AND TOBJ_SC=? AND TOBJ_GR=? AND TOBJ_SG=? "
    "AND TOBJ_AS=? AND TOBJ_SA=? AND CSng(TOBJ_L)=CSng(?) AND CSng(TOBJ_H)=CSng(?) AND "
    "CSng(TOBJ_STAU)=CSng(?);",
    "SELECT * FROM TIMOBJ WHERE TIM_ID=? AND TOBJ_CA=? AND TOBJ_SC=? AND TOBJ_GR=? AND TOBJ_SG=? "
    "AND TOBJ_AS=? AND TOBJ_SA=? AND CSng(TOBJ_L)=CSng(?) AND CSng(TOBJ_W)=CSng(?) AND "
    "CSng(TOBJ_STAU)=CSng(?);",
    "SELECT * FROM TIMOBJ WHERE TIM_ID=? AND TOBJ_CA=? AND TOBJ_SC=? AND TOBJ_GR=? AND TOBJ_SG=? "
    "AND TOBJ_AS=? AND TOBJ_SA=?;",
    "SELECT * FROM TIMOBJ WHERE ID_TIMOBJ=? AND TIM_ID=?",
    "SELECT * FROM TIMVORD WHERE ID_TIMOBJ=? AND TIM_ID=?",
    "SELECT * FROM VORD WHERE ID_VORD =? AND TIM_ID=?",
    "SELECT * FROM SVORD WHERE ID_SVORD =? AND TIM_ID=?",
    "SELECT * FROM SVORD_ITEM WHERE ID_SVORD =? AND TIM_ID=?",
    "SELECT * FROM YLIKO WHERE ID_YLIKO=? AND TIM_ID=?",
    "SELECT * FROM PROMHTHEYTHS WHERE ID_PROM=? AND TIM_ID=?",
    "SELECT * FROM YL_SMODEL_BP WHERE ID_YLIKO=? AND ID_SMD_MD=? AND ID_SMD_CT=? AND ID_SMD_CL=? "
    "AND TIM_ID=?",
    "SELECT * FROM TIMSMODEL WHERE ID_SMD_ST=? AND ID_SMD_MD=? AND ID_SMD_CT=? AND ID_SMD_CL=? "
    "AND TIM_ID=?",
    "SELECT * FROM YL_PRICE WHERE ID_YLIKO=? AND ID_PAR_PC=? AND TIM_ID=?",
    "SELECT * FROM YL_CODE WHERE ID_YLIKO=? AND ID_SMD_MD=? AND ID_SMD_CT=? AND ID_SMD_CL=? "
    "AND TIM_ID = ?",
    "SELECT * FROM YLIKO_SMODEL_BP WHERE ID_YLIKO=? AND ID_SMD_MD=? AND ID_SMD_CT=? AND "
    "ID_SMD_CL=? AND TIM_ID=?",
    "SELECT * FROM YLIKO_SMODEL_BP WHERE ID_YLIKO=? AND TIM_ID=? ORDER BY "
    "ID_SMD_MD,ID_SMD_CT,ID_SMD_CL",
    "SELECT * FROM TIMSMODEL WHERE ID_SMD_ST=? AND TIM_ID=? ORDER BY ID_SMD_MD,ID_SMD_CT,ID_SMD_CL",
    "SELECT * FROM TIMSMODEL_BP WHERE ID_TIMOBJ=? AND ID_SMD_MD=? AND ID_SMD_CT=? AND "
    "ID_SMD_CL=? AND TIM_ID=?",
    "SELECT * FROM TIMSMODEL_BP WHERE ID_TIMOBJ=? AND TIM_ID=? ORDER BY "
    "ID_SMD_MD,ID_SMD_CT,ID_SMD_CL",
};

// The id must be below Count, because the cast index is not checked.
PreparedQuery& Prepared(EngineQueryId id) {
    return Engine().Queries.prepared[static_cast<std::size_t>(id)];
}

// The rows of the query, preparing it first when it is not (or no longer) prepared on the open
// catalogue database.
std::optional<Recordset> Run(EngineQueryId id, const DbParams& params, std::string& error) {
    PreparedQuery& query = Prepared(id);
    EngineQueryCounts& counts = Engine().Queries.counts;
    // Every call is counted as asked, including calls that fail.
    ++counts.asked;
    if (query.IsPrepared()) {
        // The statement's read count is cumulative, so the difference before and after Open is
        // what this call read. Answers that were kept add 0.
        const long long reads = query.ReadCount();
        std::optional<Recordset> rows = query.Open(params);
        counts.read += query.ReadCount() - reads;
        // If a kept statement fails to open, the code falls through and prepares the statement
        // again instead of failing at once.
        if (rows)
            return rows;
    }
    // Not prepared yet, or prepared on a catalogue database closed since.
    query = CatalogueDb().Prepare(EngineQuerySql(id));
    // The new statement has replaced the old one even when it failed to prepare, so the next call
    // tries to prepare it again.
    if (!query.IsPrepared()) {
        error = query.LastError();
        return std::nullopt;
    }
    // KeepAnswers is set again on every fresh statement, because the replacement does not carry
    // the old statement's setting.
    query.KeepAnswers(true);
    std::optional<Recordset> rows = query.Open(params);
    // This statement is new, so its whole read count belongs to this call.
    counts.read += query.ReadCount();
    // `error` is written only on failure; on success the caller's string is left as it was.
    if (!rows)
        error = query.LastError();
    return rows;
}

} // namespace

std::string_view EngineQuerySql(EngineQueryId id) {
    return kSql[static_cast<std::size_t>(id)];
}

DbValue CatalogueIdValue() {
    return DbValue(static_cast<int>(CurrentCatalogue().TIM_ID));
}

Recordset OpenEngineQuery(EngineQueryId id, const DbParams& params) {
    // The statement text is recorded before the query runs, so it remains set even when the query
    // fails.
    LastSql() = EngineQuerySql(id);
    std::string error;
    std::optional<Recordset> rows = Run(id, params, error);
    if (rows)
        return std::move(*rows);
    // After a failure the caller gets an empty Recordset, and the run is stopped, so later appends
    // give no chain.
    StopRun("Σφάλμα βάσης δεδομένων: " + error);
    return Recordset();
}

void ReleaseEngineQueries() {
    // Each slot gets a default statement, so the next Run of any query prepares it again.
    Engine().Queries.prepared = {};
}

} // namespace analysis
