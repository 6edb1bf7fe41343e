#include "wardrobe/plugin/WardrobePlugin.h"

#include "common/CatalogueLookups.h"
#include "common/TransValueStream.h"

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
    InstallDesigner(nullptr);
}

void WardrobePlugin::Reset() {
    designer_ = DesignerState{};
    ResetTransValueStream();
    ResetCatalogueLookups();
}

} // namespace wardrobe
