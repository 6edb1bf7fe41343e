/*
 * Keeps the plug-in's settings: the profit percentage in the foundation's shared state, and
 * per-catalogue values under a registry key built from the catalogue's trimmed unique id. The
 * settings dialog's work runs in this order: AskOnceParameters gives the catalogue's defaults,
 * ReadVordParamSettings puts stored values over them, WriteVordParamSettings stores new values
 * under normalised names, and ClearKeptAnswers drops two subkeys. ProfitPercentAfterDialog decides
 * the new percentage.
 */
#include "analysis/foundation/RegistrySettings.h"

#include "analysis/foundation/FoundationState.h"

#include <algorithm>

#include "analysis/foundation/FormulaLanguage.h"
#include "platform/db/Database.h"
#include "platform/numbers/NumberText.h"
#include "platform/registry/Registry.h"
#include "platform/text/Utf8.h"
#include "platform/ui/UiService.h"

namespace analysis {

using morvi::Database;
using morvi::DoubleText;
using morvi::kRegTextCapacity;
using morvi::kSystemKey;
using morvi::LeftChars;
using morvi::MsgButtons;
using morvi::ReadNumber;
using morvi::RegCloseKey;
using morvi::RegCreateKey;
using morvi::RegDeleteKey;
using morvi::RegHive;
using morvi::RegKey;
using morvi::RegOpenKey;
using morvi::RegReadString;
using morvi::RegSetString;
using morvi::SingleText;
using morvi::ToInteger16;
using morvi::ToSingle;
using morvi::Trim;
using morvi::Ui;

SettingsGlobals& Settings() {
    return Foundation().settings;
}

void ResetSettings() {
    // Assigning a default-built record puts ProfitPercent back to 0.
    Settings() = SettingsGlobals{};
}

std::string CatalogueKey(std::string_view timUid) {
    return std::string(kSystemKey) + "VordiVars\\" + Trim(timUid);
}

std::string CatalogueKey(std::string_view timUid, std::string_view subkey) {
    return CatalogueKey(timUid) + "\\" + std::string(subkey);
}

std::string VordParamValueName(std::string_view parameterName) {
    std::string name(parameterName);
    FunNormaliseText(name);
    return name;
}

std::vector<VordParamSetting> AskOnceParameters(Database& catalogue, int timId) {
    std::vector<VordParamSetting> parameters;
    // DPAR_ASK=4 selects the parameters asked once for all orders. When the query cannot be
    // opened, the list comes back empty.
    auto rows =
        catalogue.OpenRecordset("SELECT * FROM PARAM_VORD WHERE DPAR_ASK=4 AND TIM_ID=?", {timId});
    if (!rows)
        return parameters;
    for (; !rows->Eof(); rows->MoveNext())
        parameters.push_back(
            {rows->Field("PER_PAR_VORD").AsText(), rows->Field("VAL_PAR_VORD").AsText()});
    return parameters;
}

std::vector<VordParamSetting> ReadVordParamSettings(std::string_view timUid,
                                                    const std::vector<VordParamSetting>& defaults) {
    const std::string key = CatalogueKey(timUid, kVordParam);
    // The output is sized to the defaults first so transform can write into it: there is one
    // setting per default, in the same order.
    std::vector<VordParamSetting> settings(defaults.size());
    std::transform(defaults.begin(), defaults.end(), settings.begin(),
                   [&key](const VordParamSetting& parameter) {
                       return VordParamSetting{
                           parameter.name,
                           RegReadString(key, VordParamValueName(parameter.name), parameter.value)};
                   });
    return settings;
}

void WriteVordParamSettings(std::string_view timUid, const std::vector<VordParamSetting>& values) {
    RegKey key = 0;
    // When the key can be neither opened nor created, no value is written.
    if (!RegCreateKey(RegHive::ClassesRoot, CatalogueKey(timUid, kVordParam), key))
        return;
    for (const auto& parameter : values) {
        // Each value is cut to kRegTextCapacity characters before it is stored.
        RegSetString(key, VordParamValueName(parameter.name),
                     LeftChars(parameter.value, kRegTextCapacity));
    }
    RegCloseKey(key);
}

void ClearKeptAnswers(std::string_view timUid) {
    RegKey key = 0;
    // Opening the catalogue key only tests that it exists: with no key there is nothing to delete.
    // It is closed at once because the deletions go by path.
    if (!RegOpenKey(RegHive::ClassesRoot, CatalogueKey(timUid), key))
        return;
    RegCloseKey(key);
    RegDeleteKey(RegHive::ClassesRoot, CatalogueKey(timUid, kVordSVord));
    RegDeleteKey(RegHive::ClassesRoot, CatalogueKey(timUid, kVordSetQuest));
}

std::string ProfitPercentText(float profit) {
    return SingleText(profit);
}

std::optional<std::int16_t> StoredProfitPercent(float profit) {
    // ToInteger16 gives none when the rounded percentage falls outside the 16-bit range.
    return ToInteger16(profit);
}

float ProfitPercentAfterDialog(float before, std::string_view tag, std::string_view text) {
    if (tag == "CANCEL")
        return before;
    // The percentage is accepted only when it converts to a float and that float fits the stored
    // Integer. For example, "12,5" gives 12.5, whose stored form is 12.
    const double typed = ReadNumber(text);
    const std::optional<float> profit = ToSingle(typed);
    if (profit && StoredProfitPercent(*profit))
        return *profit;
    // The percentage as the Single it would be (32767,4999 is 32767,5), else as typed.
    Ui().MsgBox("Το ποσοστό κέρδους " + (profit ? ProfitPercentText(*profit) : DoubleText(typed)) +
                    " δεν γίνεται δεκτό: η αποθηκευμένη ανάλυση κρατά ποσοστό από -32768 έως "
                    "32767, στρογγυλεμένο σε ακέραιο.\rΤο ποσοστό κέρδους μένει " +
                    ProfitPercentText(before) + ".",
                MsgButtons::Ok, "");
    return before;
}

} // namespace analysis
