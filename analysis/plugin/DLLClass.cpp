/*
 * Implements the ten operations the host calls. Most of them forward to the tool flow, the
 * analysis window or the host commands. KADSetData stores what the host hands over in the root's
 * HostInterfaceState and shows message boxes with the values. The object edit, load and delete
 * operations do nothing and answer 0.
 */
#include "analysis/plugin/DLLClass.h"

#include "analysis/engine/EngineState.h"
#include "analysis/foundation/AnalysisState.h"
#include "analysis/plugin/AnalysisToolFlow.h"
#include "analysis/plugin/HostInterfaceState.h"
#include "analysis/window/AnalysisWindowDialog.h"
#include "common/HostCommands.h"
#include "common/ToolDescription.h"
#include "platform/text/CodePage.h"
#include "platform/ui/UiService.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace analysis {

using morvi::MsgButtons;
using morvi::Ui;

namespace {

// The longest host text that KADSetData keeps.
constexpr std::size_t kHostTextLimit = 100;

void Box(const std::string& text) {
    Ui().MsgBox(text, MsgButtons::Ok, "");
}

// The NUL-ended text at the host's address, read no further than kHostTextLimit bytes.
std::string HostText(std::intptr_t address) {
    // A null address gives an empty text without reading.
    if (address == 0)
        return {};
    const char* text = reinterpret_cast<const char*>(address); // NOLINT(performance-no-int-to-ptr)
    // strnlen stops the read at 100 bytes, so a text with no NUL within that range is cut there;
    // the bytes are converted from code page 1253 to UTF-8.
    return morvi::Cp1253ToUtf8(std::string_view(text, strnlen(text, kHostTextLimit)));
}

} // namespace

std::int32_t DLLClass::KADGetToolDescription(std::intptr_t desc, std::int32_t cbDesc) {
    morvi::CopyToolDescription(kToolDescription, desc, cbDesc);
    return 0;
}

std::int32_t DLLClass::KADExecuteTool() {
    return RunAnalysisTool();
}

std::int32_t DLLClass::KADRequestData() {
    Box("KADRequestData");
    // Only the count is reset; the entries stay and are overwritten by the next datatype 0 calls.
    HostInterface().ParentClientXObjsCount = 0;
    return kRequestDataAnswer;
}

std::int32_t DLLClass::KADSetData(std::int32_t datatype, std::intptr_t dataval) {
    HostInterfaceState& host = HostInterface();
    // The decimal text of dataval goes into the boxes; for datatype 1 that is the address, and the
    // text read from it is shown afterwards.
    const std::string value = std::to_string(dataval);
    switch (datatype) {
    case 4:
        Box("ParentHWND=" + value);
        // The pointer-sized value is narrowed to 32 bits.
        host.ParentHWND = static_cast<std::int32_t>(dataval);
        Box("ParentHWND=" + value);
        break;
    case 1:
        Box("ParentClientFilename=" + value);
        host.ParentClientFilename = HostText(dataval);
        Box("ParentClientFilename=" + host.ParentClientFilename);
        break;
    case 2:
        Box("ParentClientSolution=" + value);
        host.ParentClientSolution = static_cast<std::int32_t>(dataval);
        Box("ParentClientSolution=" + value);
        break;
    case 0: {
        const auto count = static_cast<std::size_t>(host.ParentClientXObjsCount);
        // The vector grows to at least count + 1 and never shrinks: a count of 2 with 5 entries
        // keeps 5 and writes entry 2, while a count of 5 with 5 entries grows it to 6.
        host.ParentClientXObjs.resize(std::max(host.ParentClientXObjs.size(), count + 1));
        host.ParentClientXObjs[count] = static_cast<std::int32_t>(dataval);
        host.ParentClientXObjsCount += 1;
        Box("ParentClientXObjs=" + value);
        // "\r" splits the box's text into two lines: the new count and the id just stored.
        Box("ParentClientXObjs=" + std::to_string(host.ParentClientXObjsCount) +
            "\rParentClientXObjsPnt()=" + std::to_string(host.ParentClientXObjs[count]));
        break;
    }
    default:
        // An unknown datatype only shows a box and still answers 0.
        Box("error code type " + std::to_string(datatype));
        break;
    }
    return 0;
}

std::int32_t DLLClass::KADXObjEdit(std::intptr_t /*xobjid*/) {
    return 0;
}

std::int32_t DLLClass::KADXObjLoad(std::intptr_t /*xobjid*/) {
    return 0;
}

std::int32_t DLLClass::KADXObjDel(std::intptr_t /*xobjid*/) {
    return 0;
}

void DLLClass::KADSetCommandFunc(morvi::HostCommandFn func) {
    morvi::SetHostCommandFunc(func);
}

std::int32_t DLLClass::KADImportTimObjs(std::int16_t* /*src*/) {
    // The command is kept by Reset(), so it reaches the next analysis window.
    Engine().AnalyshCommand = "prndb.mdb";
    return 0;
}

float DLLClass::KADDoCalc() {
    Engine().AnalyshCommand = "prndb.mdb";
    // The window starts without a completed run; the total stays as it was last set (a run, a
    // stored analysis shown, or the analysis the tool last stored).
    Engine().AnalysisCompleted = 0;
    // On "OK" this answers AnalysisTotal, whether or not a run completed in this window; any other
    // tag answers kNoTotal.
    return RunAnalysisWindow() == "OK" ? Analysis().AnalysisTotal : kNoTotal;
}

} // namespace analysis
