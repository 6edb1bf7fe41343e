/*
 * Follows the redirection of the link or sub-structure item at the current position. Its type
 * chooses both the query and the kind the found row is appended as. The row is looked up by
 * IDRedir in the catalogue, and the current item is then removed from the work list. Structure
 * links pass a stopped append on; sub-structure items do not.
 */
#include "analysis/engine/AnalRedirTimVord.h"

#include <memory>

#include "analysis/dialogs/SVordSelectionRows.h"
#include "analysis/engine/AnalAddItemFromRec.h"
#include "analysis/engine/AnalRemoveCurItem.h"
#include "analysis/engine/EngineQueries.h"
#include "analysis/engine/EngineState.h"
#include "analysis/foundation/AnalyshClass.h"

namespace analysis {

using morvi::Recordset;

namespace {

std::int16_t FollowRedirection(bool passStop) {
    const std::shared_ptr<AnalyshClass> item = AnalyshWorkList().Item(Engine().AnalCurrentIndex);
    if (!item)
        return 0;
    EngineQueryId query{};
    std::uint8_t kind = 0;
    switch (item->TypeRedir) {
    case kRedirMaterial:
        query = EngineQueryId::VordById;
        kind = kItemMaterialLine;
        break;
    case kRedirSubStructure:
        query = EngineQueryId::SVordById;
        kind = kItemSubStructure;
        break;
    case kRedirRegisterObject:
        query = EngineQueryId::TimObjById;
        kind = kItemCatalogueObject;
        break;
    default:
        AnalRemoveCurItem();
        return 0;
    }
    Recordset rows = OpenEngineQuery(query, {item->IDRedir, CatalogueIdValue()});
    // Only a stopped append on a structure link keeps the current item. In every other case,
    // including a missing row, the item is removed, so the appended row moves under the removed
    // item's parent.
    if (rows.RecordCount() > 0 && AnalAddItemFromRec(kind, rows) == kAnalStop && passStop)
        return kAnalStop;
    AnalRemoveCurItem();
    return 0;
}

} // namespace

std::int16_t AnalRedirTimVord() {
    return FollowRedirection(true);
}

void AnalRedirSVordItem() {
    FollowRedirection(false);
}

} // namespace analysis
