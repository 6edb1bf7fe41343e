#include "AnalysisDialogs.h"

#include "QtAnalysisDialogs.h"
#include "ScriptedAnalysisDialogs.h"
#include "platform/ui/ServiceSlot.h"

namespace {

// The module's state: the dialogs set by the caller and the two defaults.
ServiceSlot<AnalysisDialogs, QtAnalysisDialogs, ScriptedAnalysisDialogs>& State() {
    static ServiceSlot<AnalysisDialogs, QtAnalysisDialogs, ScriptedAnalysisDialogs> state;
    return state;
}

} // namespace

AnalysisDialogs& Dialogs() {
    return State().Get();
}

void SetDialogs(AnalysisDialogs* dialogs) {
    State().Set(dialogs);
}

void ResetDialogs() {
    State().Reset();
}
