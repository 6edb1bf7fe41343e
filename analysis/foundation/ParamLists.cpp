/*
 * Loads one catalogue parameter list per kind from TIMPARAM into the shared ParamLists, and looks
 * up a code's caption by its position in the loaded list. GetParamText takes code n to be the nth
 * row in TPAR_CODE order, so a list's codes must run 1, 2, 3 without gaps.
 */
#include "analysis/foundation/ParamLists.h"

#include <optional>

#include "analysis/foundation/CatalogueDb.h"
#include "common/CatalogueLookups.h"

namespace analysis {

using morvi::CatalogueInfo;
using morvi::CurrentCatalogue;
using morvi::Recordset;

bool LoadParamList(int kind) {
    if (kind < 0 || kind >= kParamKindCount) {
        return false;
    }
    CatalogueDbState& state = CatalogueDbGlobals();
    const CatalogueInfo& catalogue = CurrentCatalogue();
    // Catalogue id and language are written in as numbers, and the kind's code is bound to the
    // "?", so InitParamTables must have filled the codes first.
    state.LastSql = "SELECT * FROM TIMPARAM WHERE TIM_ID=" + std::to_string(catalogue.TIM_ID) +
                    " AND TPAR_TYPE = ? AND TPAR_LANG=" + std::to_string(catalogue.ParamLanguage) +
                    " ORDER BY TPAR_CODE";
    std::optional<Recordset> rows = state.CatalogueDb.OpenRecordset(
        state.LastSql, {ParamCodeTables().codes[static_cast<std::size_t>(kind)]});
    state.ParamLists[static_cast<std::size_t>(kind)] = rows ? std::move(*rows) : Recordset{};
    return rows.has_value();
}

std::string GetParamText(int kind, int code) {
    // Code 0 gives a blank before the kind is even checked.
    if (code == 0) {
        return " ";
    }
    if (kind < 0 || kind >= kParamKindCount) {
        return "?????";
    }
    Recordset& list = CatalogueDbGlobals().ParamLists[static_cast<std::size_t>(kind)];
    if (code < 1 || code > list.RecordCount()) {
        return "?????";
    }
    list.MoveFirst();
    // Code 3 moves two rows on from the first, to the third row in TPAR_CODE order.
    list.Move(code - 1);
    const std::string caption = list.Field("TPAR_DESR").AsText();
    // A row whose TPAR_ST is false gets a leading asterisk, "*" followed by its caption.
    return list.Field("TPAR_ST").AsBool() ? caption : "*" + caption;
}

} // namespace analysis
