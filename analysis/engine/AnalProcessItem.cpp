#include "AnalProcessItem.h"

#include <memory>
#include <string>

#include "AnalAddItemFromRec.h"
#include "AnalExpandSVord.h"
#include "AnalExpandTimVord.h"
#include "AnalMatchTimObj.h"
#include "AnalRedirTimVord.h"
#include "AnalSetStatusText.h"
#include "EngineState.h"
#include "analysis/foundation/AnalyshClass.h"

namespace analysis {

namespace {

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
