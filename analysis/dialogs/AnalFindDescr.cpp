/*
 * Turns catalogue row ids into description texts. Each public function queries one table through
 * FindById, limited to the current catalogue's TIM_ID, and falls back to a fixed not-found text
 * when no row comes back. The VORD lookup reads no description of its own. It follows the row's
 * ID_YLIKO into the YLIKO lookup, so it runs two queries, and the second statement overwrites the
 * first in LastSql.
 */
#include "analysis/dialogs/AnalFindDescr.h"

#include "analysis/foundation/CatalogueDb.h"
#include "analysis/foundation/GetTimObjRowDescr.h"
#include "common/CatalogueLookups.h"
#include "platform/db/Recordset.h"

#include <optional>

namespace analysis {

using morvi::CurrentCatalogue;
using morvi::Recordset;

namespace {

// The rows of "SELECT * FROM <table> WHERE <idColumn>=<id> AND TIM_ID=<catalogue>" on the
// catalogue database, the statement kept in LastSql first; nothing when the query finds no row
// or fails.
std::optional<Recordset> FindById(const char* table, const char* idColumn, std::int32_t id) {
    // The statement is stored before it runs, so LastSql holds it even when the open fails.
    LastSql() = std::string("SELECT * FROM ") + table + " WHERE " + idColumn + "=" +
                std::to_string(id) + " AND TIM_ID=" + std::to_string(CurrentCatalogue().TIM_ID);
    std::optional<Recordset> rows = CatalogueDb().OpenRecordset(LastSql());
    if (!rows || rows->RecordCount() == 0)
        return std::nullopt;
    // Callers read only the current row, so MoveFirst puts the cursor on the first of several
    // matching rows.
    rows->MoveFirst();
    return rows;
}

} // namespace

std::string AnalFindDescrVORD(std::int32_t id) {
    const std::optional<Recordset> row = FindById("VORD", "ID_VORD", id);
    if (!row)
        return kMaterialNotFoundDescr;
    // A VORD row whose material is missing gives the same text as a missing VORD row, since both
    // paths end in kMaterialNotFoundDescr.
    return AnalFindDescrYLIKO(static_cast<std::int32_t>(row->Field("ID_YLIKO").AsLong()));
}

std::string AnalFindDescrYLIKO(std::int32_t id) {
    const std::optional<Recordset> row = FindById("YLIKO", "ID_YLIKO", id);
    return row ? row->Field("PER_YLIKO").AsText() : std::string(kMaterialNotFoundDescr);
}

std::string AnalFindDescrTIMOBJ(std::int32_t id) {
    const std::optional<Recordset> row = FindById("TIMOBJ", "ID_TIMOBJ", id);
    return row ? GetTimObjRowDescr(*row) : std::string(kRegisterObjectNotFoundDescr);
}

std::string AnalFindDescrSVORD(std::int32_t id) {
    const std::optional<Recordset> row = FindById("SVORD", "ID_SVORD", id);
    return row ? row->Field("PER_SVORD").AsText() : std::string(kSubStructureNotFoundDescr);
}

} // namespace analysis
