#pragma once
// The viewer window of a report: the report's pages in CRViewer1 (a print preview), with a
// button to print them (Command1, "Εκτύπωση") and one to close the window (Command2,
// "Κλείσιμο"). The window is named after its report (VordReport01 to VordReport04), carries the
// caption it is given and opens maximised, at the size of the screen's free area, at page 1.
#include <QDialog>

#include "platform/reports/ReportDocument.h"

class QPrintPreviewWidget;
class QPushButton;

namespace analysis {

class VordReportViewer : public QDialog {
    Q_OBJECT
public:
    VordReportViewer(const QString& name, const QString& caption, morvi::ReportDocument report,
                     QWidget* owner = nullptr);

    QPrintPreviewWidget* CRViewer1;
    QPushButton* Command1; // "Εκτύπωση"
    QPushButton* Command2; // "Κλείσιμο"

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Print();

    morvi::ReportDocument report_;
};

} // namespace analysis
