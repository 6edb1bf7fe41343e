#include "platform/ui/UiService.h"

#include "platform/ui/QtUi.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/ServiceSlot.h"

#include <algorithm>
#include <array>

namespace morvi {

namespace {

struct ResultName {
    MsgResult result;
    const char* name;
};

constexpr std::array<ResultName, 5> kResultNames{{{MsgResult::Ok, "Ok"},
                                                  {MsgResult::Cancel, "Cancel"},
                                                  {MsgResult::Yes, "Yes"},
                                                  {MsgResult::No, "No"},
                                                  {MsgResult::Retry, "Retry"}}};

// The module's state: the service set by the caller and the two defaults.
using UiSlot = ServiceSlot<UiService, QtUi, ScriptedUi>;

} // namespace

std::string MsgResultName(MsgResult result) {
    const auto* entry = std::find_if(kResultNames.begin(), kResultNames.end(),
                                     [result](const ResultName& e) { return e.result == result; });
    return entry == kResultNames.end() ? "Ok" : entry->name;
}

std::optional<MsgResult> MsgResultFromName(const std::string& name) {
    const auto* entry = std::find_if(kResultNames.begin(), kResultNames.end(),
                                     [&name](const ResultName& e) { return name == e.name; });
    if (entry == kResultNames.end())
        return std::nullopt;
    return entry->result;
}

UiService& Ui() {
    return UiSlot::Instance().Get();
}

void SetUi(UiService* service) {
    UiSlot::Instance().Set(service);
}

void ResetUi() {
    UiSlot::Instance().Reset();
}

} // namespace morvi
