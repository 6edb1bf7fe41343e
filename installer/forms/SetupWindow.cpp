/*
 * Posting the run command, rather than running at once, lets the maximised window appear and paint
 * before RunInstall runs inside the event handler. The result is stored for Result(), and the
 * window closes itself afterwards.
 */
#include "installer/forms/SetupWindow.h"

#include "installer/GradientBackground.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>

namespace installer {

SetupWindow::SetupWindow(std::string sourceFolder, InstallServices services)
    : sourceFolder_(std::move(sourceFolder)), services_(services) {
    setObjectName("TX#010");
    setWindowTitle(QStringLiteral("Εγκατάσταση Εργαλείων"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(5, 5, 800, 600);
}

void SetupWindow::ShowAndStart() {
    showMaximized();
    QCoreApplication::postEvent(this, new QEvent(kRunInstallCommand));
}

bool SetupWindow::event(QEvent* event) {
    if (event->type() != kRunInstallCommand)
        return QWidget::event(event);
    result_ = RunInstall(sourceFolder_, services_);
    close();
    return true;
}

void SetupWindow::paintEvent(QPaintEvent* event) {
    const QRect area = event->rect();
    const int clientBottom = rect().bottom() + 1;
    QPainter painter(this);
    // Only the rows of the area to repaint are drawn, each in the one shade GradientBlue gives for
    // its row and the client height; every pixel is covered, as WA_OpaquePaintEvent requires.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        painter.setPen(QColor(0, 0, GradientBlue(y, clientBottom)));
        painter.drawLine(area.left(), y, area.right(), y);
    }
}

} // namespace installer
