/*
 * Builds the grid rows of the sub-structure items dialog from SVORD_ITEM rows. Each row gets a
 * caption for its redirect type and a description of its target from the AnalFindDescr lookup that
 * matches that type. RememberedTicks and TicksAnswer convert between a stored answer text of "1"
 * and "0" characters and one tick per row.
 */
#include "analysis/dialogs/SVordSelectionRows.h"

#include "analysis/dialogs/AnalFindDescr.h"
#include "platform/db/Recordset.h"

#include <algorithm>

namespace analysis {

using morvi::Recordset;

std::string SVordItemKindCaption(int redirType) {
    switch (redirType) {
    case kRedirMaterial:
        return "Υλικό";
    case kRedirSubStructure:
        return "Ημιέτοιμο";
    case kRedirRegisterObject:
        return "Αντικ.Μητρώου";
    default:
        return {};
    }
}

std::string SVordItemTargetDescr(int redirType, int targetId) {
    switch (redirType) {
    case kRedirMaterial:
        return AnalFindDescrVORD(targetId);
    case kRedirSubStructure:
        return AnalFindDescrSVORD(targetId);
    case kRedirRegisterObject:
        return AnalFindDescrTIMOBJ(targetId);
    default:
        return {};
    }
}

// MoveFirst means the recordset's earlier position does not matter.
std::vector<SVordGridRow> SVordGridRows(Recordset& items) {
    std::vector<SVordGridRow> rows;
    for (items.MoveFirst(); !items.Eof(); items.MoveNext()) {
        const int type = static_cast<int>(items.Field("SVORD_REDIR_TYPE").AsLong());
        const int id = static_cast<int>(items.Field("ID_SVORD_REDIR").AsLong());
        rows.push_back({SVordItemKindCaption(type), SVordItemTargetDescr(type, id)});
    }
    return rows;
}

std::vector<bool> RememberedTicks(std::string_view answer, int rowCount) {
    // A negative rowCount gives no ticks. Rows beyond the answer stay unticked, and any character
    // other than "1" leaves its row unticked: "1x0" on four rows gives true, false, false, false.
    std::vector<bool> ticks(static_cast<std::size_t>(std::max(0, rowCount)), false);
    const std::size_t common = std::min(ticks.size(), answer.size());
    for (std::size_t j = 0; j < common; ++j)
        ticks[j] = answer[j] == '1';
    return ticks;
}

std::string TicksAnswer(const std::vector<bool>& ticks) {
    std::string answer;
    answer.reserve(ticks.size());
    for (bool ticked : ticks)
        answer += ticked ? '1' : '0';
    return answer;
}

} // namespace analysis
