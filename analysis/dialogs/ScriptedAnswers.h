#pragma once
// What the scripted dialogs of this folder share: the next answer queued for a form in the
// dialog queue of the current ScriptedUi (UiService.h), and the controls' values it carries.
#include <optional>
#include <string>

#include "platform/ui/ScriptedUi.h"

// The next queued answer when it is for the form named; nothing when the current ui is not a
// ScriptedUi or holds no answer for it (the ScriptedUi records that failure).
std::optional<ScriptedDialogAnswer> TakeScriptedAnswer(const std::string& dialog);

// The value the answer gives a control; nothing when it gives none.
std::optional<std::string> AnswerValue(const ScriptedDialogAnswer& answer,
                                       const std::string& control);
