#include "analysis/foundation/AnalysisDialogs.h"

#include "analysis/foundation/QtAnalysisDialogs.h"
#include "analysis/foundation/ScriptedAnalysisDialogs.h"
#include "platform/ui/ServiceSlot.h"

namespace analysis {

using morvi::ServiceSlot;

namespace {

// The module's state: the dialogs set by the caller and the two defaults.
using DialogsSlot = ServiceSlot<AnalysisDialogs, QtAnalysisDialogs, ScriptedAnalysisDialogs>;

} // namespace

AnalysisDialogs& Dialogs() {
    return DialogsSlot::Instance().Get();
}

void SetDialogs(AnalysisDialogs* dialogs) {
    DialogsSlot::Instance().Set(dialogs);
}

void ResetDialogs() {
    DialogsSlot::Instance().Reset();
}

} // namespace analysis
