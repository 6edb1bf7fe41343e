#pragma once
// The wardrobe plug-in's root: the one object that owns the plug-in's state and puts it in place
// for the code below it, and installs its services. Tests start from Reset(); the library's
// exports keep the state for the life of the library.
#include "wardrobe/editor/forms/QtEditorRunner.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/plugin/DLLMain.h"
#include "wardrobe/plugin/ScriptedWardrobeDialogs.h"
#include "wardrobe/plugin/forms/QtWardrobeDialogs.h"

namespace wardrobe {

class WardrobePlugin {
public:
    // The library's one root, made on first use.
    static WardrobePlugin& Root();

    DesignerState& Designer() { return designer_; }
    DLLMainState& Interface() { return interface_; }

    // Everything as when the library was loaded: the designer's state, the value stream and the
    // catalogue of the plug-in's work.
    void Reset();

    // Installs the wardrobe's windows and editor of the session the process runs: the scripted
    // side when the ui is scripted or there is no QApplication, else the Qt forms. Every export
    // calls it.
    void InstallServices();

    WardrobePlugin(const WardrobePlugin&) = delete;
    WardrobePlugin& operator=(const WardrobePlugin&) = delete;

private:
    WardrobePlugin();
    ~WardrobePlugin();

    DesignerState designer_;
    DLLMainState interface_;
    QtWardrobeDialogs qtDialogs_;
    QtEditorRunner qtEditor_;
    ScriptedWardrobeDialogs scriptedDialogs_;
};

} // namespace wardrobe
