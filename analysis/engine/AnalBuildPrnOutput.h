#pragma once
// The output pass of a print list: the work items shown at a print position become the rows of
// AnalyshOutputCollection, equal items merged into one row, and linear materials bought in stock
// lengths cut into stock bars piece by piece, first fit.
//
// Print positions: 1 to 50 the catalogue's print lists, 51 the full analysis, 52 the materials,
// 53 the materials per object.
//
// A row key is the item's own key (AnalyshOutputKey.h), "root", then the own keys of its shown
// ancestors, topmost first; a bar row's key is the own key, "V", the bar number, "root" and the
// same ancestors. Numbers read from texts (colfun1, TimhFun) are read with "," as "."; numbers
// written into texts are the system's number texts of doubles.
#include <cstdint>
#include <string>

namespace analysis {

// Calling order: NewOutputCollection(), then AnalBuildPrnOutput(position, 1), then read
// PrintList().AnalyshOutputCollection.
//
// Visits the work items from `start` to the count taken at the beginning. An item of quantity 0
// is passed over and keeps its show, except a note. Design objects, catalogue objects and
// material lines are shown when their print flags hold "1" at the position (a position beyond
// the flags counts as "0"); links, sub-structures and their items are hidden; notes are shown
// everywhere, the note of a special construction too, although its quantity is 0 (its own show
// is then left as it was: the stored analysis holds it). Every shown item goes to
// AnalAddOutputItem, and the status line reads
// "Π - Επεξεργάστηκαν i από n". An item of any other kind: the message "error type rec", and
// the pass goes on.
void AnalBuildPrnOutput(std::int16_t printPosition, std::int32_t start);

// Adds or merges the row of the shown item at the 1-based position:
//  - design and catalogue objects: a new row, or quantity and cost added to the row of that key;
//  - notes: a new row, shown (no two notes share a key); nothing is added to any quantity or
//    cost;
//  - material lines, grouping not allowed: a new row, or quantity and cost added;
//  - material lines, grouping allowed, no stock length: grouping types 1 and 2 sum their total
//    length into colfun1 with quantity 1 and add the cost; any other grouping type adds quantity
//    and cost and keeps the first line's length;
//  - material lines, grouping allowed, with a stock length: packed (PackOutputPieces).
void AnalAddOutputItem(std::int32_t position, std::int16_t printPosition);

// The own keys of the item's shown ancestors, topmost first (empty when none is shown).
std::string AnalAncestorPart(std::int32_t position, std::int16_t printPosition);

} // namespace analysis
