/*
 * Packs a line's pieces first-fit into stock-bar rows of AnalyshOutputCollection, keeping an index
 * of the bars of each group in PrintList().OutputBars. The index is dropped whenever the
 * collection's row count differs from the count it last saw. OpenBar updates that count after its
 * own add, so its new row does not reset the index. FindBar falls back to a key lookup in the
 * collection for bars not yet in the index. Used lengths are written as text and read back, so the
 * cached number always equals what colfun1 reads as.
 */
#include "analysis/engine/PackOutputPieces.h"

#include "analysis/engine/AnalyshOutputKey.h"
#include "analysis/engine/PrintListState.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"

namespace analysis {

using morvi::DoubleText;
using morvi::FoldCase;
using morvi::ReadNumber;
using morvi::SingleDecimal;
namespace {

// For example, own key "A", bar 3 and ancestors "X" give "AV3", then kRootKey, then "X".
std::string BarKey(const std::string& ownKey, std::int32_t bar, const std::string& ancestors) {
    return ownKey + "V" + std::to_string(bar) + std::string(kRootKey) + ancestors;
}

// The bars of the line's group as they stand, brought up to date with the collection.
std::vector<OutputBar>& GroupBars(const std::string& ownKey, const std::string& ancestors) {
    PrintListGlobals& state = PrintList();
    OutputBarIndex& index = state.OutputBars;
    // Rows added or removed elsewhere, or a different collection, change the count and rebuild the
    // index from empty.
    if (index.rowsSeen != state.AnalyshOutputCollection.Count())
        index = OutputBarIndex{state.AnalyshOutputCollection.Count(), {}};
    // The group key is case-folded, and a newline separates the own key from the ancestors, so the
    // two parts cannot run together.
    return index.groups[FoldCase(ownKey) + '\n' + FoldCase(ancestors)];
}

// Bar `bar` (from 1) of the group: from the index, else the collection's row under its key
// (added to the index); nullptr when the number is free. Bars are numbered without gaps, so a
// number is asked for only once the ones below it are known.
OutputBar* FindBar(std::vector<OutputBar>& bars, std::int32_t bar, const std::string& ownKey,
                   const std::string& ancestors) {
    const auto slot = static_cast<std::size_t>(bar - 1);
    if (slot < bars.size())
        return &bars[slot];
    auto row = PrintList().AnalyshOutputCollection.Item(BarKey(ownKey, bar, ancestors));
    if (!row)
        return nullptr;
    bars.push_back({row, ReadNumber(row->colfun1)});
    return &bars.back();
}

void SetUsed(OutputBar& bar, double used) {
    bar.row->colfun1 = DoubleText(used);
    // The value is read back from the stored text, so `used` carries any rounding that DoubleText
    // applied.
    bar.used = ReadNumber(bar.row->colfun1);
}

void OpenBar(std::vector<OutputBar>& bars, const AnalyshClass& line, std::int32_t bar, double piece,
             double allowance, const std::string& ownKey, const std::string& ancestors) {
    PrintListGlobals& state = PrintList();
    const std::string key = BarKey(ownKey, bar, ancestors);
    std::shared_ptr<AnalyshClass> row = state.AnalyshOutputCollection.Add(key);
    *row = line;
    row->key = key;
    row->fun_noofitems = 1;
    // A piece equal to the stock length starts with an empty cut list.
    row->notes = piece == line.yl_omad_diast ? std::string() : line.colfun1;
    bars.push_back({row, 0});
    // For example, a piece of 600 in a stock length of 6000 with an allowance of 4 leaves 604
    // used.
    SetUsed(bars.back(), piece < line.yl_omad_diast ? piece + allowance : piece);
    // The count is updated so that this bar's own row does not reset the index on the next call.
    state.OutputBars.rowsSeen = state.AnalyshOutputCollection.Count();
}

void PutIntoBar(OutputBar& bar, const AnalyshClass& line, double piece, double allowance) {
    const double stock = bar.row->yl_omad_diast;
    const double used = bar.used + piece;
    // For example, with stock 6000 and allowance 4: used 5396 plus a piece of 600 makes 5996, and
    // 6000 fits, so it becomes 6000. Used 5400 plus 600 makes 6000, which is not below stock, so
    // it stays 6000.
    SetUsed(bar, used < stock && used + allowance <= stock ? used + allowance : used);
    // This is reached only when used + piece fits, so a piece equal to the stock length means the
    // bar was empty.
    if (piece == stock)
        bar.row->notes.clear();
    else
        bar.row->notes += "-" + line.colfun1;
}

} // namespace

void PackOutputPieces(const AnalyshClass& line, const std::string& ownKey,
                      const std::string& ancestors) {
    std::vector<OutputBar>& bars = GroupBars(ownKey, ancestors);
    const double piece = ReadNumber(line.colfun1);
    const double allowance = SingleDecimal(line.yl_omad_pros_mhkos);
    std::int32_t previous = 1;
    for (std::int32_t d = 1; d <= line.fun_noofitems; ++d) {
        // Used lengths only grow and the pieces of a line are equal, so the bars before the one
        // that took the previous piece cannot take this one.
        for (std::int32_t bar = d == 1 ? 1 : previous;; ++bar) {
            OutputBar* found = FindBar(bars, bar, ownKey, ancestors);
            if (!found) {
                OpenBar(bars, line, bar, piece, allowance, ownKey, ancestors);
                previous = bar;
                break;
            }
            // The comparison is exact, so a piece that overshoots the stock length by any rounding
            // amount goes to the next bar.
            if (found->used + piece <= found->row->yl_omad_diast) {
                PutIntoBar(*found, line, piece, allowance);
                previous = bar;
                break;
            }
        }
    }
}

} // namespace analysis
