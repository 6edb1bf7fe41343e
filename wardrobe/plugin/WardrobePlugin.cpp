#include "wardrobe/plugin/WardrobePlugin.h"

#include "common/CatalogueLookups.h"
#include "common/TransValueStream.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/UiService.h"

#include <QApplication>

namespace wardrobe {

using morvi::ResetCatalogueLookups;
using morvi::ResetTransValueStream;

WardrobePlugin& WardrobePlugin::Root() {
    static WardrobePlugin root;
    return root;
}

WardrobePlugin::WardrobePlugin() {
    InstallDesigner(&designer_);
}

WardrobePlugin::~WardrobePlugin() {
    SetWardrobeDialogs(nullptr);
    SetEditorRunner(nullptr);
    InstallDesigner(nullptr);
}

void WardrobePlugin::Reset() {
    designer_ = DesignerState{};
    interface_ = DLLMainState{};
    ResetTransValueStream();
    ResetCatalogueLookups();
}

void WardrobePlugin::InstallServices() {
    const bool forms = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    const bool scripted = dynamic_cast<morvi::ScriptedUi*>(&morvi::Ui()) != nullptr;
    if (scripted || !forms) {
        SetWardrobeDialogs(&scriptedDialogs_);
        SetEditorRunner(nullptr);
    } else {
        SetWardrobeDialogs(&qtDialogs_);
        SetEditorRunner(&qtEditor_);
    }
}

} // namespace wardrobe
