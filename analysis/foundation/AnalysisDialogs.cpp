#include "analysis/foundation/AnalysisDialogs.h"

#include "analysis/foundation/ScriptedAnalysisDialogs.h"

namespace analysis {

namespace {

// The module's state: the dialogs installed in this library.
AnalysisDialogs*& Installed() {
    static AnalysisDialogs* installed = nullptr;
    return installed;
}

} // namespace

AnalysisDialogs& Dialogs() {
    static ScriptedAnalysisDialogs scripted;
    return Installed() != nullptr ? *Installed() : scripted;
}

void SetDialogs(AnalysisDialogs* dialogs) {
    Installed() = dialogs;
}

void ResetDialogs() {
    Installed() = nullptr;
}

} // namespace analysis
