#include "ScriptedAnalysisDialogs.h"

#include "platform/ui/ScriptedUi.h"
#include "platform/ui/UiService.h"

std::optional<std::string> ScriptedAnalysisDialogs::ParamDefine(const std::string& name,
                                                                const std::string& value) {
    const std::string dialog = "DParamDefineFrm";
    record_.push_back({dialog, {{"Label2", name}, {"Text1", value}}});
    auto* scripted = dynamic_cast<ScriptedUi*>(&Ui());
    if (scripted == nullptr)
        return std::nullopt;
    std::optional<ScriptedDialogAnswer> answer = scripted->TakeDialogAnswer(dialog);
    if (!answer)
        return std::nullopt;
    auto text = answer->values.find("Text1");
    return text == answer->values.end() ? value : text->second;
}
