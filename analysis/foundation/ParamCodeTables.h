#pragma once
// The kinds of the catalogue's parameter lists (TIMPARAM.TPAR_TYPE) and the captions of the ask
// types of structure parameters. A kind's index is the first argument of GetParamText and the
// index into ParamLists.
#include <array>
#include <string>

namespace analysis {

inline constexpr int kParamKindCount = 18;
inline constexpr int kParamAskTypeCount = 5; // ask types 1 to 4; entry 0 stays empty

// Kinds by index, as the catalogue readers name them.
enum ParamKind : int {
    kParamCA = 0,  // category
    kParamSC = 1,  // subcategory
    kParamGR = 2,  // group A
    kParamSG = 3,  // group B
    kParamAS = 4,  // group C
    kParamSA = 5,  // group D
    kParamMD = 6,  // model
    kParamCT = 7,  // type
    kParamCL = 8,  // colour
    kParamPC = 9,  // price category
    kParamST = 10, // production set
    kParamTK = 11, // costing method
    kParamYT = 12, // mounting height
    kParamAP = 13, // door opening
    kParamEA = 14, // chosen door opening (handle names)
    kParamOT = 15, // grouping type
    kParamKP = 16, // material costing method
    kParamEK = 17, // print lists
};

struct ParamCodeTablesData {
    std::array<std::string, kParamKindCount> codes;    // "CA", "SC", ...
    std::array<std::string, kParamKindCount> captions; // "Κατηγορία", ...
    std::array<std::string, kParamAskTypeCount> askTypeCaptions;
};

// The three tables as InitParamTables last filled them (empty before the first call).
const ParamCodeTablesData& ParamCodeTables();

// Fills the three tables. Called by every load of the analysis window, before OpenCatalogueDb.
void InitParamTables();

// Empties the tables again (tests).
void ResetParamTables();

} // namespace analysis
