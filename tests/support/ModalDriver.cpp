/*
 * Answers modal widgets from a 10 ms timer that runs inside each widget's own exec() loop. Steps
 * wait in a deque, and adding the first step to an empty queue starts the clock and the timer. A
 * step runs only on a visible active modal widget that matches it and is not the widget that was
 * open when the step began. A step that waits past the timeout fails the test and closes the modal
 * widgets. Steps left in the queue fail the test when the driver is destroyed.
 */
#include "tests/support/ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kPollMs = 10;

qint64 NowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

void CloseModal(QWidget* widget) {
    if (auto* dialog = qobject_cast<QDialog*>(widget))
        dialog->reject();
    else
        widget->close();
}

} // namespace

// The timer is built here but only started by StartStep. The lambda captures this, which holds
// because timer_ is owned by the driver and dies with it.
ModalDriver::ModalDriver(int timeoutMs) : timeoutMs_(timeoutMs), timer_(new QTimer) {
    timer_->setInterval(kPollMs);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { Poll(); });
}

// Stopping first keeps Poll from running during destruction. Each step still queued reports one
// failure, and GiveUp empties the queue so its step is not reported twice.
ModalDriver::~ModalDriver() {
    timer_->stop();
    for (const Step& step : steps_)
        ADD_FAILURE() << "the modal widget " << step.description << " never showed";
}

ModalDriver& ModalDriver::NextNamed(const QString& objectName, Action action) {
    return NextMatching([objectName](QWidget* w) { return w->objectName() == objectName; },
                        std::move(action), objectName.toStdString());
}

// Only a step added to an empty queue starts at once. Later steps are started by Poll when the
// ones before them are done.
ModalDriver& ModalDriver::NextMatching(Match match, Action action, const std::string& description) {
    steps_.push_back(Step{std::move(match), std::move(action), description});
    if (steps_.size() == 1)
        StartStep();
    return *this;
}

// The widget that is modal now is noted so that the dialog whose action armed the next step is
// never taken for the widget that step awaits.
void ModalDriver::StartStep() {
    stepStartMs_ = NowMs();
    alreadyOpen_ = QApplication::activeModalWidget();
    timer_->start();
}

void ModalDriver::Poll() {
    if (steps_.empty()) {
        timer_->stop();
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != alreadyOpen_ && modal->isVisible() &&
        steps_.front().match(modal)) {
        Step step = std::move(steps_.front());
        steps_.pop_front();
        // The next step waits for a widget other than this one; the timer keeps running so
        // that a modal widget opened by the action itself is answered too.
        if (steps_.empty())
            timer_->stop();
        else
            StartStep();
        // The step is moved out of the deque and the queue is advanced before the action runs. If
        // the action calls exec(), Poll runs again inside that loop and may pop further steps.
        step.action(modal);
        return;
    }
    // The timeout counts from this step's StartStep. With the default 10000 ms, a step started at
    // t=0 gives up at the first poll after t=10000.
    if (NowMs() - stepStartMs_ > timeoutMs_)
        GiveUp();
}

void ModalDriver::GiveUp() {
    ADD_FAILURE() << "the modal widget " << steps_.front().description << " did not show within "
                  << timeoutMs_ << " ms";
    steps_.clear();
    timer_->stop();
    // Close every open modal widget so that the exec() calls return.
    for (int guard = 0; guard < 100; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            break;
        CloseModal(modal);
    }
}

// A match by object name wins over a match by text, and the first button found is returned. For
// example, "&Yes" matches "Yes".
QAbstractButton* ModalDriver::FindButton(QWidget* widget, const QString& nameOrText) {
    const QList<QAbstractButton*> buttons = widget->findChildren<QAbstractButton*>();
    auto found = std::find_if(buttons.begin(), buttons.end(), [&](QAbstractButton* button) {
        return button->objectName() == nameOrText;
    });
    if (found == buttons.end()) {
        found = std::find_if(buttons.begin(), buttons.end(), [&](QAbstractButton* button) {
            return button->text().remove(QLatin1Char('&')) == nameOrText;
        });
    }
    return found == buttons.end() ? nullptr : *found;
}

void ModalDriver::Click(QWidget* widget, const QString& nameOrText) {
    QAbstractButton* button = FindButton(widget, nameOrText);
    if (button == nullptr) {
        ADD_FAILURE() << "no button " << nameOrText.toStdString() << " on "
                      << widget->objectName().toStdString();
        return;
    }
    // A mouse click on a disabled button would do nothing without any sign, so that case fails the
    // test on its own terms.
    if (!button->isEnabled()) {
        ADD_FAILURE() << "the button " << nameOrText.toStdString() << " is disabled";
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}
