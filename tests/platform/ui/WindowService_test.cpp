#include "platform/ui/WindowService.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using morvi::EnableWindow;
using morvi::FocusedWindow;
using morvi::IsWindowEnabled;
using morvi::RegisterWindow;
using morvi::ResetWindowService;
using morvi::SetFocusWindow;
using morvi::UnregisterWindow;
using morvi::WindowHandle;

class WindowServiceTest : public testing::Test {
protected:
    void SetUp() override { ResetWindowService(); }
    void TearDown() override { ResetWindowService(); }
};

TEST_F(WindowServiceTest, PlainWindowsAreEnabledAndFocusedByHandle) {
    WindowHandle host = RegisterWindow();
    WindowHandle other = RegisterWindow(nullptr);
    EXPECT_GT(host, 0);
    EXPECT_GT(other, 0);
    EXPECT_NE(host, other);
    EXPECT_TRUE(IsWindowEnabled(host));

    EXPECT_TRUE(EnableWindow(host, false));
    EXPECT_FALSE(IsWindowEnabled(host));
    EXPECT_TRUE(IsWindowEnabled(other));
    EXPECT_TRUE(EnableWindow(host, true));
    EXPECT_TRUE(IsWindowEnabled(host));

    EXPECT_EQ(FocusedWindow(), 0);
    EXPECT_TRUE(SetFocusWindow(other));
    EXPECT_TRUE(SetFocusWindow(host));
    EXPECT_EQ(FocusedWindow(), host);

    UnregisterWindow(host);
    EXPECT_EQ(FocusedWindow(), 0);
    EXPECT_FALSE(EnableWindow(host, true));
    EXPECT_FALSE(IsWindowEnabled(host));
    EXPECT_NE(RegisterWindow(), host); // a handle is not given again at once
}

TEST_F(WindowServiceTest, HandlesThatNameNoWindowChangeNothing) {
    WindowHandle host = RegisterWindow();
    ASSERT_TRUE(SetFocusWindow(host));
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
    EXPECT_EQ(RegisterWindow(&window), handle);

    EXPECT_TRUE(EnableWindow(handle, false));
    EXPECT_FALSE(window.isEnabled());
    EXPECT_FALSE(IsWindowEnabled(handle));
    window.setEnabled(true); // enabled by other means: the service sees it
    EXPECT_TRUE(IsWindowEnabled(handle));

    EXPECT_TRUE(SetFocusWindow(handle));
    EXPECT_EQ(FocusedWindow(), handle);
}

TEST_F(WindowServiceTest, AWidgetRegisteredByAnotherLibraryIsFoundThroughTheWidget) {
    // Each plug-in holds its own copy of the service; the host's copy marks the widget with its
    // handle. Here the mark is set by hand, as that other copy would have set it.
    QWidget window;
    const WindowHandle foreign = 4242;
    window.setProperty("morviWindowHandle", foreign);
    EXPECT_TRUE(EnableWindow(foreign, false));
    EXPECT_FALSE(window.isEnabled());
    EXPECT_TRUE(SetFocusWindow(foreign));
    EXPECT_EQ(FocusedWindow(), foreign);
    EXPECT_NE(RegisterWindow(), foreign);
}

TEST_F(WindowServiceTest, ADestroyedWidgetNamesNoWindow) {
    auto window = std::make_unique<QWidget>();
    WindowHandle handle = RegisterWindow(window.get());
    window.reset();
    EXPECT_FALSE(EnableWindow(handle, false));
    EXPECT_FALSE(SetFocusWindow(handle));
}
