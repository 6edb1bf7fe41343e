#pragma once
// Globals of the analysis that the stored-analysis format reads and writes: the work list, the
// total, the working host record of the tool run and the catalogue of the stored analysis last
// read. They keep their values for the life of the library until something replaces them.
#include "analysis/foundation/AnalyshCollection.h"
#include "common/CatalogueInfo.h"
#include "common/HostObjRecord.h"

namespace analysis {

struct AnalysisState {
    AnalyshCollection AnalyshWorkList; // the work list; made new by every object source
    float AnalysisTotal = 0;           // total of the last completed run or stored analysis read
    morvi::HostObjRecord CurrentObjRecord;    // the working record of the tool run
    morvi::CatalogueInfo BufferCatalogue;     // head of the stored analysis last read
};

AnalysisState& Analysis();
void ResetAnalysisState();

} // namespace analysis
