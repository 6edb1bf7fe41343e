#pragma once
// Windows by handle, as the tool flows use the host's window: disable it while a tool's dialogs
// are up, enable and focus it again on every way out. The host registers its window and hands
// the handle to the plug-ins (host command 4). The handles live in the session library, so a
// window that the host registers is known to both plug-ins.
//
// A window is plain state (a host without a display) or a window of a toolkit, reached through
// the WindowTarget that its side registered (platform/ui/qt registers widgets). Handles are
// positive 32-bit numbers, never 0 and never given again while their window is alive.
#include <cstdint>
#include <memory>

#include "platform/session/SessionExport.h"

namespace morvi {

using WindowHandle = std::int32_t;

// A window of a toolkit as the side that registered it reaches it.
class MORVI_SESSION_API WindowTarget {
public:
    virtual ~WindowTarget();
    // False once the window is gone; its handle then names nothing.
    virtual bool Alive() const = 0;
    virtual void SetEnabled(bool enable) = 0;
    virtual bool Enabled() const = 0;
    // Activates the window and gives it the keyboard focus.
    virtual void Focus() = 0;
    // The toolkit's window object, by which a second registration finds its handle.
    virtual const void* Native() const = 0;
};

// Registers a plain window, enabled at first, and gives its handle.
MORVI_SESSION_API WindowHandle RegisterWindow();
// Registers a toolkit's window; the handle it already has when its Native() is registered.
MORVI_SESSION_API WindowHandle RegisterWindowTarget(std::unique_ptr<WindowTarget> target);
// The handle of the toolkit window, or 0 when it is not registered.
MORVI_SESSION_API WindowHandle FindWindowOf(const void* native);
// Forgets a window; its handle then names nothing.
MORVI_SESSION_API void UnregisterWindow(WindowHandle window);

// Enables or disables the window; false when the handle names no window.
MORVI_SESSION_API bool EnableWindow(WindowHandle window, bool enable);
// Whether the window is enabled; false when the handle names no window.
MORVI_SESSION_API bool IsWindowEnabled(WindowHandle window);

// Activates the window and gives it the keyboard focus; false (and no change) when the handle
// names no window.
MORVI_SESSION_API bool SetFocusWindow(WindowHandle window);
// The window last given the focus through SetFocusWindow, or 0.
MORVI_SESSION_API WindowHandle FocusedWindow();

// Forgets every window (tests).
MORVI_SESSION_API void ResetWindowService();

} // namespace morvi
