#include "ScriptedAnalysisDialogs.h"

#include "platform/ui/ScriptedUi.h"

std::optional<std::string> ScriptedAnalysisDialogs::ParamDefine(const std::string& name,
                                                                const std::string& value) {
    const std::string dialog = "DParamDefineFrm";
    record_.push_back({dialog, {{"Label2", name}, {"Text1", value}}});
    std::optional<ScriptedDialogAnswer> answer = TakeScriptedAnswer(dialog);
    if (!answer)
        return std::nullopt;
    return AnswerValue(*answer, "Text1").value_or(value);
}
