#include "ChooseObjectDialog.h"

#include "ObjectCard.h"
#include "QtChooseObjectDialog.h"
#include "ScriptedChooseObjectDialog.h"
#include "platform/ui/ServiceSlot.h"

namespace {

// The module's state: the browser set by the caller and the two defaults.
ServiceSlot<ChooseObjectDialog, QtChooseObjectDialog, ScriptedChooseObjectDialog>& State() {
    static ServiceSlot<ChooseObjectDialog, QtChooseObjectDialog, ScriptedChooseObjectDialog> state;
    return state;
}

} // namespace

ChooseObjectDialog& ChooseObjectDialogs() {
    return State().Get();
}

void SetChooseObjectDialog(ChooseObjectDialog* dialog) {
    State().Set(dialog);
}

void ResetChooseObjectDialog() {
    State().Reset();
}

std::optional<Recordset> ChooseRegisterObject() {
    ChooseObjectAnswer answer = ChooseObjectDialogs().ChooseObject();
    if (answer.Tag == kChooseObjectCancel || !answer.retres || answer.retres->RecordCount() == 0)
        return std::nullopt;
    return answer.retres;
}
