/*
 * Shows one report in a maximised modal window and lets the user print it. The preview widget
 * paints its pages by passing report_ to PaintReport each time it asks for them. The print button
 * paints the same report onto a printer the user picks, and the close button accepts the dialog.
 * The constructor sizes, names and lays out the widgets, and showEvent then moves the preview to
 * its first page.
 */
#include "analysis/outputs/forms/VordReportViewer.h"

#include "platform/reports/ReportRenderer.h"

#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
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
    // The size of the screen's free area from the start (without a window manager nothing
    // maximises the window), so that the preview is first laid out at its final width.
    const QScreen* shown = owner != nullptr ? owner->screen() : screen();
    if (shown != nullptr)
        resize(shown->availableSize());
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
    // Stretch factor 1 gives the preview all the height that the button row leaves.
    layout->addWidget(CRViewer1, 1);

    // The preview emits paintRequested whenever it lays its pages out again, and each time the
    // whole report is painted anew onto the printer it passes.
    connect(CRViewer1, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { PaintReport(report_, *printer); });
    connect(Command1, &QPushButton::clicked, this, &VordReportViewer::Print);
    connect(Command2, &QPushButton::clicked, this, &QDialog::accept);
    CRViewer1->fitToWidth();
}

void VordReportViewer::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Once laid out, the preview opens at the first page.
    QTimer::singleShot(0, CRViewer1, [this] { CRViewer1->setCurrentPage(1); });
}

void VordReportViewer::Print() {
    // The report is painted only when the print dialog is accepted, so a cancel prints nothing.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PaintReport(report_, printer);
}

} // namespace analysis
