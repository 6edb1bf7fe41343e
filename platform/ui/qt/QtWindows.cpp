/*
 * Lets a widget stand as a window target of the session's handle registry. A QPointer tells
 * whether the widget still lives, the widget's raw address serves as its identity against a second
 * registration, and enable and focus calls do nothing once the widget is gone.
 */
#include "platform/ui/qt/QtWindows.h"

#include <QPointer>
#include <QWidget>

namespace morvi {

namespace {

class WidgetWindow : public WindowTarget {
public:
    explicit WidgetWindow(QWidget* widget) : widget_(widget), native_(widget) {}

    bool Alive() const override { return !widget_.isNull(); }
    void SetEnabled(bool enable) override {
        if (widget_)
            widget_->setEnabled(enable);
    }
    bool Enabled() const override { return widget_ && widget_->isEnabled(); }
    void Focus() override {
        if (!widget_)
            return;
        widget_->activateWindow();
        widget_->setFocus(Qt::OtherFocusReason);
    }
    const void* Native() const override { return native_; }

private:
    QPointer<QWidget> widget_;
    const void* native_; // the widget's address, kept to find a second registration
};

} // namespace

WindowHandle RegisterWindow(QWidget* widget) {
    // A null widget goes to the session's plain-window overload.
    if (widget == nullptr)
        return RegisterWindow();
    return RegisterWindowTarget(std::make_unique<WidgetWindow>(widget));
}

} // namespace morvi
