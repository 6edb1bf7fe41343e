#pragma once
// How the analysis window is shown: the Qt side shows the form Vord_ShowOneObjAnalysh modally
// (forms/QtAnalysisWindow.h), the scripted side plays a scripted session's clicks on the same
// state (ScriptedAnalysisWindow.h). The plug-in's root installs one; unless one is installed the
// scripted side answers.
#include <functional>
#include <string>
#include <utility>

#include "analysis/window/ShowOneObjAnalysh.h"

namespace analysis {

class AnalysisWindowDialog {
public:
    virtual ~AnalysisWindowDialog() = default;
    // Shows the loaded window modally until it hides itself; the window's Tag is then "OK",
    // "CANCEL", or empty when it was closed another way.
    virtual void Show(ShowOneObjAnalysh& window) = 0;

    // What the window's DoPrint opens: the output chooser, which the plug-in's root gives.
    void SetOutputChooser(std::function<void()> chooser) { outputChooser_ = std::move(chooser); }
    const std::function<void()>& OutputChooser() const { return outputChooser_; }

private:
    std::function<void()> outputChooser_;
};

AnalysisWindowDialog& WindowDialog();
// Puts a side in place (not owned; it must outlive its use); nullptr goes back to the default.
void SetWindowDialog(AnalysisWindowDialog* dialog);

// The caller's protocol: loads the window (with the installed side's output chooser), shows it,
// reads its Tag, unloads it. Answers the Tag.
std::string RunAnalysisWindow();

} // namespace analysis
