/*
 * Fetches a form's queued answer from the current ui when that ui is a ScriptedUi, and looks up
 * the value the answer gives one control.
 */
#include "ScriptedAnswers.h"

#include "platform/ui/UiService.h"

std::optional<ScriptedDialogAnswer> TakeScriptedAnswer(const std::string& dialog) {
    // The dynamic_cast yields null for any other ui, which means no answer is available.
    auto* scripted = dynamic_cast<ScriptedUi*>(&Ui());
    if (scripted == nullptr)
        return std::nullopt;
    return scripted->TakeDialogAnswer(dialog);
}

std::optional<std::string> AnswerValue(const ScriptedDialogAnswer& answer,
                                       const std::string& control) {
    auto found = answer.values.find(control);
    if (found == answer.values.end())
        return std::nullopt;
    return found->second;
}
