/*
 * Every call is handed unchanged to the one session from Session(); DialogAnswer goes to
 * TakeDialogAnswer with the controls shown. The session therefore both answers and records each
 * box asked here, and this class keeps nothing between calls.
 */
#include "platform/ui/ScriptedUi.h"

namespace morvi {

MsgResult ScriptedUi::MsgBox(const std::string& text, MsgButtons buttons, const std::string& title,
                             MsgIcon icon) {
    return Session().MsgBox(text, buttons, title, icon);
}

std::string ScriptedUi::InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) {
    return Session().InputBox(prompt, title, defaultText);
}

std::optional<ScriptedDialogAnswer>
ScriptedUi::DialogAnswer(const std::string& dialog,
                         const std::map<std::string, std::string>& shown) {
    return Session().TakeDialogAnswer(dialog, shown);
}

} // namespace morvi
