#include "analysis/engine/AnalCopyOutputForReport.h"

#include "analysis/engine/PrintListState.h"
#include "analysis/foundation/EditionName.h"
#include "platform/numbers/NumberText.h"

#include <cmath>
#include <optional>

namespace analysis {

using morvi::ReadNumber;
using morvi::ToLong;
namespace {

// The quantity of a row of grouping type 2: its length rounded up to whole stock lengths, then
// up to a whole number; none when the stock length is not positive or the value no Long holds.
std::optional<std::int32_t> StockLengthQuantity(double length, double stock) {
    if (!(stock > 0))
        return std::nullopt;
    const double rounded = -std::floor(-length / stock) * stock;
    return ToLong(std::ceil(rounded));
}

} // namespace

void AnalCopyOutputForReport(std::int16_t printPosition) {
    PrintListGlobals& state = PrintList();
    state.AnalyshReportCollection = AnalyshCollection{};
    const bool dropColour = printPosition == 4 && EditionName() == kEditionVelda;
    for (const auto& row : state.AnalyshOutputCollection) {
        std::shared_ptr<AnalyshClass> copy = state.AnalyshReportCollection.Add(row->key);
        *copy = *row;
        if (dropColour)
            copy->cl = 0;
    }
}

void AnalRoundOmadQuantities() {
    const PrintListGlobals& state = PrintList();
    for (const auto& row : state.AnalyshReportCollection) {
        if (row->ctype != kItemMaterialLine)
            continue;
        if (row->yl_omad_type == 1) {
            if (state.KeepNotesSwitch == 0)
                row->notes.clear();
        } else if (row->yl_omad_type == 2) {
            const auto quantity = StockLengthQuantity(ReadNumber(row->colfun1), row->yl_omad_diast);
            if (!quantity)
                continue;
            row->fun_noofitems = *quantity;
            row->colfun1.clear();
            row->notes.clear();
        }
    }
}

} // namespace analysis
