#pragma once
// The report copy of a print list: AnalyshReportCollection, the rows of AnalyshOutputCollection
// in their order under their keys, from which the result tree, the print table and the stored
// total are made; and the rounding of its grouped material rows. The report copy shares the
// output rows it does not change; a row it changes is a copy, so the output rows stay as they
// are.
#include <cstdint>

namespace analysis {

// Makes AnalyshReportCollection new with every output row. In the edition "VELDA" the rows of
// print position 4 get colour 0; the output rows keep theirs.
void AnalCopyOutputForReport(std::int16_t printPosition);

// Changes the material rows of AnalyshReportCollection (the output rows keep theirs):
//  - grouping type 1: notes emptied unless KeepNotesSwitch is on;
//  - grouping type 2: the length in colfun1 rounded up to whole stock lengths becomes the
//    quantity (ceiling(ceiling(L / S) x S)), colfun1 and notes emptied. A row whose stock
//    length S is 0 or below is left as it is (there is nothing to round it to).
// Neither grouping nor show is looked at.
void AnalRoundOmadQuantities();

} // namespace analysis
