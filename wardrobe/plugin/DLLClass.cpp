/*
 * Implements the plug-in entry points the host calls: the tool description, running the tool,
 * receiving host data, and editing, loading, deleting and exporting a saved object. Running the
 * tool first checks whether the current object record is accepted and stores the host window. It
 * then keeps that window disabled for the whole creation through a scope guard.
 */
#include "wardrobe/plugin/DLLClass.h"

#include <string>

#include "common/HostCommands.h"
#include "common/PlugInAcceptance.h"
#include "common/ToolDescription.h"
#include "platform/session/WindowHandles.h"
#include "platform/ui/UiService.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/plugin/DLLMain.h"
#include "wardrobe/plugin/XObjCreateNew.h"
#include "wardrobe/plugin/XObjExport2Vord.h"
#include "wardrobe/plugin/XObjImport.h"

namespace wardrobe {

namespace {

constexpr std::int32_t kHostWindowData = 4;
constexpr std::int32_t kHostRecordData = 5;

// The host's window is disabled while the tool's dialogs are up, and enabled and given the
// focus again however the tool ends.
class DisabledHostWindow {
public:
    explicit DisabledHostWindow(std::int32_t window) : window_(window) {
        morvi::EnableWindow(window_, false);
    }
    // Runs when KADExecuteTool returns and while an exception from XObjCreateNew unwinds, so the
    // host window is enabled and focused again either way.
    ~DisabledHostWindow() {
        morvi::EnableWindow(window_, true);
        morvi::SetFocusWindow(window_);
    }
    DisabledHostWindow(const DisabledHostWindow&) = delete;
    DisabledHostWindow& operator=(const DisabledHostWindow&) = delete;

private:
    std::int32_t window_;
};

} // namespace

std::int32_t DLLClass::KADGetToolDescription(std::intptr_t desc, std::int32_t cbDesc) {
    morvi::CopyToolDescription(kToolDescription, desc, cbDesc);
    return 1;
}

std::int32_t DLLClass::KADExecuteTool() {
    const morvi::PlugInAcceptance acceptance =
        morvi::AcceptPlugIn(CurrentObjRecord(), morvi::HostObjRecord::kKindWardrobe);
    // The parent window is stored even when the tool is refused.
    InterfaceState().ParentHWND = acceptance.ParentHWND;
    if (!acceptance.accepted)
        return morvi::kToolRunRefused;
    // Created only after acceptance, so a refused run leaves the host window enabled.
    const DisabledHostWindow window(InterfaceState().ParentHWND);
    return XObjCreateNew();
}

std::int32_t DLLClass::KADRequestData() {
    return kRequestDataAnswer;
}

std::int32_t DLLClass::KADSetData(std::int32_t datatype, std::intptr_t dataval) {
    // Datatype 4 carries the host window handle, and datatype 5 the host record address, stored as
    // its decimal text. Any other datatype is ignored and still answers 0.
    if (datatype == kHostWindowData)
        InterfaceState().ParentHWND = static_cast<std::int32_t>(dataval);
    else if (datatype == kHostRecordData)
        InterfaceState().HostRecordAddr = std::to_string(dataval);
    return 0;
}

std::int32_t DLLClass::KADXObjEdit(std::intptr_t xobjid) {
    return XObjImport(xobjid, ImportMode::Edit);
}

std::int32_t DLLClass::KADXObjLoad(std::intptr_t xobjid) {
    return XObjImport(xobjid, ImportMode::Load);
}

std::int32_t DLLClass::KADXObjDel(std::intptr_t xobjid) {
    morvi::Ui().MsgBox("KADXObjDel " + std::to_string(xobjid), morvi::MsgButtons::Ok, "");
    return 0;
}

void DLLClass::KADSetCommandFunc(morvi::HostCommandFn func) {
    morvi::SetHostCommandFunc(func);
}

std::int32_t DLLClass::KADXObjExport2Vord(std::intptr_t xobjid, std::int16_t clearfl) {
    // The export's true or false result becomes kExportDone or kExportFailed.
    return XObjExport2Vord(xobjid, clearfl) ? kExportDone : kExportFailed;
}

} // namespace wardrobe
