#pragma once
// Windows by handle, as the tool flows use the host's window: disable it while a tool's dialogs
// are up, enable and focus it again on every way out. The host registers its window and hands
// the handle to the plug-ins (host command 4).
//
// A window may be a real widget or plain state (a test host without widgets). A widget carries
// its handle itself, so a handle issued for a widget is valid in every library of the process
// (each plug-in holds its own copy of this module); plain windows are known to the copy that
// registered them. Handles are positive 32-bit numbers, never 0 and never reused while alive.
#include <cstdint>

class QWidget;

namespace morvi {

using WindowHandle = std::int32_t;

// Registers a window (a widget, or nullptr for plain state, enabled at first) and gives its handle.
WindowHandle RegisterWindow(QWidget* widget = nullptr);
// Forgets a window; its handle then names nothing.
void UnregisterWindow(WindowHandle window);

// Enables or disables the window; false when the handle names no window.
bool EnableWindow(WindowHandle window, bool enable);
// Whether the window is enabled; false when the handle names no window.
bool IsWindowEnabled(WindowHandle window);

// Activates the window and gives it the keyboard focus; false (and no change) when the handle
// names no window.
bool SetFocusWindow(WindowHandle window);
// The window last given the focus through SetFocusWindow, or 0.
WindowHandle FocusedWindow();

// Forgets every window of this copy of the module (tests).
void ResetWindowService();

} // namespace morvi
