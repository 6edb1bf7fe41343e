#include "QtAnalysisWindow.h"

#include "Vord_ShowOneObjAnalysh.h"
#include "platform/ui/QtUi.h"

void QtAnalysisWindow::Show(analysis::ShowOneObjAnalysh& window) {
    Vord_ShowOneObjAnalysh form(window, DialogOwner());
    form.exec();
}
