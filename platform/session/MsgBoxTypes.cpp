/*
 * Maps message-box answers to and from the names a script writes, using one five-entry table, and
 * decides which answers a button set offers and which one an unattended box gets. MsgResultName
 * and MsgResultFromName both search that table linearly; Offers and DefaultMsgResult switch on the
 * button set alone.
 */
#include "platform/session/MsgBoxTypes.h"

#include <algorithm>
#include <array>

namespace morvi {

namespace {

struct ResultName {
    MsgResult result;
    const char* name;
};

// Names compare exactly, so MsgResultFromName("ok") finds nothing.
constexpr std::array<ResultName, 5> kResultNames{{{MsgResult::Ok, "Ok"},
                                                  {MsgResult::Cancel, "Cancel"},
                                                  {MsgResult::Yes, "Yes"},
                                                  {MsgResult::No, "No"},
                                                  {MsgResult::Retry, "Retry"}}};

} // namespace

std::string MsgResultName(MsgResult result) {
    const auto* entry = std::find_if(kResultNames.begin(), kResultNames.end(),
                                     [result](const ResultName& e) { return e.result == result; });
    // Every enumerator is in the table, so the "Ok" fallback only answers a value cast from
    // outside the enum.
    return entry == kResultNames.end() ? "Ok" : entry->name;
}

std::optional<MsgResult> MsgResultFromName(const std::string& name) {
    const auto* entry = std::find_if(kResultNames.begin(), kResultNames.end(),
                                     [&name](const ResultName& e) { return name == e.name; });
    if (entry == kResultNames.end())
        return std::nullopt;
    return entry->result;
}

bool Offers(MsgButtons buttons, MsgResult result) {
    switch (buttons) {
    case MsgButtons::Ok:
        return result == MsgResult::Ok;
    case MsgButtons::OkCancel:
        return result == MsgResult::Ok || result == MsgResult::Cancel;
    case MsgButtons::YesNo:
        return result == MsgResult::Yes || result == MsgResult::No;
    case MsgButtons::YesNoCancel:
        return result == MsgResult::Yes || result == MsgResult::No || result == MsgResult::Cancel;
    case MsgButtons::RetryCancel:
        return result == MsgResult::Retry || result == MsgResult::Cancel;
    }
    // Reached only for a button value outside the enum.
    return false;
}

MsgResult DefaultMsgResult(MsgButtons buttons) {
    if (buttons == MsgButtons::Ok)
        return MsgResult::Ok;
    if (buttons == MsgButtons::YesNo)
        return MsgResult::No;
    // OkCancel, YesNoCancel and RetryCancel all land here, and each offers Cancel, so the default
    // always passes Offers.
    return MsgResult::Cancel;
}

} // namespace morvi
