#include "analysis/dialogs/VordDialogs.h"

#include "analysis/dialogs/ScriptedVordDialogs.h"

namespace analysis {

namespace {

// The module's state: the dialogs installed in this library.
VordDialogs*& Installed() {
    static VordDialogs* installed = nullptr;
    return installed;
}

} // namespace

VordDialogs& VordDialogService() {
    static ScriptedVordDialogs scripted;
    return Installed() != nullptr ? *Installed() : scripted;
}

void SetVordDialogs(VordDialogs* dialogs) {
    Installed() = dialogs;
}

void ResetVordDialogs() {
    Installed() = nullptr;
}

} // namespace analysis
