/*
 * Reaches the analysis globals inside the foundation's state record and resets them to their
 * defaults.
 */
#include "analysis/foundation/AnalysisState.h"

#include "analysis/foundation/FoundationState.h"

namespace analysis {

AnalysisState& Analysis() {
    return Foundation().analysis;
}

void ResetAnalysisState() {
    Analysis() = AnalysisState{};
}

} // namespace analysis
