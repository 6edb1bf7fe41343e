#include "analysis/outputs/forms/VordReportViewer.h"

#include "platform/reports/ReportRenderer.h"

#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace analysis {

using morvi::PaintReport;
using morvi::ReportDocument;

VordReportViewer::VordReportViewer(const QString& name, const QString& caption,
                                   ReportDocument report, QWidget* owner)
    : QDialog(owner, Qt::Window), CRViewer1(new QPrintPreviewWidget(this)),
      Command1(new QPushButton(QStringLiteral("Εκτύπωση"), this)),
      Command2(new QPushButton(QStringLiteral("Κλείσιμο"), this)), report_(std::move(report)) {
    setObjectName(name);
    setWindowTitle(caption);
    setModal(true);
    setWindowState(Qt::WindowMaximized);
    CRViewer1->setObjectName(QStringLiteral("CRViewer1"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addStretch();
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(CRViewer1, 1);

    connect(CRViewer1, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { PaintReport(report_, *printer); });
    connect(Command1, &QPushButton::clicked, this, &VordReportViewer::Print);
    connect(Command2, &QPushButton::clicked, this, &QDialog::accept);
    CRViewer1->fitToWidth();
}

void VordReportViewer::Print() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PaintReport(report_, printer);
}

} // namespace analysis
