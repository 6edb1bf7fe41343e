/*
 * Checks the service that hands out integer handles for windows: plain entries whose enabled flag
 * it keeps itself, QWidgets whose own state it sets and reads, and targets registered by another
 * library. The fixture resets the service before and after every test, so handles and focus do not
 * carry over. The tests cover enabling, focus, unregistering, handles naming no window, and
 * widgets destroyed after registration.
 */
#include "platform/ui/qt/QtWindows.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using morvi::EnableWindow;
using morvi::FocusedWindow;
using morvi::IsWindowEnabled;
using morvi::RegisterWindow;
using morvi::RegisterWindowTarget;
using morvi::ResetWindowService;
using morvi::SetFocusWindow;
using morvi::UnregisterWindow;
using morvi::WindowHandle;
using morvi::WindowTarget;

class WindowServiceTest : public testing::Test {
protected:
    void SetUp() override { ResetWindowService(); }
    void TearDown() override { ResetWindowService(); }
};

TEST_F(WindowServiceTest, PlainWindowsAreEnabledAndFocusedByHandle) {
    WindowHandle host = RegisterWindow();
    WindowHandle other = RegisterWindow(nullptr);
    // Handles are positive and distinct. A plain window starts enabled, and disabling one leaves
    // the others alone.
    EXPECT_GT(host, 0);
    EXPECT_GT(other, 0);
    EXPECT_NE(host, other);
    EXPECT_TRUE(IsWindowEnabled(host));

    EXPECT_TRUE(EnableWindow(host, false));
    EXPECT_FALSE(IsWindowEnabled(host));
    EXPECT_TRUE(IsWindowEnabled(other));
    EXPECT_TRUE(EnableWindow(host, true));
    EXPECT_TRUE(IsWindowEnabled(host));

    // Focus is 0 until SetFocusWindow succeeds, and the last successful call wins.
    EXPECT_EQ(FocusedWindow(), 0);
    EXPECT_TRUE(SetFocusWindow(other));
    EXPECT_TRUE(SetFocusWindow(host));
    EXPECT_EQ(FocusedWindow(), host);

    // Unregistering the focused window resets focus to 0, and its handle then names no window.
    UnregisterWindow(host);
    EXPECT_EQ(FocusedWindow(), 0);
    EXPECT_FALSE(EnableWindow(host, true));
    EXPECT_FALSE(IsWindowEnabled(host));
    EXPECT_NE(RegisterWindow(), host); // a handle is not given again at once
}

TEST_F(WindowServiceTest, HandlesThatNameNoWindowChangeNothing) {
    WindowHandle host = RegisterWindow();
    ASSERT_TRUE(SetFocusWindow(host));
    // 0, a negative value and a handle never issued all fail, and the focus stays on host.
    for (WindowHandle unknown : {0, -1, host + 1000}) {
        SCOPED_TRACE(unknown);
        EXPECT_FALSE(EnableWindow(unknown, false));
        EXPECT_FALSE(IsWindowEnabled(unknown));
        EXPECT_FALSE(SetFocusWindow(unknown));
        EXPECT_EQ(FocusedWindow(), host);
    }
}

TEST_F(WindowServiceTest, AWidgetWindowIsTheWidgetItself) {
    QWidget window;
    window.show();
    WindowHandle handle = RegisterWindow(&window);
    EXPECT_GT(handle, 0);
    // Registering the same widget again returns the handle it already has.
    EXPECT_EQ(RegisterWindow(&window), handle);

    EXPECT_TRUE(EnableWindow(handle, false));
    EXPECT_FALSE(window.isEnabled());
    EXPECT_FALSE(IsWindowEnabled(handle));
    // The widget's own state is read, so a change made outside the service shows through.
    window.setEnabled(true); // enabled by other means: the service sees it
    EXPECT_TRUE(IsWindowEnabled(handle));

    EXPECT_TRUE(SetFocusWindow(handle));
    EXPECT_EQ(FocusedWindow(), handle);
}

TEST_F(WindowServiceTest, AWindowRegisteredByAnotherLibraryIsFoundThroughTheSession) {
    // The handles live in the session library: a window another library registered, through a
    // target of its own, is enabled and focused by handle from here.
    class OtherLibraryWindow : public WindowTarget {
    public:
        explicit OtherLibraryWindow(QWidget* widget) : widget_(widget) {}
        bool Alive() const override { return true; }
        void SetEnabled(bool enable) override { widget_->setEnabled(enable); }
        bool Enabled() const override { return widget_->isEnabled(); }
        void Focus() override {}
        const void* Native() const override { return widget_; }

    private:
        QWidget* widget_;
    };
    QWidget window;
    // The target's Native returns the widget, and registering that widget afterwards gives back
    // this same handle.
    const WindowHandle foreign =
        RegisterWindowTarget(std::make_unique<OtherLibraryWindow>(&window));
    EXPECT_TRUE(EnableWindow(foreign, false));
    EXPECT_FALSE(window.isEnabled());
    EXPECT_TRUE(SetFocusWindow(foreign));
    EXPECT_EQ(FocusedWindow(), foreign);
    EXPECT_EQ(RegisterWindow(&window), foreign); // known here by its widget
    EXPECT_NE(RegisterWindow(), foreign);
}

TEST_F(WindowServiceTest, ADestroyedWidgetNamesNoWindow) {
    auto window = std::make_unique<QWidget>();
    WindowHandle handle = RegisterWindow(window.get());
    // Once the widget is destroyed, its handle names no window and both calls fail.
    window.reset();
    EXPECT_FALSE(EnableWindow(handle, false));
    EXPECT_FALSE(SetFocusWindow(handle));
}
