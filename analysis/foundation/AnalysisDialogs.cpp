#include "AnalysisDialogs.h"

#include "QtAnalysisDialogs.h"
#include "ScriptedAnalysisDialogs.h"

#include <QApplication>
#include <memory>

namespace {

// The module's state: the dialogs set by the caller and the two defaults, made when first used.
struct AnalysisDialogsState {
    AnalysisDialogs* current = nullptr;
    std::unique_ptr<QtAnalysisDialogs> qtDefault;
    std::unique_ptr<ScriptedAnalysisDialogs> scriptedDefault;
};

AnalysisDialogsState& State() {
    static AnalysisDialogsState state;
    return state;
}

} // namespace

AnalysisDialogs& Dialogs() {
    AnalysisDialogsState& state = State();
    if (state.current != nullptr)
        return *state.current;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        if (!state.qtDefault)
            state.qtDefault = std::make_unique<QtAnalysisDialogs>();
        return *state.qtDefault;
    }
    if (!state.scriptedDefault)
        state.scriptedDefault = std::make_unique<ScriptedAnalysisDialogs>();
    return *state.scriptedDefault;
}

void SetDialogs(AnalysisDialogs* dialogs) {
    State().current = dialogs;
}

void ResetDialogs() {
    AnalysisDialogsState& state = State();
    state.current = nullptr;
    state.scriptedDefault.reset();
}
