#include "UiService.h"

#include "QtUi.h"
#include "ScriptedUi.h"

#include <QApplication>
#include <memory>

namespace {

// The module's state: the service set by the caller and the two defaults, made when first used.
struct UiServiceState {
    UiService* current = nullptr;
    std::unique_ptr<QtUi> qtDefault;
    std::unique_ptr<ScriptedUi> scriptedDefault;
};

UiServiceState& State() {
    static UiServiceState state;
    return state;
}

} // namespace

UiService& Ui() {
    UiServiceState& state = State();
    if (state.current != nullptr)
        return *state.current;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        if (!state.qtDefault)
            state.qtDefault = std::make_unique<QtUi>();
        return *state.qtDefault;
    }
    if (!state.scriptedDefault)
        state.scriptedDefault = std::make_unique<ScriptedUi>();
    return *state.scriptedDefault;
}

void SetUi(UiService* service) {
    State().current = service;
}

void ResetUi() {
    UiServiceState& state = State();
    state.current = nullptr;
    state.scriptedDefault.reset();
}
