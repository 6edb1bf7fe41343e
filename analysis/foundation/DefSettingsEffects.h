#pragma once
// What the settings dialog DefSettings (forms/DefSettings.h) changes, computed here for both of
// its sides: the Qt form and the scripted one (ScriptedAnalysisDialogs.h) call the same code.
#include <string>
#include <vector>

#include "analysis/foundation/RegistrySettings.h"

namespace analysis {

// The dialog has hidden itself with `tag`: "" after "Οκ" stores `newValues` (name and new
// value of every listed parameter) for the catalogue of unique id timUid and takes the profit
// percentage `typedProfit` (ProfitPercentAfterDialog); "CANCEL" after "Άκυρο" keeps both.
void ApplyDefSettings(const std::string& timUid, const std::string& tag,
                      const std::vector<VordParamSetting>& newValues,
                      const std::string& typedProfit);

// The window's "Settings" button: the settings of the open catalogue (CatalogueDb) of
// CurrentCatalogue, asked through Dialogs() (AnalysisDialogs.h).
void RunDefSettings();

} // namespace analysis
