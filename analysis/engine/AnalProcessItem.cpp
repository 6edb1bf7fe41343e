/*
 * Dispatches the item at the current work position by its kind and turns the step's answer into
 * the run loop's result. Before dispatching, it reports progress as the current position and the
 * list's count. Steps that can be stopped pass kAnalStop through. Every other outcome, including
 * an unknown kind or a missing item, counts as done.
 */
#include "analysis/engine/AnalProcessItem.h"

#include <memory>
#include <string>

#include "analysis/engine/AnalAddItemFromRec.h"
#include "analysis/engine/AnalExpandSVord.h"
#include "analysis/engine/AnalExpandTimVord.h"
#include "analysis/engine/AnalMatchTimObj.h"
#include "analysis/engine/AnalRedirTimVord.h"
#include "analysis/engine/AnalSetStatusText.h"
#include "analysis/engine/EngineState.h"
#include "analysis/foundation/AnalyshClass.h"

namespace analysis {

namespace {

// Any answer other than kAnalStop, such as 0, is reported as kItemDone.
std::int16_t DoneOrStop(std::int16_t answer) {
    return answer == kAnalStop ? kAnalStop : kItemDone;
}

} // namespace

std::int16_t AnalProcessItem() {
    const EngineState& engine = Engine();
    const AnalyshCollection& list = AnalyshWorkList();
    AnalSetStatusText("Επεξεργάστηκαν " + std::to_string(engine.AnalCurrentIndex) + " από " +
                      std::to_string(list.Count()));
    const std::shared_ptr<AnalyshClass> item = list.Item(engine.AnalCurrentIndex);
    if (!item)
        return kItemDone;
    switch (item->ctype) {
    case kItemDesignObject:
        AnalMatchTimObj();
        return kItemDone;
    case kItemCatalogueObject:
        return DoneOrStop(AnalExpandTimVord());
    case kItemStructureLink:
        return DoneOrStop(AnalRedirTimVord());
    case kItemSubStructure:
        return DoneOrStop(AnalExpandSVord());
    case kItemSubStructureItem:
        AnalRedirSVordItem();
        return kItemDone;
    default:
        return kItemDone;
    }
}

} // namespace analysis
