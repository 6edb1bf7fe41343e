#include "analysis/engine/PrintListState.h"

namespace analysis {

PrintListGlobals& PrintList() {
    static PrintListGlobals state;
    return state;
}

void ResetPrintList() {
    PrintList() = PrintListGlobals{};
}

void NewOutputCollection() {
    PrintListGlobals& state = PrintList();
    state.AnalyshOutputCollection = AnalyshCollection{};
    state.OutputBars = OutputBarIndex{};
}

} // namespace analysis
