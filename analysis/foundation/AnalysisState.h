#pragma once
// Globals of the analysis that the stored-analysis format reads and writes: the work list, the
// total, the working host record of the tool run and the catalogue of the stored analysis last
// read. They belong to one tool call: the plug-in's root makes them new at the start of every
// export, so the work list and the total of an earlier run never reach a later call. They live
// in the foundation's state record (FoundationState.h).
#include <vector>

#include "analysis/foundation/AnalyshCollection.h"
#include "common/CatalogueInfo.h"
#include "common/HostObjRecord.h"

namespace analysis {

struct AnalysisState {
    AnalyshCollection AnalyshWorkList; // the work list; made new by every object source
    float AnalysisTotal = 0;           // total of the last completed run or stored analysis read
    morvi::HostObjRecord CurrentObjRecord; // the working record of the tool run
    morvi::CatalogueInfo BufferCatalogue;  // head of the stored analysis last read
    // The listed wardrobes whose unreadable heads have been told of for the coming or current
    // analysis run (ListedWardrobeHead.h).
    std::vector<morvi::HostObjRecord> WardrobesToldLeftOut;
};

AnalysisState& Analysis();
void ResetAnalysisState();

} // namespace analysis
