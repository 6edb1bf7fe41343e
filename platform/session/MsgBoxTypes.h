#pragma once
// What a message box offers and what it answers, shared by the ui services of every library and
// by the session that answers them from a script.
#include <optional>
#include <string>

#include "platform/session/SessionExport.h"

namespace morvi {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Information, Warning, Critical, Question };
enum class MsgResult { Ok, Cancel, Yes, No, Retry };

// Names of the answers, as a script file writes them: "Ok", "Cancel", "Yes", "No", "Retry".
MORVI_SESSION_API std::string MsgResultName(MsgResult result);
MORVI_SESSION_API std::optional<MsgResult> MsgResultFromName(const std::string& name);

// Whether the box offers the answer.
MORVI_SESSION_API bool Offers(MsgButtons buttons, MsgResult result);

// The answer an unattended box gets: Ok, Cancel where offered, else No.
MORVI_SESSION_API MsgResult DefaultMsgResult(MsgButtons buttons);

} // namespace morvi
