#include "AnalysisState.h"

AnalysisState& Analysis() {
    static AnalysisState state;
    return state;
}

void ResetAnalysisState() {
    Analysis() = AnalysisState{};
}
