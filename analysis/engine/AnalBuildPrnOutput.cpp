#include "AnalBuildPrnOutput.h"

#include "AnalAddOutputItemNewRow.h"
#include "AnalSetStatusText.h"
#include "AnalyshOutputKey.h"
#include "PackOutputPieces.h"
#include "PrintListState.h"
#include "analysis/foundation/AnalysisState.h"
#include "platform/numbers/NumberText.h"
#include "platform/ui/UiService.h"

#include <algorithm>
#include <limits>

namespace analysis {
namespace {

constexpr const char* kErrorTypeRec = "error type rec";

bool ShownAt(const std::string& printFlags, std::int16_t printPosition) {
    return printPosition >= 1 && static_cast<std::size_t>(printPosition) <= printFlags.size() &&
           printFlags[static_cast<std::size_t>(printPosition) - 1] == '1';
}

std::int32_t AddQuantities(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void AddCost(AnalyshClass& row, const AnalyshClass& item) {
    row.TimhFun = DoubleText(ReadNumber(row.TimhFun) + ReadNumber(item.TimhFun));
}

std::string AncestorPart(const AnalyshCollection& list, std::shared_ptr<AnalyshClass> current,
                         std::int16_t printPosition) {
    std::string part;
    // A parent always stands before its child: a chain longer than the list is damaged data.
    for (std::int32_t steps = list.Count(); current && current->Parent != 0 && steps > 0; --steps) {
        const std::int32_t parentPosition = current->Parent;
        current = list.Item(parentPosition);
        if (current && current->show)
            part.insert(0, ItemKeyOf(*current, parentPosition, printPosition));
    }
    return part;
}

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

} // namespace

std::string AnalAncestorPart(std::int32_t position, std::int16_t printPosition) {
    const AnalyshCollection& list = Analysis().AnalyshWorkList;
    return AncestorPart(list, list.Item(position), printPosition);
}

void AnalAddOutputItem(std::int32_t position, std::int16_t printPosition) {
    const AnalyshCollection& list = Analysis().AnalyshWorkList;
    const std::shared_ptr<AnalyshClass> item = list.Item(position);
    if (!item)
        return;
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
    const std::string ancestors = AncestorPart(list, item, printPosition);
    if (item->ctype == kItemMaterialLine && item->yl_omad_allow != 0 && item->yl_omad_diast != 0) {
        PackOutputPieces(*item, ownKey, ancestors);
        return;
    }
    const std::string rowKey = ownKey + std::string(kRootKey) + ancestors;
    const std::shared_ptr<AnalyshClass> row = PrintList().AnalyshOutputCollection.Item(rowKey);
    if (!row) {
        AddOutputRow(*item, rowKey);
        return;
    }
    if (item->ctype == kItemMaterialLine) {
        MergeMaterialLine(*row, *item);
    } else if (item->ctype != kItemNote) {
        row->fun_noofitems = AddQuantities(row->fun_noofitems, item->fun_noofitems);
        AddCost(*row, *item);
    }
}

void AnalBuildPrnOutput(std::int16_t printPosition, std::int32_t start) {
    const AnalyshCollection& list = Analysis().AnalyshWorkList;
    const std::int32_t count = list.Count();
    for (std::int32_t i = std::max(start, 1); i <= count; ++i) {
        const std::shared_ptr<AnalyshClass> item = list.Item(i);
        if (!item || item->fun_noofitems == 0)
            continue;
        switch (item->ctype) {
        case kItemDesignObject:
        case kItemCatalogueObject:
        case kItemMaterialLine:
            item->show = ShownAt(item->prnfl, printPosition);
            break;
        case kItemStructureLink:
        case kItemSubStructure:
        case kItemSubStructureItem:
            item->show = false;
            break;
        case kItemNote:
            item->show = true;
            break;
        default:
            Ui().MsgBox(kErrorTypeRec, MsgButtons::Ok, "");
            continue;
        }
        if (item->show) {
            AnalAddOutputItem(i, printPosition);
            AnalSetStatusText("Π - Επεξεργάστηκαν " + std::to_string(i) + " από " +
                              std::to_string(list.Count()));
        }
    }
}

} // namespace analysis
