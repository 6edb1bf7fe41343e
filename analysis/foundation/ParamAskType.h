#pragma once

namespace analysis {

// The ask type of a formula variable (FunVarAttr::VType): when the variable's value is asked
// of the user. A structure parameter starts with the type its catalogue gives (DPAR_ASK);
// an answer turns 3 into 31 and 4 into 41.
enum ParamAskType : int {
    kAskNever = 0,          // never asked; also every variable bound by the engine
    kAskWhileEmpty = 1,     // asked while the value is empty; the answer is used once
    kAskEveryTime = 2,      // asked at every occurrence; the answer becomes the value
    kAskOncePerRun = 3,     // asked once per analysis run
    kAskOnceStored = 4,     // asked once, or never when an answer is stored for the catalogue
    kAskEveryTimeOnce = 21, // asked at every occurrence; the answer is not kept
    kAnsweredThisRun = 31,  // a type 3 answered in this run
    kAnsweredStored = 41,   // a type 4 answered in this run or stored, or an unknown name reported
};

} // namespace analysis
