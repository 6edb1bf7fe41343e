/*
 * Copies one work item into the output collection as a new row under a given row key, then
 * rewrites a material line's figures into the row's form. AddOutputRow does the work and
 * AnalAddOutputItemNewRow first looks the item up by position. The output bars' seen count moves
 * on with the new row only when it had caught up before the add.
 */
#include "analysis/engine/AnalAddOutputItemNewRow.h"

#include "analysis/engine/PrintListState.h"
#include "analysis/foundation/AnalysisState.h"
#include "platform/numbers/NumberText.h"

#include <string>

namespace analysis {

using morvi::DoubleText;
using morvi::ReadNumber;

std::string NormalisedNumberText(std::string_view text) {
    return DoubleText(ReadNumber(text));
}

std::shared_ptr<AnalyshClass> AddOutputRow(const AnalyshClass& item, std::string_view rowKey) {
    PrintListGlobals& state = PrintList();
    AnalyshCollection& rows = state.AnalyshOutputCollection;
    if (rowKey.empty() || rows.Item(rowKey))
        return nullptr;
    // A seen count already behind the collection stays behind, so rows not yet seen are not
    // skipped over.
    const bool barsUpToDate = state.OutputBars.rowsSeen == rows.Count();
    std::shared_ptr<AnalyshClass> row = rows.Add(rowKey);
    if (barsUpToDate)
        state.OutputBars.rowsSeen = rows.Count();
    *row = item;
    row->key = std::string(rowKey);
    if (row->ctype != kItemMaterialLine)
        return row;
    if (row->yl_omad_allow == 0) {
        row->TimhFun = NormalisedNumberText(row->TimhFun);
    } else if (row->yl_omad_type == 1 || row->yl_omad_type == 2) {
        // For grouping types 1 and 2 the row holds the total length as one piece: length 2.5 and
        // quantity 4 give a colfun1 of 10 and quantity 1.
        row->colfun1 = DoubleText(ReadNumber(row->colfun1) * row->fun_noofitems);
        row->fun_noofitems = 1;
        row->TimhFun = NormalisedNumberText(row->TimhFun);
    }
    return row;
}

std::shared_ptr<AnalyshClass> AnalAddOutputItemNewRow(std::int32_t position,
                                                      std::string_view rowKey) {
    const auto item = Analysis().AnalyshWorkList.Item(position);
    return item ? AddOutputRow(*item, rowKey) : nullptr;
}

} // namespace analysis
