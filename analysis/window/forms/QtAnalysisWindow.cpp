/*
 * Shows the analysis window's Qt form modally over the dialogs' owner; exec returns once the form
 * calls done.
 */
#include "analysis/window/forms/QtAnalysisWindow.h"

#include "analysis/window/forms/Vord_ShowOneObjAnalysh.h"
#include "platform/ui/qt/QtUi.h"

namespace analysis {

using morvi::DialogOwner;

void QtAnalysisWindow::Show(analysis::ShowOneObjAnalysh& window) {
    Vord_ShowOneObjAnalysh form(window, DialogOwner());
    form.exec();
}

} // namespace analysis
