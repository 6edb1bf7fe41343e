#include "VordDialogs.h"

#include "QtVordDialogs.h"
#include "ScriptedVordDialogs.h"

#include <QApplication>
#include <memory>

namespace {

// The module's state: the dialogs set by the caller and the two defaults, made when first used.
struct VordDialogsState {
    VordDialogs* current = nullptr;
    std::unique_ptr<QtVordDialogs> qtDefault;
    std::unique_ptr<ScriptedVordDialogs> scriptedDefault;
};

VordDialogsState& State() {
    static VordDialogsState state;
    return state;
}

} // namespace

VordDialogs& VordDialogService() {
    VordDialogsState& state = State();
    if (state.current != nullptr)
        return *state.current;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        if (!state.qtDefault)
            state.qtDefault = std::make_unique<QtVordDialogs>();
        return *state.qtDefault;
    }
    if (!state.scriptedDefault)
        state.scriptedDefault = std::make_unique<ScriptedVordDialogs>();
    return *state.scriptedDefault;
}

void SetVordDialogs(VordDialogs* dialogs) {
    State().current = dialogs;
}

void ResetVordDialogs() {
    VordDialogsState& state = State();
    state.current = nullptr;
    state.scriptedDefault.reset();
}
