/*
 * Lets the engine reach one EngineState through Engine(): the record installed by the caller, or a
 * function-local one while nothing is installed, which is also where installing nullptr returns.
 */
#include "analysis/engine/EngineState.h"

#include "analysis/foundation/AnalysisState.h"

namespace analysis {

namespace {

EngineState*& Installed() {
    static EngineState* installed = nullptr;
    return installed;
}

} // namespace

EngineState& Engine() {
    static EngineState own;
    return Installed() != nullptr ? *Installed() : own;
}

void InstallEngineState(EngineState* state) {
    Installed() = state;
}

void ResetEngineState() {
    // Resets whichever record is current at the time, either the installed one or the local one.
    Engine() = EngineState{};
}

AnalyshCollection& AnalyshWorkList() {
    return Analysis().AnalyshWorkList;
}

} // namespace analysis
