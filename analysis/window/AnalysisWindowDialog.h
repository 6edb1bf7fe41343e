#pragma once
// How the analysis window is shown: the Qt side shows the form Vord_ShowOneObjAnalysh modally
// (forms/QtAnalysisWindow.h), the scripted side plays a scripted session's clicks on the same
// state (ScriptedAnalysisWindow.h). The plug-in's root installs one; unless one is installed the
// scripted side answers.
#include <string>

#include "analysis/window/ShowOneObjAnalysh.h"

namespace analysis {

class AnalysisWindowDialog {
public:
    virtual ~AnalysisWindowDialog() = default;
    // Shows the loaded window modally until it hides itself; the window's Tag is then "OK",
    // "CANCEL", or empty when it was closed another way.
    virtual void Show(ShowOneObjAnalysh& window) = 0;
};

AnalysisWindowDialog& WindowDialog();
// Puts a side in place (not owned; it must outlive its use); nullptr goes back to the default.
void SetWindowDialog(AnalysisWindowDialog* dialog);

// The caller's protocol: loads the window, shows it, reads its Tag, unloads it. Answers the Tag.
std::string RunAnalysisWindow();

} // namespace analysis
