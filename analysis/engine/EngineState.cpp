#include "analysis/engine/EngineState.h"

#include "analysis/foundation/AnalysisState.h"

namespace analysis {

EngineState& Engine() {
    static EngineState state;
    return state;
}

void ResetEngineState() {
    Engine() = EngineState{};
}

AnalyshCollection& AnalyshWorkList() {
    return Analysis().AnalyshWorkList;
}

} // namespace analysis
