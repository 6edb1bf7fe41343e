#include "ScriptedChooseObjectDialog.h"

#include "LastSpecIds.h"
#include "ObjectCard.h"
#include "analysis/foundation/CatalogueDb.h"
#include "common/CatalogueLookups.h"
#include "platform/numbers/NumberText.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/UiService.h"

namespace {

void StoreId(const std::map<std::string, std::string>& values, const std::string& name,
             std::int16_t& id) {
    auto found = values.find(name);
    if (found == values.end())
        return;
    std::optional<std::int16_t> value = ToInteger16(ReadNumber(found->second));
    if (value)
        id = *value;
}

} // namespace

ChooseObjectAnswer ScriptedChooseObjectDialog::ChooseObject() {
    ++shown_;
    ChooseObjectAnswer result{kChooseObjectCancel, std::nullopt};
    auto* scripted = dynamic_cast<ScriptedUi*>(&Ui());
    if (scripted == nullptr)
        return result;
    std::optional<ScriptedDialogAnswer> answer = scripted->TakeDialogAnswer("VordChooseObject");
    if (!answer)
        return result;
    result.Tag = answer->tag;
    LastSpecIdsState& ids = LastSpecIds();
    StoreId(answer->values, "LastModelId", ids.LastModelId);
    StoreId(answer->values, "LastTypeId", ids.LastTypeId);
    StoreId(answer->values, "LastColourId", ids.LastColourId);
    if (result.Tag == kChooseObjectCancel)
        return result;
    auto id = answer->values.find("ID_TIMOBJ");
    if (id == answer->values.end())
        return result;
    LastSql() = "SELECT * FROM TIMOBJ WHERE TIM_ID=" + std::to_string(CurrentCatalogue().TIM_ID) +
                " AND ID_TIMOBJ=?";
    result.retres = CatalogueDb().OpenRecordset(
        LastSql(), {static_cast<long long>(RoundHalfEven(ReadNumber(id->second)))});
    return result;
}
