/*
 * Keeps which OutputDialogs answers: one set with SetOutputDialogs wins and is not owned here;
 * otherwise a ScriptedOutputDialogs is made on first need and kept until ResetOutputDialogs
 * destroys it, so the next call gets a fresh one.
 */
#include "analysis/outputs/OutputDialogs.h"

#include "analysis/outputs/ScriptedOutputDialogs.h"

#include <memory>

namespace analysis {

namespace {

// The module's state: the dialogs put in place and the scripted default.
struct OutputDialogsSlot {
    OutputDialogs* current = nullptr;
    std::unique_ptr<ScriptedOutputDialogs> scripted;
};

OutputDialogsSlot& Slot() {
    static OutputDialogsSlot slot;
    return slot;
}

} // namespace

OutputDialogs& CurrentOutputDialogs() {
    OutputDialogsSlot& slot = Slot();
    if (slot.current != nullptr)
        return *slot.current;
    if (!slot.scripted)
        slot.scripted = std::make_unique<ScriptedOutputDialogs>();
    return *slot.scripted;
}

void SetOutputDialogs(OutputDialogs* dialogs) {
    Slot().current = dialogs;
}

void ResetOutputDialogs() {
    Slot().current = nullptr;
    Slot().scripted.reset();
}

} // namespace analysis
