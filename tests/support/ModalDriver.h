#pragma once
// Answers modal widgets in GUI tests the way a person would. Arm the driver before the code
// that calls exec(): when the next modal widget that matches shows, the action runs on it (it
// checks what the widget shows, sets controls by object name and clicks a button). Steps run
// in the order they were added; an action may itself open a further modal widget that a later
// step answers.
//
// A step whose widget does not show within the timeout fails the test and closes every open
// modal widget, so that the test goes on instead of hanging. Steps still waiting when the
// driver is destroyed fail the test too.
//
//     ModalDriver driver;
//     driver.Next<QMessageBox>([](QMessageBox* box) { ModalDriver::Click(box, "MsgYes"); });
//     form.exec();
#include <QPointer>
#include <QString>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <string>

class QAbstractButton;
class QTimer;

class ModalDriver {
public:
    using Action = std::function<void(QWidget*)>;
    using Match = std::function<bool(QWidget*)>;

    explicit ModalDriver(int timeoutMs = 10000);
    ~ModalDriver();
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    // The next modal widget of type T.
    template <class T> ModalDriver& Next(std::function<void(T*)> action) {
        return NextMatching([](QWidget* w) { return qobject_cast<T*>(w) != nullptr; },
                            [action](QWidget* w) { action(qobject_cast<T*>(w)); },
                            T::staticMetaObject.className());
    }
    // The next modal widget with this object name (a form's name, e.g. "VordChooseObject").
    ModalDriver& NextNamed(const QString& objectName, Action action);
    ModalDriver& NextMatching(Match match, Action action, const std::string& description);

    // True once every step has run.
    bool Done() const { return steps_.empty(); }

    // A button inside the widget found by object name, else by its text (the "&" of a
    // shortcut ignored); nullptr when there is none.
    static QAbstractButton* FindButton(QWidget* widget, const QString& nameOrText);
    // Clicks that button with the mouse; fails the test when there is none or it is disabled.
    static void Click(QWidget* widget, const QString& nameOrText);

private:
    struct Step {
        Match match;
        Action action;
        std::string description;
    };
    void Poll();
    void StartStep();
    void GiveUp();

    int timeoutMs_;
    std::deque<Step> steps_;
    std::unique_ptr<QTimer> timer_;
    qint64 stepStartMs_ = 0;
    QPointer<QWidget> alreadyOpen_; // modal when the step began: not the one awaited
};
