#pragma once
// The analysis engine's globals, in one plain record that the analysis state holds: the
// position being processed and the last position of the work list, the note of a special
// construction, the object source's command text and the completed-run flag, the run's prepared
// catalogue queries and the bounds that end a run over cyclic catalogue data. The work list
// itself is the analysis state's (AnalysisState.h).
//
// Everything is reached through Engine(); ResetEngineState() gives a fresh record.
#include <cstdint>
#include <string>

#include "analysis/engine/AnalEvalItemFun.h"
#include "analysis/engine/EngineGuard.h"
#include "analysis/engine/EngineQueries.h"
#include "analysis/foundation/AnalyshCollection.h"

#include <map>
#include <memory>

namespace analysis {

struct EngineState {
    std::int32_t AnalCurrentIndex = 0; // position of the item being processed
    // The last position as the engine keeps it: raised before every append, lowered when an
    // item is dropped or removed; the run loop ends when AnalCurrentIndex reaches it.
    std::int32_t AnalItemCount = 0;
    std::string SpecialConstructionNote; // the note typed for a special construction
    std::string AnalyshCommand;          // the object source of the next analysis
    std::int16_t AnalysisCompleted = 0;  // -1 after a completed run of the solution source
    EngineQueries Queries;               // the catalogue queries of the run, prepared once
    EngineGuard Guard;                   // bounds of the run and why it was stopped
    BoundItemVariables ItemVariables;    // the formula variables of the item last evaluated
    // The column captions of the material lines made, each kept once and shared by its lines.
    std::map<ColumnCaptions, std::shared_ptr<const ColumnCaptions>> Captions;
};

// The state installed by the plug-in's root (analysis/plugin/AnalysisPlugin.h), or the
// library's own while none is (tests of the engine). It belongs to one tool call: the root makes
// it new at the start of every export, so AnalysisCompleted of an earlier run never reaches a
// later call.
EngineState& Engine();
// Installs a record (not owned); nullptr goes back to the library's own.
void InstallEngineState(EngineState* state);
void ResetEngineState();

// The work list of the analysis (the analysis state's AnalyshWorkList).
AnalyshCollection& AnalyshWorkList();

} // namespace analysis
