/*
 * Checks the active modal widget every 500 ms from a timer owned by qApp, and remembers in a Watch
 * which widget that was and when it was first seen. A widget that is still the active modal after
 * `patience` is reported and rejected or closed. The Watch is freed when the timer is destroyed.
 */
#include "tests/support/ModalWatchdog.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr int kLookEveryMs = 500;

struct Watch {
    QPointer<QWidget> window;
    QElapsedTimer shown;
};

void CloseUnanswered(QWidget* window) {
    ADD_FAILURE() << "A modal window was shown and nobody answered it: \""
                  << window->windowTitle().toStdString() << "\" ("
                  << window->metaObject()->className() << ", " << window->objectName().toStdString()
                  << "); the test closed it.";
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

} // namespace

QObject* InstallModalWatchdog(std::chrono::milliseconds patience) {
    auto* timer = new QTimer(qApp);
    auto* watch = new Watch;
    QObject::connect(timer, &QObject::destroyed, [watch] { delete watch; });
    QObject::connect(timer, &QTimer::timeout, [watch, patience] {
        QWidget* modal = QApplication::activeModalWidget();
        // A new modal widget, or none, only restarts the clock. With 60 s patience, a window is
        // closed at the first tick between 60 and 60.5 s after it was first seen.
        if (modal != watch->window) {
            watch->window = modal;
            watch->shown.start();
            return;
        }
        if (modal != nullptr && watch->shown.elapsed() >= patience.count()) {
            // Clearing the stored window makes the next tick treat whatever is modal then as new.
            watch->window = nullptr;
            CloseUnanswered(modal);
        }
    });
    timer->start(kLookEveryMs);
    return timer;
}
