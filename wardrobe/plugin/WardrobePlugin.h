#pragma once
// The wardrobe plug-in's root: the one object that owns the plug-in's state and puts it in place
// for the code below it, and installs its services. Tests start from Reset(); the library's
// exports keep the state for the life of the library.
#include "common/CommonState.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/qt/QtUi.h"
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
    morvi::CommonState& Common() { return common_; }

    // Everything as when the library was loaded: the designer's state, the value stream and the
    // catalogue of the plug-in's work.
    void Reset();

    // Installs the wardrobe's windows and editor of the session the process runs: the scripted
    // side when the process runs a scripted session (platform/session), the installed ui is
    // scripted, or there is no QApplication, else the Qt forms. While no ui is installed in the
    // library it installs its own of the same side. Every export calls it.
    void InstallServices();

    WardrobePlugin(const WardrobePlugin&) = delete;
    WardrobePlugin& operator=(const WardrobePlugin&) = delete;

private:
    WardrobePlugin();
    ~WardrobePlugin();

    DesignerState designer_;
    DLLMainState interface_;
    morvi::CommonState common_; // the shared modules' state of this plug-in
    morvi::QtUi qtUi_;
    morvi::ScriptedUi scriptedUi_;
    QtWardrobeDialogs qtDialogs_;
    QtEditorRunner qtEditor_;
    ScriptedWardrobeDialogs scriptedDialogs_;
};

} // namespace wardrobe
