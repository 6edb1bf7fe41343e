#include "VordDialogs.h"

#include "QtVordDialogs.h"
#include "ScriptedVordDialogs.h"
#include "platform/ui/ServiceSlot.h"

namespace {

// The module's state: the dialogs set by the caller and the two defaults.
using VordDialogsSlot = ServiceSlot<VordDialogs, QtVordDialogs, ScriptedVordDialogs>;

} // namespace

VordDialogs& VordDialogService() {
    return VordDialogsSlot::Instance().Get();
}

void SetVordDialogs(VordDialogs* dialogs) {
    VordDialogsSlot::Instance().Set(dialogs);
}

void ResetVordDialogs() {
    VordDialogsSlot::Instance().Reset();
}
