#include "VordDialogs.h"

#include "QtVordDialogs.h"
#include "ScriptedVordDialogs.h"
#include "platform/ui/ServiceSlot.h"

namespace {

// The module's state: the dialogs set by the caller and the two defaults.
ServiceSlot<VordDialogs, QtVordDialogs, ScriptedVordDialogs>& State() {
    static ServiceSlot<VordDialogs, QtVordDialogs, ScriptedVordDialogs> state;
    return state;
}

} // namespace

VordDialogs& VordDialogService() {
    return State().Get();
}

void SetVordDialogs(VordDialogs* dialogs) {
    State().Set(dialogs);
}

void ResetVordDialogs() {
    State().Reset();
}
