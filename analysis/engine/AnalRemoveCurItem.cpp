/*
 * Takes the current item out of the work list and reparents the items appended under it. It then
 * moves the run's position and count back by one, so the next loop step visits the item that slid
 * into the removed place.
 */
#include "analysis/engine/AnalRemoveCurItem.h"

#include <memory>

#include "analysis/engine/EngineGuard.h"
#include "analysis/engine/EngineState.h"
#include "analysis/foundation/AnalyshClass.h"

namespace analysis {

void AnalRemoveCurItem() {
    EngineState& engine = Engine();
    AnalyshCollection& list = AnalyshWorkList();
    const std::int32_t k = engine.AnalCurrentIndex;
    const std::int32_t n = engine.AnalItemCount;
    const std::shared_ptr<AnalyshClass> removed = list.Item(k);
    if (!removed)
        return;
    for (std::int32_t i = n; i > k; --i) {
        const std::shared_ptr<AnalyshClass> item = list.Item(i);
        if (!item || item->Parent < k)
            break;
        // Example with k 5: an item with Parent 5 takes item 5's Parent, say 2; one with Parent 7
        // becomes 6; one with Parent 3 ends the walk.
        item->Parent = item->Parent == k ? removed->Parent : item->Parent - 1;
    }
    GuardForget(*removed);
    list.Remove(k);
    engine.AnalCurrentIndex = k - 1;
    engine.AnalItemCount = n - 1;
}

} // namespace analysis
