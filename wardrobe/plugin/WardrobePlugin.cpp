/*
 * Owns the plug-in's single root, which holds the designer, interface and common state and both ui
 * sides, and hands the designer and common state to the shared code when it is built.
 * InstallServices picks the scripted or Qt side each time it runs and installs the matching
 * dialogs and editor runner. The destructor takes back each pointer it gave out.
 */
#include "wardrobe/plugin/WardrobePlugin.h"

#include "platform/session/ScriptedSession.h"
#include "platform/ui/UiService.h"

#include <QApplication>

namespace wardrobe {

using morvi::InstallCommonState;

WardrobePlugin& WardrobePlugin::Root() {
    // A function-local static is built on the first call and destroyed at process exit, which runs
    // the destructor below.
    static WardrobePlugin root;
    return root;
}

WardrobePlugin::WardrobePlugin() {
    InstallDesigner(&designer_);
    InstallCommonState(&common_);
}

WardrobePlugin::~WardrobePlugin() {
    SetWardrobeDialogs(nullptr);
    SetEditorRunner(nullptr);
    // A ui installed by other code is left in place; only one of this root's own two is cleared.
    if (&morvi::Ui() == &scriptedUi_ || &morvi::Ui() == &qtUi_)
        morvi::SetUi(nullptr);
    InstallCommonState(nullptr);
    InstallDesigner(nullptr);
}

void WardrobePlugin::Reset() {
    designer_ = DesignerState{};
    interface_ = DLLMainState{};
    common_.transValueStream = {};
    common_.catalogueLookups = {};
}

void WardrobePlugin::InstallServices() {
    const bool forms = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    const bool own = &morvi::Ui() == &scriptedUi_ || &morvi::Ui() == &qtUi_;
    const bool scripted = morvi::Session().Scripted() || !forms ||
                          (!own && dynamic_cast<morvi::ScriptedUi*>(&morvi::Ui()) != nullptr);
    if (!morvi::UiInstalled() || own)
        morvi::SetUi(scripted ? static_cast<morvi::UiService*>(&scriptedUi_) : &qtUi_);
    if (scripted) {
        SetWardrobeDialogs(&scriptedDialogs_);
        SetEditorRunner(nullptr);
    } else {
        SetWardrobeDialogs(&qtDialogs_);
        SetEditorRunner(&qtEditor_);
    }
}

} // namespace wardrobe
