#include "analysis/engine/AnalCopyOutputForReport.h"

#include "analysis/engine/PrintListState.h"
#include "analysis/foundation/EditionName.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace analysis {

using morvi::FoldCase;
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
    const AnalyshCollection& output = state.AnalyshOutputCollection;
    for (std::int32_t i = 1, count = output.Count(); i <= count; ++i) {
        std::shared_ptr<AnalyshClass> row = output.Item(i);
        // A row is filed under its key; the output's folded key is shared, not made again.
        std::shared_ptr<const std::string> filed = output.FoldedKey(i);
        if (dropColour) {
            row = std::make_shared<AnalyshClass>(*row);
            row->cl = 0;
        }
        if (filed && *filed == FoldCase(row->key)) {
            state.AnalyshReportCollection.AddShared(std::move(row), std::move(filed));
        } else {
            const std::string key = row->key;
            state.AnalyshReportCollection.AddShared(std::move(row), key);
        }
    }
}

void AnalRoundOmadQuantities() {
    PrintListGlobals& state = PrintList();
    AnalyshCollection& report = state.AnalyshReportCollection;
    for (std::int32_t i = 1, count = report.Count(); i <= count; ++i) {
        const AnalyshClass& row = *report.Item(i);
        if (row.ctype != kItemMaterialLine)
            continue;
        if (row.yl_omad_type == 1) {
            if (state.KeepNotesSwitch != 0 || row.notes.empty())
                continue;
            auto rounded = std::make_shared<AnalyshClass>(row);
            rounded->notes.clear();
            report.Replace(i, std::move(rounded));
        } else if (row.yl_omad_type == 2) {
            const auto quantity = StockLengthQuantity(ReadNumber(row.colfun1), row.yl_omad_diast);
            if (!quantity)
                continue;
            auto rounded = std::make_shared<AnalyshClass>(row);
            rounded->fun_noofitems = *quantity;
            rounded->colfun1.clear();
            rounded->notes.clear();
            report.Replace(i, std::move(rounded));
        }
    }
}

} // namespace analysis
