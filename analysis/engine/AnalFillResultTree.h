#pragma once
// The result tree and the print table of a print list. After the output pass of the position
// (AnalBuildPrnOutput), the rows are copied for the report and rounded (AnalCopyOutputForReport,
// AnalRoundOmadQuantities), shown as a tree under a root keyed "root" and written to prn1 of the
// print database, and the price with profit of every shown material row is added to
// PartialTotal (which the caller zeroes before).
//
// A row key is split at its first "root": the text before it is the row's own key, the rest
// the key of its parent node; the row's node is keyed by the parent's key followed by its own.
// Object rows show "level2bmp", material rows and notes "level0bmp"; a material node carries its
// design object's position as its tag. Notes get a node but no prn1 row; material rows whose
// show is false get neither.
#include <cstdint>
#include <string>

#include "analysis/engine/ResultTreeModel.h"

namespace analysis {

inline constexpr const char* kResultTreeTitle = "ΑΝΑΛΥΣΗ ΑΝΤΙΚΕΙΜΕΝΟΥ";

// Fills the tree and prn1 for the print position; answers whether prn1 now holds the list.
//  - A row whose parent node does not exist goes under the root; one message says so.
//  - A print database that cannot be opened: one message, an empty tree, prn1 untouched.
//  - prn1 is written in one transaction: when that fails, one message, the tree stays and the
//    table is as it was.
bool AnalFillResultTree(ResultTreeModel& tree, std::int16_t printPosition,
                        const std::string& title);

} // namespace analysis
