#pragma once
// The analysis plug-in's settings in the registry: the key tree below
// HKEY_CLASSES_ROOT\Software\Quellmar\Morvi7\, the two text-value helpers shared by the
// plug-ins, and the profit percentage that the settings dialog edits.
#include <string>
#include <string_view>
#include <vector>

// Globals of this module; they live as long as the library.
struct SettingsGlobals {
    float ProfitPercent = 0.0F; // added to material costs in totals and the print table
};
SettingsGlobals& Settings();
void ResetSettings();
