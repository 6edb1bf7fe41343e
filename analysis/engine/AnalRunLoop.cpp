/*
 * Runs the analysis loop over the growing work list, then frees the run's catalogue queries
 * whether the loop stopped or finished.
 */
#include "analysis/engine/AnalRunLoop.h"

#include <memory>

#include "analysis/engine/AnalAddItemFromRec.h"
#include "analysis/engine/AnalProcessItem.h"
#include "analysis/engine/EngineGuard.h"
#include "analysis/engine/EngineState.h"
#include "analysis/foundation/AnalyshClass.h"

namespace analysis {

namespace {

constexpr std::uint8_t kPassOver = 3;

std::int16_t Loop() {
    EngineState& engine = Engine();
    AnalyshCollection& list = AnalyshWorkList();
    // AnalItemCount is re-read on each pass, so items appended by a step are visited in the same
    // run, and a removal lowers both index and count.
    while (engine.AnalCurrentIndex < engine.AnalItemCount) {
        ++engine.AnalCurrentIndex;
        const std::shared_ptr<AnalyshClass> item = list.Item(engine.AnalCurrentIndex);
        if (!item)
            break;
        if (item->status != kPassOver) {
            const std::int16_t result = AnalProcessItem();
            if (result == kAnalStop || RunStopped())
                return kAnalStop;
            // The status goes to the item now at the index. After a removal, that is the item
            // before the processed one.
            if (const std::shared_ptr<AnalyshClass> now = list.Item(engine.AnalCurrentIndex))
                now->status = static_cast<std::uint8_t>(result);
        }
        // The shared pointer keeps the processed item alive here even when it has already left the
        // list.
        GuardForget(*item);
    }
    return 0;
}

} // namespace

std::int16_t AnalRunLoop() {
    ResetGuard();
    const std::int16_t result = Loop();
    ReleaseEngineQueries();
    return result;
}

} // namespace analysis
