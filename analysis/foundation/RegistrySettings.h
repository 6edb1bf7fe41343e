#pragma once
// The analysis plug-in's settings in the registry: the key tree below
// HKEY_CLASSES_ROOT\Software\Quellmar\Morvi7\ (read and written through the shared registry
// helpers), the profit percentage, and the plain work behind the settings dialog DefSettings
// (the structure parameters stored once for all orders and the answers kept for all orders).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/RegistryHelpers.h"

namespace morvi {
class Database;
} // namespace morvi

namespace analysis {

// Globals of this module; they live as long as the library.
struct SettingsGlobals {
    float ProfitPercent = 0.0F; // added to material costs in totals and the print table
};
SettingsGlobals& Settings();
void ResetSettings();

// Subkeys of a catalogue's key.
inline constexpr std::string_view kVordParam = "VordParam";
inline constexpr std::string_view kVordSVord = "VordSVord";
inline constexpr std::string_view kVordSetQuest = "VordSetQuest";
inline constexpr std::string_view kVordiGeneral = "VordiGeneral";

// The key of a catalogue, "Software\Quellmar\Morvi7\VordiVars\" and the trimmed unique id;
// with a subkey name, that subkey of it.
std::string CatalogueKey(std::string_view timUid);
std::string CatalogueKey(std::string_view timUid, std::string_view subkey);

// One structure parameter asked once for all orders, as the settings dialog lists it.
struct VordParamSetting {
    std::string name;  // PER_PAR_VORD as the catalogue writes it
    std::string value; // the stored value, else the catalogue's VAL_PAR_VORD
};

// The value name under which a structure parameter's value is stored: the name normalised as
// the formula language normalises texts (blanks, tabs and line ends dropped outside double
// quotes, upper case), so that the analysis finds the value again.
std::string VordParamValueName(std::string_view parameterName);

// The catalogue's structure parameters asked once for all orders (DPAR_ASK 4), in the order of
// the table, each with its catalogue default VAL_PAR_VORD. Empty when the query fails.
std::vector<VordParamSetting> AskOnceParameters(morvi::Database& catalogue, int timId);

// The stored value of each parameter, or its catalogue default when the catalogue's VordParam
// key or the value cannot be read. `defaults` carries name and VAL_PAR_VORD per parameter.
std::vector<VordParamSetting> ReadVordParamSettings(std::string_view timUid,
                                                    const std::vector<VordParamSetting>& defaults);
// Stores every (name, new value) under the catalogue's VordParam key, creating it when missing.
void WriteVordParamSettings(std::string_view timUid, const std::vector<VordParamSetting>& values);
// Forgets the sub-structure choices and production-specification answers kept for all orders of
// the catalogue (its subkeys VordSVord and VordSetQuest). The structure parameters stay.
void ClearKeptAnswers(std::string_view timUid);

// The profit percentage as the settings dialog shows it: the system's number text ("12,5").
std::string ProfitPercentText(float profit);
// The profit percentage as a stored analysis holds it: the whole number of the percentage,
// halves to the even one, in the Integer of the analysis' head. None when it falls outside
// -32768..32767 (32767.5 becomes 32768 and is refused; -32768.5 becomes -32768 and is taken).
std::optional<std::int16_t> StoredProfitPercent(float profit);
// The profit percentage after the settings dialog closed: unchanged when it was cancelled,
// else the leading number of its text with "," read as "." ("12,5" gives 12.5). A percentage
// that a stored analysis cannot hold (StoredProfitPercent) is refused: a message names it and
// its bounds, and the percentage stays as it was.
float ProfitPercentAfterDialog(float before, std::string_view tag, std::string_view text);

} // namespace analysis
