#pragma once
// The analysis plug-in's interface class: the ten operations that the host calls, in slot order.
// The class holds no state; what the operations keep lives in the root's state
// (AnalysisPlugin.h). The exported C functions (export/VordLibDriver.cpp) make one for every
// call and let nothing escape it.
//
// Arguments that carry an address (a text buffer, a record) are pointer-sized; the host-command
// function is a plain function address.
#include <cstdint>

#include "platform/bridge/HostCommandCall.h"

namespace analysis {

// The tool's name in the host's menu.
inline constexpr const char* kToolDescription = "Ανάλυση Υλικών";
// What KADRequestData answers.
inline constexpr std::int32_t kRequestDataAnswer = 7;
// What KADDoCalc answers when no total comes back.
inline constexpr float kNoTotal = -999999.0F;

class DLLClass {
public:
    // Writes the tool's name into the host's buffer `desc` of `cbDesc` bytes: the 32-byte field
    // (name, NUL, blanks) when cbDesc is above 32, else its first cbDesc - 1 characters and a
    // NUL. A size below 1 writes nothing. Answers 0.
    std::int32_t KADGetToolDescription(std::intptr_t desc, std::int32_t cbDesc);
    // The analysis tool (AnalysisToolFlow.h): 0 or 1.
    std::int32_t KADExecuteTool();
    // Shows "KADRequestData", empties the list of object ids; answers 7.
    std::int32_t KADRequestData();
    // Stores host data by datatype (4 window, 1 solution database, 2 solution number, 0 an
    // object id) with the boxes that show it; answers 0.
    std::int32_t KADSetData(std::int32_t datatype, std::intptr_t dataval);
    // Nothing to do for an analysis object; each answers 0.
    std::int32_t KADXObjEdit(std::intptr_t xobjid);
    std::int32_t KADXObjLoad(std::intptr_t xobjid);
    std::int32_t KADXObjDel(std::intptr_t xobjid);
    // Keeps the host's command function.
    void KADSetCommandFunc(morvi::HostCommandFn func);
    // Makes the next analysis window read the print database; `src` is left alone. Answers 0.
    std::int32_t KADImportTimObjs(std::int16_t* src);
    // Shows the analysis window over the print database. Left with OK: the total of the run
    // made in it (0 when none ran); else -999999.
    float KADDoCalc();
};

} // namespace analysis
