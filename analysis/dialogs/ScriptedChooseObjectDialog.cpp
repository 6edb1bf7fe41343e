#include "analysis/dialogs/ScriptedChooseObjectDialog.h"

#include "analysis/dialogs/LastSpecIds.h"
#include "analysis/dialogs/ObjectCard.h"
#include "analysis/foundation/CatalogueDb.h"
#include "common/CatalogueLookups.h"
#include "platform/numbers/NumberText.h"
#include "platform/ui/ScriptedUi.h"

namespace analysis {

using morvi::AnswerValue;
using morvi::CurrentCatalogue;
using morvi::ReadNumber;
using morvi::ScriptedDialogAnswer;
using morvi::SpelledNumber;
using morvi::ToInteger16;
using morvi::ToLong;

namespace {

// The number the answer gives a control, when it gives one.
std::optional<double> AnswerNumber(const ScriptedDialogAnswer& answer, const std::string& control) {
    const std::optional<std::string> text = AnswerValue(answer, control);
    return text ? std::optional<double>(ReadNumber(*text)) : std::nullopt;
}

constexpr const char* kRegisterObject = "ID_TIMOBJ";

// Why the text cannot be the value of the control, as the refusal says it; "" when it can. The
// register object's id is a number (one beyond a Long names no object); a remembered id is a
// whole number that a 16-bit integer holds.
std::string WhyNoValue(const std::string& control, const std::string& text) {
    const std::optional<double> number = SpelledNumber(text);
    const bool id = control != kRegisterObject;
    if (number && (!id || ToInteger16(*number)))
        return "";
    return control + " \"" + text + "\": the answer is a number" +
           (id ? " from -32768 to 32767" : "");
}

void StoreId(const ScriptedDialogAnswer& answer, const std::string& control, std::int16_t& id) {
    const std::optional<double> number = AnswerNumber(answer, control);
    if (const std::optional<std::int16_t> value = number ? ToInteger16(*number) : std::nullopt)
        id = *value;
}

} // namespace

ChooseObjectAnswer ScriptedChooseObjectDialog::ChooseObject() {
    const std::string dialog = "VordChooseObject";
    LastSpecIdsState& ids = LastSpecIds();
    Show({dialog,
          {{"LastModelId", std::to_string(ids.LastModelId)},
           {"LastTypeId", std::to_string(ids.LastTypeId)},
           {"LastColourId", std::to_string(ids.LastColourId)}}});
    ChooseObjectAnswer result{kChooseObjectCancel, std::nullopt};
    std::optional<ScriptedDialogAnswer> answer = Take(dialog);
    if (!answer || !RefuseUnknown(*answer, {kChooseObjectOk, kChooseObjectCancel},
                                  {kRegisterObject, "LastModelId", "LastTypeId", "LastColourId"}))
        return result;
    for (const auto& [control, text] : answer->values) {
        if (const std::string why = WhyNoValue(control, text); !why.empty()) {
            Refuse(dialog, why);
            return result;
        }
    }
    result.Tag = answer->tag;
    StoreId(*answer, "LastModelId", ids.LastModelId);
    StoreId(*answer, "LastTypeId", ids.LastTypeId);
    StoreId(*answer, "LastColourId", ids.LastColourId);
    if (result.Tag == kChooseObjectCancel)
        return result;
    // An id beyond a Long (ID_TIMOBJ) names no register object: no rows.
    const std::optional<double> number = AnswerNumber(*answer, kRegisterObject);
    const std::optional<std::int32_t> id = number ? ToLong(*number) : std::nullopt;
    if (!id)
        return result;
    LastSql() = "SELECT * FROM TIMOBJ WHERE TIM_ID=" + std::to_string(CurrentCatalogue().TIM_ID) +
                " AND ID_TIMOBJ=?";
    result.retres = CatalogueDb().OpenRecordset(LastSql(), {static_cast<long long>(*id)});
    return result;
}

} // namespace analysis
