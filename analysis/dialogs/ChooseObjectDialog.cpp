#include "ChooseObjectDialog.h"

#include "ObjectCard.h"
#include "QtChooseObjectDialog.h"
#include "ScriptedChooseObjectDialog.h"
#include "platform/ui/ServiceSlot.h"

namespace {

// The module's state: the browser set by the caller and the two defaults.
using BrowserSlot =
    ServiceSlot<ChooseObjectDialog, QtChooseObjectDialog, ScriptedChooseObjectDialog>;

} // namespace

ChooseObjectDialog& ChooseObjectDialogs() {
    return BrowserSlot::Instance().Get();
}

void SetChooseObjectDialog(ChooseObjectDialog* dialog) {
    BrowserSlot::Instance().Set(dialog);
}

void ResetChooseObjectDialog() {
    BrowserSlot::Instance().Reset();
}

std::optional<Recordset> ChooseRegisterObject() {
    ChooseObjectAnswer answer = ChooseObjectDialogs().ChooseObject();
    if (answer.Tag == kChooseObjectCancel || !answer.retres || answer.retres->RecordCount() == 0)
        return std::nullopt;
    return answer.retres;
}
