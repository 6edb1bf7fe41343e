/*
 * Picks the side that shows the analysis window and runs the window's load, show and unload
 * sequence through it. An installed dialog is used when one is set; otherwise a scripted side,
 * created on first use and kept for the program's lifetime, is used.
 */
#include "analysis/window/AnalysisWindowDialog.h"

#include "analysis/window/ScriptedAnalysisWindow.h"

namespace analysis {
namespace {

struct WindowDialogSlot {
    AnalysisWindowDialog* installed = nullptr;
    ScriptedAnalysisWindow scripted;
};

WindowDialogSlot& Slot() {
    static WindowDialogSlot slot;
    return slot;
}

} // namespace

AnalysisWindowDialog& WindowDialog() {
    WindowDialogSlot& slot = Slot();
    return slot.installed ? *slot.installed : slot.scripted;
}

void SetWindowDialog(AnalysisWindowDialog* dialog) {
    Slot().installed = dialog;
}

std::string RunAnalysisWindow() {
    ShowOneObjAnalysh window;
    // The chooser is taken from the side in use before Load, so the window's DoPrint opens that
    // side's chooser.
    window.SetOutputChooser(WindowDialog().OutputChooser());
    window.Load();
    WindowDialog().Show(window);
    std::string tag = window.Tag();
    window.Unload();
    return tag;
}

} // namespace analysis
