#include "analysis/foundation/AnalysisState.h"

namespace analysis {

AnalysisState& Analysis() {
    static AnalysisState state;
    return state;
}

void ResetAnalysisState() {
    Analysis() = AnalysisState{};
}

} // namespace analysis
