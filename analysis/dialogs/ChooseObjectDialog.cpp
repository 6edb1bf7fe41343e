#include "analysis/dialogs/ChooseObjectDialog.h"

#include "analysis/dialogs/ObjectCard.h"
#include "analysis/dialogs/QtChooseObjectDialog.h"
#include "analysis/dialogs/ScriptedChooseObjectDialog.h"
#include "platform/ui/ServiceSlot.h"

namespace analysis {

using morvi::Recordset;
using morvi::ServiceSlot;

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

} // namespace analysis
