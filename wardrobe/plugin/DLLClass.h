#pragma once
// The wardrobe plug-in's interface class: the nine operations the host calls, in slot order.
// The class holds no state; what the operations keep lives in the root's state (DLLMain.h and
// the designer's state). The exported C functions (export/TALVO25Driver.cpp) make one for every
// call, after the library's start, and let nothing escape it.
//
// Arguments that carry an address (a text buffer, a record) are pointer-sized; the host-command
// function is a plain function address.
#include <cstdint>

#include "platform/bridge/HostCommandCall.h"

namespace wardrobe {

// The tool's name in the host's menu.
inline constexpr const char* kToolDescription = "ZOR - Brimo 25mm";
// What KADRequestData answers.
inline constexpr std::int32_t kRequestDataAnswer = 5;
// What KADXObjExport2Vord answers when the wardrobe was exported, and when it was not.
inline constexpr std::int32_t kExportDone = -1;
inline constexpr std::int32_t kExportFailed = 0;

class DLLClass {
public:
    // Writes the tool's name into the host's buffer (common/ToolDescription.h); answers 1.
    std::int32_t KADGetToolDescription(std::intptr_t desc, std::int32_t cbDesc);
    // A new wardrobe: the host's window (command 4) and acceptance (command 6), then
    // XObjCreateNew with the host's window disabled; it is enabled and focused again on every
    // way out. 0 when a wardrobe was added, 1 when not.
    std::int32_t KADExecuteTool();
    // Answers 5.
    std::int32_t KADRequestData();
    // datatype 4: the host's window; 5: the address of the host's record; others are ignored.
    // Answers 0.
    std::int32_t KADSetData(std::int32_t datatype, std::intptr_t dataval);
    // Edits the wardrobe of the record at xobjid; answers 1.
    std::int32_t KADXObjEdit(std::intptr_t xobjid);
    // Reloads the wardrobe of the record at xobjid (its nodes, the record written back);
    // answers 0.
    std::int32_t KADXObjLoad(std::intptr_t xobjid);
    // Shows "KADXObjDel " and the address (a box the ui answers); keeps and frees nothing.
    // Answers 0.
    std::int32_t KADXObjDel(std::intptr_t xobjid);
    // Keeps the host's command function.
    void KADSetCommandFunc(morvi::HostCommandFn func);
    // Writes the wardrobe of the record at xobjid into TimObjs (emptied first when clearfl is not
    // 0): -1 when it was written, 0 when not.
    std::int32_t KADXObjExport2Vord(std::intptr_t xobjid, std::int16_t clearfl);
};

} // namespace wardrobe
