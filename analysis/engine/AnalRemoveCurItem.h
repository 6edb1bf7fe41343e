#pragma once
// Removal of the item being processed (a followed link, sub-structure or sub-structure item):
// what was appended below it moves up to its parent, every later item moves one position down,
// and the run loop's next step reaches the item that now stands at the removed position.
namespace analysis {

// With k = AnalCurrentIndex and n = AnalItemCount: every later item whose Parent is k takes
// item k's Parent, one whose Parent is above k is lowered by 1; item k is removed;
// AnalCurrentIndex := k - 1 and AnalItemCount := n - 1. Creator positions are not changed.
//
// Only the items appended while item k was processed can point at k or beyond it: every item is
// appended below the item then processed, which stands before it. So the walk goes back from
// the last item and ends at the first one that points before k.
void AnalRemoveCurItem();

} // namespace analysis
