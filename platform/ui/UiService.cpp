#include "UiService.h"

#include "QtUi.h"
#include "ScriptedUi.h"
#include "ServiceSlot.h"

#include <array>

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
ServiceSlot<UiService, QtUi, ScriptedUi>& State() {
    static ServiceSlot<UiService, QtUi, ScriptedUi> state;
    return state;
}

} // namespace

std::string MsgResultName(MsgResult result) {
    for (const ResultName& entry : kResultNames) {
        if (entry.result == result)
            return entry.name;
    }
    return "Ok";
}

std::optional<MsgResult> MsgResultFromName(const std::string& name) {
    for (const ResultName& entry : kResultNames) {
        if (name == entry.name)
            return entry.result;
    }
    return std::nullopt;
}

UiService& Ui() {
    return State().Get();
}

void SetUi(UiService* service) {
    State().Set(service);
}

void ResetUi() {
    State().Reset();
}
