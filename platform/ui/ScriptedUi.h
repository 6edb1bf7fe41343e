#pragma once
// The scripted side of the ui: every box is answered from the queue of the process's scripted
// session and recorded there (ScriptedSession.h), so that tests can check what was shown and in
// which order, and a headless session can be scripted from a file. The same queue carries the
// answers of the plug-ins' own dialogs.
//
// A ScriptedUi holds nothing itself: every ScriptedUi of the process, in every library, reads
// and writes the one session.
#include "platform/session/ScriptedSession.h"
#include "platform/ui/UiService.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace morvi {

class ScriptedUi : public UiService {
public:
    void AnswerMsg(MsgResult answer) { Session().AnswerMsg(answer); }
    void AnswerInput(const std::string& text) { Session().AnswerInput(text); }
    void AnswerDialog(const ScriptedDialogAnswer& answer) { Session().AnswerDialog(answer); }

    MsgResult MsgBox(const std::string& text, MsgButtons buttons, const std::string& title,
                     MsgIcon icon = MsgIcon::None) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    std::optional<ScriptedDialogAnswer>
    DialogAnswer(const std::string& dialog,
                 const std::map<std::string, std::string>& shown) override;
    bool LastQuestionUnanswered() const override { return Session().LastBoxUnanswered(); }

    // The next queued answer when it is for the dialog named; else nothing, with a failure in
    // the record (the dialog then behaves as if cancelled).
    std::optional<ScriptedDialogAnswer> TakeDialogAnswer(const std::string& dialogName) {
        return Session().TakeDialogAnswer(dialogName);
    }

    const std::vector<ScriptedBox>& Record() const { return Session().Record(); }
    // The failure texts of the record, in order; empty when every box was answered as queued.
    std::vector<std::string> Failures() const { return Session().Failures(); }
    // How many queued answers were not taken.
    std::size_t Pending() const { return Session().Pending(); }
    void Clear() { Session().Clear(); }
};

} // namespace morvi
