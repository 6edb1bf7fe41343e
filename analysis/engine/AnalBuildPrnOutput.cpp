/*
 * Builds the output collection for one print position from the work list. AnalBuildPrnOutput walks
 * the items from a start position and decides by print flags which are shown. AddOutputItem then
 * puts each shown item into a row keyed by its own key, the root key and the keys of its shown
 * ancestors: the first item under a key creates the row, later ones add to it, and a packed
 * material line goes to PackOutputPieces instead. AncestorParts caches ancestor paths by position,
 * so its cache holds only while the list and the print position stay fixed.
 */
#include "analysis/engine/AnalBuildPrnOutput.h"

#include "analysis/engine/AnalAddOutputItemNewRow.h"
#include "analysis/engine/AnalSetStatusText.h"
#include "analysis/engine/AnalyshOutputKey.h"
#include "analysis/engine/PackOutputPieces.h"
#include "analysis/engine/PrintListState.h"
#include "analysis/foundation/AnalysisState.h"
#include "platform/numbers/NumberText.h"
#include "platform/ui/UiService.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace analysis {

using morvi::DoubleText;
using morvi::MsgButtons;
using morvi::ReadNumber;
using morvi::Ui;
namespace {

constexpr const char* kErrorTypeRec = "error type rec";

// The print position indexes the flags from 1. Zero, negative positions and positions past the end
// count as not shown; for example, position 3 of "101000" reads '1'.
bool ShownAt(const std::string& printFlags, std::int16_t printPosition) {
    return printPosition >= 1 && static_cast<std::size_t>(printPosition) <= printFlags.size() &&
           printFlags[static_cast<std::size_t>(printPosition) - 1] == '1';
}

// The sum is taken in 64 bits and clamped to the Long range, so 2147483647 plus 1 stays 2147483647
// instead of wrapping.
std::int32_t AddQuantities(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Costs are held as number texts, so both are read, summed and written back as text.
void AddCost(AnalyshClass& row, const AnalyshClass& item) {
    row.TimhFun = DoubleText(ReadNumber(row.TimhFun) + ReadNumber(item.TimhFun));
}

// The own keys of the shown items on the way up from a position, topmost first; within one pass
// the parts of parents are kept, since every item of a parent shares it.
class AncestorParts {
public:
    AncestorParts(const AnalyshCollection& list, std::int16_t printPosition)
        : list_(list), printPosition_(printPosition) {}

    // The part of the item's ancestors.
    std::string Of(const AnalyshClass& item) { return PathTo(item.Parent, list_.Count()); }

private:
    // The ancestors' part of `position` followed by its own key when it is shown. A parent
    // always stands before its child: a chain longer than the list is damaged data and ends.
    std::string PathTo(std::int32_t position, std::int32_t depthLeft) {
        std::vector<std::pair<std::int32_t, std::shared_ptr<AnalyshClass>>> chain;
        std::string path;
        // Climbs until it meets a cached position, the root (0), a missing item or the depth
        // bound, collecting the links that are not cached yet.
        for (; position != 0 && depthLeft > 0; --depthLeft) {
            if (const auto known = paths_.find(position); known != paths_.end()) {
                path = known->second;
                break;
            }
            std::shared_ptr<AnalyshClass> item = list_.Item(position);
            if (!item)
                break;
            const std::int32_t parent = item->Parent;
            chain.emplace_back(position, std::move(item));
            position = parent;
        }
        // Rebuilds downward from the topmost uncached link, appending each shown item's key and
        // caching the path at every position. Later items under the same parents then stop at the
        // cache.
        for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
            if (link->second->show)
                path += ItemKeyOf(*link->second, link->first, printPosition_);
            paths_.emplace(link->first, path);
        }
        return path;
    }

    const AnalyshCollection& list_;
    std::int16_t printPosition_;
    // Per position, the path up to and including that position's own key when it is shown; Of
    // looks up the parent, so an item never sees its own key.
    std::unordered_map<std::int32_t, std::string> paths_;
};

// For grouping types 1 and 2 both sides become total lengths and are added: a row of 3 by 2 and a
// line of 1.5 by 4 give colfun1 12 and quantity 1. Other lines add their quantities with clamping,
// and the cost is added either way.
void MergeMaterialLine(AnalyshClass& row, const AnalyshClass& line) {
    if (row.yl_omad_allow != 0 && (row.yl_omad_type == 1 || row.yl_omad_type == 2)) {
        row.colfun1 = DoubleText(ReadNumber(row.colfun1) * row.fun_noofitems +
                                 ReadNumber(line.colfun1) * line.fun_noofitems);
        row.fun_noofitems = 1;
    } else {
        row.fun_noofitems = AddQuantities(row.fun_noofitems, line.fun_noofitems);
    }
    AddCost(row, line);
}

void AddOutputItem(std::int32_t position, std::int16_t printPosition, AncestorParts& ancestors) {
    const AnalyshCollection& list = Analysis().AnalyshWorkList;
    const std::shared_ptr<AnalyshClass> item = list.Item(position);
    if (!item)
        return;
    // Structure links and sub-structures never make rows; an unknown kind shows the message and
    // adds nothing.
    switch (item->ctype) {
    case kItemStructureLink:
    case kItemSubStructure:
    case kItemSubStructureItem:
        return;
    case kItemDesignObject:
    case kItemCatalogueObject:
    case kItemNote:
    case kItemMaterialLine:
        break;
    default:
        Ui().MsgBox(kErrorTypeRec, MsgButtons::Ok, "");
        return;
    }
    const std::string ownKey = ItemKeyOf(*item, position, printPosition);
    const std::string part = ancestors.Of(*item);
    // A grouped material line with yl_omad_diast set is handed to PackOutputPieces with its own
    // key and ancestor part, and gets no row here.
    if (item->ctype == kItemMaterialLine && item->yl_omad_allow != 0 && item->yl_omad_diast != 0) {
        PackOutputPieces(*item, ownKey, part);
        return;
    }
    // Because the ancestors' part is in the key, equal items under different shown ancestors land
    // in different rows.
    const std::string rowKey = ownKey + std::string(kRootKey) + part;
    const std::shared_ptr<AnalyshClass> row = PrintList().AnalyshOutputCollection.Item(rowKey);
    if (!row) {
        const std::shared_ptr<AnalyshClass> added = AddOutputRow(*item, rowKey);
        if (added)
            added->show = true; // also the row of a note of no quantity, whose own show stays
        return;
    }
    if (item->ctype == kItemMaterialLine) {
        MergeMaterialLine(*row, *item);
    } else if (item->ctype != kItemNote) {
        row->fun_noofitems = AddQuantities(row->fun_noofitems, item->fun_noofitems);
        AddCost(*row, *item);
    }
}

} // namespace

