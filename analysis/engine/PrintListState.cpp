/*
 * Lets the print lists reach one PrintListGlobals through PrintList(): the installed record, or a
 * function-local one while none is installed.
 */
#include "analysis/engine/PrintListState.h"

namespace analysis {

namespace {

PrintListGlobals*& Installed() {
    static PrintListGlobals* installed = nullptr;
    return installed;
}

} // namespace

PrintListGlobals& PrintList() {
    static PrintListGlobals own;
    return Installed() != nullptr ? *Installed() : own;
}

void InstallPrintList(PrintListGlobals* state) {
    Installed() = state;
}

void ResetPrintList() {
    PrintList() = PrintListGlobals{};
}

// The bar index is cleared too, because a new collection with the same row count, such as 0, would
// otherwise keep the previous pass's bars.
void NewOutputCollection() {
    PrintListGlobals& state = PrintList();
    state.AnalyshOutputCollection = AnalyshCollection{};
    state.OutputBars = OutputBarIndex{};
}

} // namespace analysis
