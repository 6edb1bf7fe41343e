#pragma once
// A UiService that answers from a queue and records every box, so that tests can check what
// was shown and in which order, and a headless session can be scripted from a file. The same
// queue carries answers for the plug-ins' own dialogs (TakeDialogAnswer).
//
// Answers are taken strictly in order. A box whose kind does not match the next answer, or a
// box shown after the queue ran out, gets the default answer (MsgResult::Ok for an OK box,
// Cancel where there is a Cancel button, No for Yes/No, "" for an input box) and a failure text
// in its record; a mismatched answer stays in the queue.
#include "platform/ui/UiService.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace morvi {

struct ScriptedDialogAnswer {
    std::string dialog; // the dialog's name, e.g. "VordChooseObject"
    std::string tag;    // the dialog's answer tag, e.g. "SELECID12", "CANCEL"
    std::map<std::string, std::string> values; // public properties and control values
};

enum class ScriptedBoxKind { Message, Input, Dialog };

struct ScriptedBox {
    ScriptedBoxKind kind = ScriptedBoxKind::Message;
    std::string text;  // message or prompt; the dialog's name for a dialog
    std::string title; // title, or "" for a dialog
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    std::string answer;      // button name (MsgResultName), typed text, or the dialog's tag
    std::string failure;     // empty when the box was answered from the queue
    std::string defaultText; // the default text an input box offered
};

class ScriptedUi : public UiService {
public:
    void AnswerMsg(MsgResult answer);
    void AnswerInput(const std::string& text);
    void AnswerDialog(const ScriptedDialogAnswer& answer);

    MsgResult MsgBox(const std::string& text, MsgButtons buttons, const std::string& title,
                     MsgIcon icon = MsgIcon::None) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;

    // The next queued answer when it is for the dialog named; else nothing, with a failure in
    // the record (the dialog then behaves as if cancelled).
    std::optional<ScriptedDialogAnswer> TakeDialogAnswer(const std::string& dialogName);

    const std::vector<ScriptedBox>& Record() const { return record_; }
    // The failure texts of the record, in order; empty when every box was answered as queued.
    std::vector<std::string> Failures() const;
    // How many queued answers were not taken.
    std::size_t Pending() const { return queue_.size(); }
    void Clear();

private:
    struct Answer {
        ScriptedBoxKind kind;
        MsgResult msg;
        std::string text;
        ScriptedDialogAnswer dialog;
    };
    // The next answer when it is of the kind asked; else records the failure in box.
    std::optional<Answer> Take(ScriptedBoxKind kind, ScriptedBox& box);

    std::deque<Answer> queue_;
    std::vector<ScriptedBox> record_;
};

// The answer an unattended box gets: Ok, Cancel where offered, else No.
MsgResult DefaultMsgResult(MsgButtons buttons);

// The next answer queued for the dialog named in the current ui (Ui()); nothing when the current
// ui is not a ScriptedUi or holds no answer for it (the ScriptedUi records that failure).
std::optional<ScriptedDialogAnswer> TakeScriptedAnswer(const std::string& dialog);

// The value the answer gives a control; nothing when it gives none.
std::optional<std::string> AnswerValue(const ScriptedDialogAnswer& answer,
                                       const std::string& control);

} // namespace morvi
