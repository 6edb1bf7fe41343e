/*
 * Keeps one installable pointer to the register browser and falls back to a static scripted
 * browser while none is installed. ChooseRegisterObject turns the browser's answer into the rows
 * of the chosen object.
 */
#include "analysis/dialogs/ChooseObjectDialog.h"

#include "analysis/dialogs/ObjectCard.h"
#include "analysis/dialogs/ScriptedChooseObjectDialog.h"

namespace analysis {

using morvi::Recordset;

namespace {

// The module's state: the browser installed in this library.
ChooseObjectDialog*& Installed() {
    static ChooseObjectDialog* installed = nullptr;
    return installed;
}

} // namespace

ChooseObjectDialog& ChooseObjectDialogs() {
    static ScriptedChooseObjectDialog scripted;
    // The fallback is built on the first call and lives until exit, so the returned reference
    // stays valid.
    return Installed() != nullptr ? *Installed() : scripted;
}

void SetChooseObjectDialog(ChooseObjectDialog* dialog) {
    Installed() = dialog;
}

void ResetChooseObjectDialog() {
    Installed() = nullptr;
}

std::optional<Recordset> ChooseRegisterObject() {
    ChooseObjectAnswer answer = ChooseObjectDialogs().ChooseObject();
    // A missing or empty recordset counts as a cancel even when the tag is OK.
    if (answer.Tag == kChooseObjectCancel || !answer.retres || answer.retres->RecordCount() == 0)
        return std::nullopt;
    return answer.retres;
}

} // namespace analysis
