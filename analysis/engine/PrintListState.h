#pragma once
// Globals of the print lists: the grouped rows of the print position being prepared, their
// rounded copy for the result tree, the print table and the stored total, the total of the print
// list last shown, and the two switches that the analysis window turns on when it loads.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/foundation/AnalyshCollection.h"

namespace analysis {

// One stock bar of a packed material, as the output pass knows it: the bar's row and the used
// length its colfun1 reads as.
struct OutputBar {
    std::shared_ptr<AnalyshClass> row;
    double used = 0;
};

// The bars of every packed material of the output pass, by the material's item key and shown
// ancestors (bar n at index n - 1), so that a piece finds its bar without building the keys of
// the bars before it. It describes AnalyshOutputCollection as it stood with rowsSeen rows; a
// collection with another count is a new one, and the index starts again.
struct OutputBarIndex {
    std::int32_t rowsSeen = 0;
    std::unordered_map<std::string, std::vector<OutputBar>> groups;
};

struct PrintListGlobals {
    // The rows of one print position (AnalBuildPrnOutput); made new before every pass.
    AnalyshCollection AnalyshOutputCollection;
    // The rounded copy of those rows (AnalCopyOutputForReport, AnalRoundOmadQuantities).
    AnalyshCollection AnalyshReportCollection;
    // The total with profit of the material rows of the print list last shown.
    float PartialTotal = 0;
    // Material captions show their price with profit (255 on, 0 off).
    std::uint8_t PriceColumnSwitch = 0;
    // Rows of grouping type 1 keep their notes (255 on, 0 off).
    std::uint8_t KeepNotesSwitch = 0;
    OutputBarIndex OutputBars;
};

// The state installed by the plug-in's root (analysis/plugin/AnalysisPlugin.h), or the
// library's own while none is (tests of the engine). It belongs to one tool call; the analysis
// window turns the two switches on whenever it loads.
PrintListGlobals& PrintList();
// Installs a record (not owned); nullptr goes back to the library's own.
void InstallPrintList(PrintListGlobals* state);
void ResetPrintList();

// Makes AnalyshOutputCollection new and empty, as every caller does before an output pass.
void NewOutputCollection();

} // namespace analysis
