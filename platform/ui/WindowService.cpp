/*
 * Handles are kept in two places. Plain windows and this library's registrations sit in a map
 * local to this copy of the module, and a widget's handle is also a dynamic property on the
 * widget, so any library can find it by scanning the application's widgets. When an application
 * object exists, the last issued handle and the focused handle are properties on it, so every
 * library counts and focuses from the same values; the local fields are used only without one.
 * Find looks in the local map first and searches the widgets only after that.
 */
#include "platform/ui/WindowService.h"

#include <QApplication>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <map>

namespace morvi {

namespace {

// Dynamic properties that make the values shared by every library of the process: the handle on
// a registered widget, the last issued handle and the focused handle on the application object.
constexpr const char* kHandleProperty = "morviWindowHandle";
constexpr const char* kLastHandleProperty = "morviLastWindowHandle";
constexpr const char* kFocusedProperty = "morviFocusedWindow";

// An entry for a widget that has since been destroyed keeps isWidget true with a null pointer;
// Find then reports nothing for its handle.
struct WindowEntry {
    QPointer<QWidget> widget; // null for a plain window
    bool isWidget = false;
    bool enabled = true; // plain windows only
};

struct WindowServiceState {
    std::map<WindowHandle, WindowEntry> windows;
    WindowHandle lastHandle = 0; // used when there is no application object
    WindowHandle focused = 0;    // used when there is no application object
};

WindowServiceState& State() {
    static WindowServiceState state;
    return state;
}

// Needs a QApplication, not just a QCoreApplication. It walks every widget and returns the first
// whose property matches, so its cost grows with the number of widgets.
QWidget* FindWidgetAnywhere(WindowHandle window) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return nullptr;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        QVariant handle = widget->property(kHandleProperty);
        if (handle.isValid() && handle.toInt() == window)
            return widget;
    }
    return nullptr;
}

// What a handle names: a widget (found here or through another library's registration), or a
// plain window of this copy.
struct Target {
    QWidget* widget = nullptr;
    WindowEntry* plain = nullptr;
    bool Found() const { return widget != nullptr || plain != nullptr; }
};

Target Find(WindowHandle window) {
    Target target;
    // 0 and negative handles never name a window.
    if (window <= 0)
        return target;
    auto it = State().windows.find(window);
    // A local entry settles the answer. A dead widget entry gives an empty target without
    // searching other libraries' widgets.
    if (it != State().windows.end()) {
        if (!it->second.isWidget)
            target.plain = &it->second;
        else if (it->second.widget)
            target.widget = it->second.widget;
        return target;
    }
    // Not registered here: it may be a widget that another library registered.
    target.widget = FindWidgetAnywhere(window);
    return target;
}

WindowHandle LastHandle() {
    if (QCoreApplication* app = QCoreApplication::instance())
        return app->property(kLastHandleProperty).toInt();
    return State().lastHandle;
}

void SetLastHandle(WindowHandle window) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->setProperty(kLastHandleProperty, window);
    // Also kept locally, for use while there is no application object.
    State().lastHandle = window;
}

WindowHandle NextFreeHandle() {
    WindowHandle candidate = LastHandle();
    do {
        // Wraps from INT32_MAX to 1, so 0 and negatives are never issued. The loop steps past live
        // handles: last 5 with 6 still in use gives 7.
        candidate = candidate >= INT32_MAX ? 1 : candidate + 1;
    } while (Find(candidate).Found());
    SetLastHandle(candidate);
    return candidate;
}

void SetFocused(WindowHandle window) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->setProperty(kFocusedProperty, window);
    State().focused = window;
}

} // namespace

WindowHandle RegisterWindow(QWidget* widget) {
    if (widget != nullptr) {
        // A widget registered before, possibly by another library, keeps its handle and gets no
        // new local entry.
        QVariant existing = widget->property(kHandleProperty);
        if (existing.isValid() && existing.toInt() > 0)
            return existing.toInt();
    }
    WindowHandle window = NextFreeHandle();
    WindowEntry entry;
    entry.widget = widget;
    entry.isWidget = widget != nullptr;
    State().windows[window] = entry;
    if (widget != nullptr)
        widget->setProperty(kHandleProperty, window);
    return window;
}

void UnregisterWindow(WindowHandle window) {
    Target target = Find(window);
    // Clearing the property stops FindWidgetAnywhere from finding this handle in any library.
    if (target.widget != nullptr)
        target.widget->setProperty(kHandleProperty, QVariant());
    State().windows.erase(window);
    // A forgotten window cannot stay focused.
    if (FocusedWindow() == window)
        SetFocused(0);
}

bool EnableWindow(WindowHandle window, bool enable) {
    Target target = Find(window);
    if (target.widget != nullptr)
        target.widget->setEnabled(enable);
    else if (target.plain != nullptr)
        target.plain->enabled = enable;
    return target.Found();
}

bool IsWindowEnabled(WindowHandle window) {
    Target target = Find(window);
    if (target.widget != nullptr)
        return target.widget->isEnabled();
    return target.plain != nullptr && target.plain->enabled;
}

bool SetFocusWindow(WindowHandle window) {
    Target target = Find(window);
    if (!target.Found())
        return false;
    // A plain window has nothing to activate; only the shared focused handle changes.
    if (target.widget != nullptr) {
        target.widget->activateWindow();
        target.widget->setFocus(Qt::OtherFocusReason);
    }
    SetFocused(window);
    return true;
}

WindowHandle FocusedWindow() {
    if (QCoreApplication* app = QCoreApplication::instance())
        return app->property(kFocusedProperty).toInt();
    return State().focused;
}

// Clears the handle property on this copy's widgets before dropping the map. The last-handle
// property on the application is left alone, so handles issued after a reset keep counting from
// the shared value.
void ResetWindowService() {
    for (auto& [window, entry] : State().windows) {
        if (entry.widget)
            entry.widget->setProperty(kHandleProperty, QVariant());
    }
    State() = WindowServiceState{};
    if (QCoreApplication* app = QCoreApplication::instance())
        app->setProperty(kFocusedProperty, QVariant());
}

} // namespace morvi
