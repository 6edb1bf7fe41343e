#include "analysis/dialogs/VordDialogs.h"

#include "analysis/dialogs/QtVordDialogs.h"
#include "analysis/dialogs/ScriptedVordDialogs.h"
#include "platform/ui/ServiceSlot.h"

namespace analysis {

using morvi::ServiceSlot;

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

} // namespace analysis