// Each call uses a fresh cache and walks the whole chain; a position that holds no item gives an
// empty text.
std::string AnalAncestorPart(std::int32_t position, std::int16_t printPosition) {
    const AnalyshCollection& list = Analysis().AnalyshWorkList;
    const std::shared_ptr<AnalyshClass> item = list.Item(position);
    AncestorParts ancestors(list, printPosition);
    return item ? ancestors.Of(*item) : std::string();
}

void AnalAddOutputItem(std::int32_t position, std::int16_t printPosition) {
    AncestorParts ancestors(Analysis().AnalyshWorkList, printPosition);
    AddOutputItem(position, printPosition, ancestors);
}

void AnalBuildPrnOutput(std::int16_t printPosition, std::int32_t start) {
    const AnalyshCollection& list = Analysis().AnalyshWorkList;
    const std::int32_t count = list.Count();
    AncestorParts ancestors(list, printPosition);
    // Positions below 1 start at 1. The count is read once for the loop, while the status text
    // rereads it.
    for (std::int32_t i = std::max(start, 1); i <= count; ++i) {
        const std::shared_ptr<AnalyshClass> item = list.Item(i);
        if (!item)
            continue;
        // The note of a special construction has no quantity and is shown all the same. An item
        // of no quantity keeps its show, so the stored analysis holds what it always held.
        const bool quantityless = item->fun_noofitems == 0;
        // An item of quantity 0 other than a note is skipped before its show is touched.
        if (quantityless && item->ctype != kItemNote)
            continue;
        bool shown = false;
        switch (item->ctype) {
        case kItemDesignObject:
        case kItemCatalogueObject:
        case kItemMaterialLine:
            shown = ShownAt(item->prnfl, printPosition);
            break;
        case kItemStructureLink:
        case kItemSubStructure:
        case kItemSubStructureItem:
            break;
        case kItemNote:
            shown = true;
            break;
        default:
            Ui().MsgBox(kErrorTypeRec, MsgButtons::Ok, "");
            continue;
        }
        // A note of quantity 0 is still added, but its stored show is left as it was.
        if (!quantityless)
            item->show = shown;
        if (shown) {
            AddOutputItem(i, printPosition, ancestors);
            // The status shows the position reached, after each shown item only.
            AnalSetStatusText("Π - Επεξεργάστηκαν " + std::to_string(i) + " από " +
                              std::to_string(list.Count()));
        }
    }
}

} // namespace analysis
