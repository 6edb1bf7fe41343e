/*
 * Expands the sub-structure at the current index into its items. Type 1 appends every item.
 * Otherwise RememberedKey looks for a stored answer: one stored with ask type 3 or 4 is applied
 * without asking, and any other only presets the ticks of the selection dialog. The dialog's ticks
 * are applied, and its frequency becomes the question type and decides, through Remember, how the
 * answer is kept. Every path except a stopped type-1 append ends by removing the sub-structure.
 */
#include "analysis/engine/AnalExpandSVord.h"

#include <memory>
#include <optional>
#include <string>

#include "analysis/dialogs/QuestionFrequency.h"
#include "analysis/dialogs/VordDialogs.h"
#include "analysis/engine/AnalAddItemFromRec.h"
#include "analysis/engine/AnalRemoveCurItem.h"
#include "analysis/engine/EngineQueries.h"
#include "analysis/engine/EngineState.h"
#include "analysis/engine/RememberedAnswerKey.h"
#include "analysis/foundation/AnalyshClass.h"
#include "analysis/foundation/ClientIndexDb.h"
#include "analysis/foundation/FunVarStore.h"
#include "analysis/foundation/RegistrySettings.h"
#include "common/RegistryHelpers.h"

namespace analysis {

using morvi::kRegTextCapacity;
using morvi::Recordset;

namespace {

constexpr int kTakeAll = 1;

// The store key of a remembered answer: this order in the store, then all orders in the store,
// then the registry (put into the store at once as an answer for all orders).
std::optional<std::string> RememberedKey(const std::string& thisOrder,
                                         const std::string& allOrders) {
    if (StoredAnswer(thisOrder))
        return thisOrder;
    if (StoredAnswer(allOrders))
        return allOrders;
    std::optional<std::string> kept = KeptAnswer(kVordSVord, allOrders);
    if (!kept)
        return std::nullopt;
    // A registry answer is copied into the store under the all-orders key with frequency 4, so
    // later lookups in this run find it in the store.
    FunSetVar(kSVordAnswerKind, *kept, kAskNextOrderSet, allOrders);
    return allOrders;
}

// Appends the items whose character of the answer is "1".
void AppendChosen(Recordset& items, const std::string& answer) {
    long row = 0;
    // Rows past the end of the answer are left out. With four items and the answer "101", items 1
    // and 3 are appended and item 4 is not.
    for (items.MoveFirst(); !items.Eof(); items.MoveNext(), ++row)
        if (row < static_cast<long>(answer.size()) && answer[static_cast<std::size_t>(row)] == '1')
            AnalAddItemFromRec(kItemSubStructureItem, items);
}

std::int16_t TakeAll(Recordset& items) {
    for (items.MoveFirst(); !items.Eof(); items.MoveNext())
        if (AnalAddItemFromRec(kItemSubStructureItem, items) == kAnalStop)
            return kAnalStop;
    // Reached only when every item was appended; a stopped append returns before the sub-structure
    // is removed.
    AnalRemoveCurItem();
    return 0;
}

void Remember(int frequency, const std::string& answer, const std::string& thisOrder,
              const std::string& allOrders) {
    if (frequency == kAskNextOrder) {
        FunSetVar(kSVordAnswerKind, answer, kAskNextOrder, thisOrder);
    } else if (frequency == kAskNextOrderSet) {
        FunSetVar(kSVordAnswerKind, answer, kAskNextOrderSet, allOrders);
        // An answer longer than a registry text can hold is kept in the store only, so it lasts
        // for this run.
        if (answer.size() <= kRegTextCapacity)
            KeepAnswer(kVordSVord, allOrders, answer);
    }
}

} // namespace

std::int16_t AnalExpandSVord() {
    const std::shared_ptr<AnalyshClass> sub = AnalyshWorkList().Item(Engine().AnalCurrentIndex);
    if (!sub)
        return 0;
    Recordset items = OpenEngineQuery(EngineQueryId::SVordItems, {sub->RECID, CatalogueIdValue()});
    const auto count = static_cast<std::size_t>(items.RecordCount());
    // No items, or a question type outside 1 to 4, leaves nothing to expand, so the sub-structure
    // is dropped without asking.
    if (count == 0 || sub->qtype < kTakeAll || sub->qtype > kAskNextOrderSet) {
        AnalRemoveCurItem();
        return 0;
    }
    if (sub->qtype == kTakeAll)
        return TakeAll(items);

    const std::string thisOrder = SVordThisOrderKey(sub->RECID, ClientIndex().CurrentClientSerial);
    const std::string allOrders = SVordAllOrdersKey(sub->RECID);
    std::string answer(count, '0');
    if (std::optional<std::string> key = RememberedKey(thisOrder, allOrders)) {
        const std::string remembered = FunGetVar(*key, 0);
        // After the removal the answer stays all "0", so the dialog opens with nothing ticked.
        if (remembered.size() > count) {
            FunVarStore().Remove(*key);
        } else {
            const std::string type = FunGetVar(*key, 1);
            // The stored ask type is read back as text and compared with the text of each
            // frequency number.
            if (type == std::to_string(kAskNextOrder) || type == std::to_string(kAskNextOrderSet)) {
                AppendChosen(items, remembered);
                AnalRemoveCurItem();
                return 0;
            }
            answer = remembered;
        }
    }

    const std::optional<SVordSelectionAnswer> chosen =
        VordDialogService().SVordSelection(Engine().AnalCurrentIndex, items, answer, sub->qtype);
    // A result whose ticks do not match the item count is treated like a cancel.
    if (!chosen || chosen->tag == "CANCEL" || chosen->ticks.size() != count) {
        AnalRemoveCurItem();
        return kAnalStop;
    }
    answer = chosen->ticks;
    AppendChosen(items, answer);
    sub->qtype = static_cast<std::uint8_t>(chosen->frequency);
    Remember(chosen->frequency, answer, thisOrder, allOrders);
    AnalRemoveCurItem();
    return 0;
}

} // namespace analysis
