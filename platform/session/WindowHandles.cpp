/*
 * Keeps one process-wide table from handle to entry; a plain entry holds its enabled flag itself,
 * while a toolkit entry forwards to its WindowTarget. Find treats an entry whose target is no
 * longer Alive as absent, so every operation fails on it, and NextFreeHandle may hand its number
 * out again, overwriting the entry. The focused handle is tracked apart and changes only through
 * SetFocusWindow, UnregisterWindow and ResetWindowService.
 */
#include "platform/session/WindowHandles.h"

#include <limits>
#include <map>

namespace morvi {

namespace {

struct WindowEntry {
    std::unique_ptr<WindowTarget> target; // none for a plain window
    bool enabled = true;                  // plain windows only
};

struct WindowTable {
    std::map<WindowHandle, WindowEntry> windows;
    WindowHandle lastHandle = 0;
    WindowHandle focused = 0;
};

WindowTable& Table() {
    static WindowTable table;
    return table;
}

// The window a handle names; nullptr for none, or for a toolkit window that is gone.
WindowEntry* Find(WindowHandle window) {
    auto it = Table().windows.find(window);
    if (it == Table().windows.end())
        return nullptr;
    if (it->second.target && !it->second.target->Alive())
        return nullptr;
    return &it->second;
}

WindowHandle NextFreeHandle() {
    WindowTable& table = Table();
    do {
        // Handles count 1, 2, ... and wrap from the maximum back to 1, so 0 and negative numbers
        // are never given; the loop skips numbers whose window is still live.
        table.lastHandle =
            table.lastHandle >= std::numeric_limits<WindowHandle>::max() ? 1 : table.lastHandle + 1;
    } while (Find(table.lastHandle) != nullptr);
    return table.lastHandle;
}

WindowHandle Add(WindowEntry entry) {
    WindowHandle window = NextFreeHandle();
    Table().windows[window] = std::move(entry);
    return window;
}

} // namespace

WindowTarget::~WindowTarget() = default;

WindowHandle RegisterWindow() {
    return Add(WindowEntry{});
}

WindowHandle RegisterWindowTarget(std::unique_ptr<WindowTarget> target) {
    if (!target)
        return RegisterWindow();
    // A second registration of the same Native() returns the old handle, and the new target is
    // destroyed when its unique_ptr goes out of scope.
    if (WindowHandle known = FindWindowOf(target->Native()))
        return known;
    WindowEntry entry;
    entry.target = std::move(target);
    return Add(std::move(entry));
}

WindowHandle FindWindowOf(const void* native) {
    if (native == nullptr)
        return 0;
    for (auto& [window, entry] : Table().windows) {
        if (entry.target && entry.target->Alive() && entry.target->Native() == native)
            return window;
    }
    return 0;
}

void UnregisterWindow(WindowHandle window) {
    Table().windows.erase(window);
    if (Table().focused == window)
        Table().focused = 0;
}

bool EnableWindow(WindowHandle window, bool enable) {
    WindowEntry* entry = Find(window);
    if (entry == nullptr)
        return false;
    if (entry->target)
        entry->target->SetEnabled(enable);
    else
        entry->enabled = enable;
    return true;
}

bool IsWindowEnabled(WindowHandle window) {
    const WindowEntry* entry = Find(window);
    if (entry == nullptr)
        return false;
    return entry->target ? entry->target->Enabled() : entry->enabled;
}

bool SetFocusWindow(WindowHandle window) {
    WindowEntry* entry = Find(window);
    if (entry == nullptr)
        return false;
    if (entry->target)
        entry->target->Focus();
    // A plain window has nothing to focus, so only the recorded handle changes.
    Table().focused = window;
    return true;
}

WindowHandle FocusedWindow() {
    return Table().focused;
}

void ResetWindowService() {
    // This also resets lastHandle, so numbering restarts at 1.
    Table() = WindowTable{};
}

} // namespace morvi
