#include "ChooseObjectDialog.h"

#include "ObjectCard.h"
#include "QtChooseObjectDialog.h"
#include "ScriptedChooseObjectDialog.h"

#include <QApplication>
#include <memory>

namespace {

// The module's state: the browser set by the caller and the two defaults, made when first used.
struct ChooseObjectDialogState {
    ChooseObjectDialog* current = nullptr;
    std::unique_ptr<QtChooseObjectDialog> qtDefault;
    std::unique_ptr<ScriptedChooseObjectDialog> scriptedDefault;
};

ChooseObjectDialogState& State() {
    static ChooseObjectDialogState state;
    return state;
}

} // namespace

ChooseObjectDialog& ChooseObjectDialogs() {
    ChooseObjectDialogState& state = State();
    if (state.current != nullptr)
        return *state.current;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        if (!state.qtDefault)
            state.qtDefault = std::make_unique<QtChooseObjectDialog>();
        return *state.qtDefault;
    }
    if (!state.scriptedDefault)
        state.scriptedDefault = std::make_unique<ScriptedChooseObjectDialog>();
    return *state.scriptedDefault;
}

void SetChooseObjectDialog(ChooseObjectDialog* dialog) {
    State().current = dialog;
}

void ResetChooseObjectDialog() {
    ChooseObjectDialogState& state = State();
    state.current = nullptr;
    state.scriptedDefault.reset();
}

std::optional<Recordset> ChooseRegisterObject() {
    ChooseObjectAnswer answer = ChooseObjectDialogs().ChooseObject();
    if (answer.Tag == kChooseObjectCancel || !answer.retres || answer.retres->RecordCount() == 0)
        return std::nullopt;
    return answer.retres;
}
