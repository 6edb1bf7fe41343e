/*
 * Starts the library once and fixes the wardrobe catalogue: the registry's name pattern finds a
 * catalogue id, that id's row fills the current catalogue record, and the id goes to the host
 * library.
 */
#include "wardrobe/plugin/DLLMain.h"

#include <string>

#include "common/CatalogueLookups.h"
#include "common/RegistryHelpers.h"
#include "platform/bridge/CurrentCatalog.h"
#include "wardrobe/plugin/WardrobePlugin.h"

namespace wardrobe {

using morvi::CatalogueInfo;
using morvi::CurrentCatalogue;
using morvi::FindCatalogueId;
using morvi::kPreferencesKey;
using morvi::LoadCatalogueInfo;
using morvi::RegReadString;

DLLMainState& InterfaceState() {
    return WardrobePlugin::Root().Interface();
}

std::int16_t SelectWardrobeCatalogue(CatalogueInfo& record) {
    const std::string pattern =
        RegReadString(kPreferencesKey, kCatalogueNameValue, kDefaultCatalogueName);
    record.TIM_ID = FindCatalogueId("*", pattern).TIM_ID;
    // Only the id comes from the match; the rest of the record is then loaded by that id, passed
    // as decimal text.
    LoadCatalogueInfo(record, "*", std::to_string(record.TIM_ID));
    return record.TIM_ID;
}

void StartLibrary() {
    DLLMainState& state = InterfaceState();
    if (state.Started)
        return;
    state.Started = true;
    Call_SetCurCatalog(SelectWardrobeCatalogue(CurrentCatalogue()));
}

} // namespace wardrobe
