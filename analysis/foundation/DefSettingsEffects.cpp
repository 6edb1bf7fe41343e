/*
 * Applies what the settings dialog returns and opens that dialog from the window's button. The Qt
 * form and the scripted form both end up here.
 */
#include "analysis/foundation/DefSettingsEffects.h"

#include "analysis/foundation/AnalysisDialogs.h"
#include "analysis/foundation/CatalogueDb.h"
#include "common/CatalogueLookups.h"

namespace analysis {

using morvi::CatalogueInfo;
using morvi::CurrentCatalogue;

void ApplyDefSettings(const std::string& timUid, const std::string& tag,
                      const std::vector<VordParamSetting>& newValues,
                      const std::string& typedProfit) {
    // Only "Οκ" (an empty tag) writes the parameter values. The profit percentage goes through
    // ProfitPercentAfterDialog for either tag.
    if (tag.empty())
        WriteVordParamSettings(timUid, newValues);
    Settings().ProfitPercent = ProfitPercentAfterDialog(Settings().ProfitPercent, tag, typedProfit);
}

void RunDefSettings() {
    const CatalogueInfo& catalogue = CurrentCatalogue();
    // The parameters are read by the catalogue's TIM_ID, but their values are stored under its
    // TIM_UID.
    Dialogs().DefineSettings(AskOnceParameters(CatalogueDb(), catalogue.TIM_ID), catalogue.TIM_UID);
}

} // namespace analysis
