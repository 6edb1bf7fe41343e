/*
 * Holds the installed dialogs pointer and falls back to a scripted instance whenever none is
 * installed.
 */
#include "wardrobe/plugin/WardrobeDialogs.h"

#include "wardrobe/plugin/ScriptedWardrobeDialogs.h"

namespace wardrobe {

namespace {

WardrobeDialogs*& Installed() {
    static WardrobeDialogs* installed = nullptr;
    return installed;
}

} // namespace

WardrobeDialogs& CurrentWardrobeDialogs() {
    if (Installed() != nullptr)
        return *Installed();
    // Built on the first fallback and kept for the rest of the process.
    static ScriptedWardrobeDialogs scripted;
    return scripted;
}

void SetWardrobeDialogs(WardrobeDialogs* dialogs) {
    Installed() = dialogs;
}

} // namespace wardrobe
