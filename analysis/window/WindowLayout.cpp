/*
 * Computes the analysis window's control rectangles in twips from its inner size, keeping fixed
 * margins from the bottom and right edges.
 */
#include "analysis/window/WindowLayout.h"

#include <algorithm>

namespace analysis {

int ClampWindowSide(int twips) {
    return std::max(twips, kWindowMinimum);
}

WindowLayout LayOutWindow(int innerWidth, int innerHeight, int buttonWidth, int buttonHeight,
                          int labelWidth, int labelHeight) {
    WindowLayout layout;
    // For example, an inner height of 7185 with buttons 375 high puts the buttons' top at 7185 -
    // 120 - 375 = 6690. The trees are then 7185 - 420 - 375 - 240 = 6150 high.
    const int top = innerHeight - 120 - buttonHeight;
    layout.ok = {innerWidth - 360 - 2 * buttonWidth, top, buttonWidth, buttonHeight};
    layout.cancel = {innerWidth - 240 - buttonWidth, top, buttonWidth, buttonHeight};
    layout.label = {120, top, labelWidth, labelHeight};
    const int treeHeight = innerHeight - kTreeTop - buttonHeight - 240;
    layout.resultTree = {kPrintListWidth, kTreeTop, innerWidth - kPrintListWidth, treeHeight};
    layout.printListTree = {0, kTreeTop, kPrintListWidth, treeHeight};
    return layout;
}

} // namespace analysis
