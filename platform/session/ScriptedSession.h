#pragma once
// The one scripted session of the process: the queue of answers that a test or the stand-in
// host's headless mode gives, and the record of every box and dialog shown, by the host and by
// both plug-ins, in the order they came. The scripted ui and the scripted dialogs of every
// library answer from it (Session()).
//
// Answers are taken strictly in order. A box whose kind does not match the next answer, or a
// box shown after the queue ran out, gets the default answer (MsgResult::Ok for an OK box,
// Cancel where there is a Cancel button, No for Yes/No, "" for an input box, nothing for a
// dialog) and a failure text in its record; a mismatched answer stays in the queue.
//
// Whoever queues an answer may say where it was written (the line of a script, from 1): the
// box that takes it, or finds it in its way, carries that line in its record, so that a failure
// can name the line to mend.
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/session/MsgBoxTypes.h"
#include "platform/session/SessionExport.h"

namespace morvi {

struct ScriptedDialogAnswer {
    std::string dialog; // the dialog's name, e.g. "VordChooseObject"
    std::string tag;    // the dialog's answer tag, e.g. "SELECID12", "CANCEL"
    std::map<std::string, std::string> values; // public properties and control values
};

// Refusal: a refusal that came while no showing of its dialog was recorded to carry it (a window
// that takes no answer of its own, such as a report viewer); its text is the dialog's name.
enum class ScriptedBoxKind { Message, Input, Dialog, Refusal };

struct ScriptedBox {
    ScriptedBoxKind kind = ScriptedBoxKind::Message;
    std::string text;  // message or prompt; the dialog's name for a dialog
    std::string title; // title, or "" for a dialog
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    std::string answer;      // button name (MsgResultName), typed text, or the dialog's tag
    std::string failure;     // empty when the box was answered from the queue
    std::string defaultText; // the default text an input box offered
    std::map<std::string, std::string> shown; // a dialog's controls as it showed them
    // The line the answer it took was written on, or of the answer it found queued in its
    // place; 0 when none was queued or its line was not given.
    std::size_t answerLine = 0;
};

class MORVI_SESSION_API ScriptedSession {
public:
    // Queues an answer; `line` is where it was written (0: not given).
    void AnswerMsg(MsgResult answer, std::size_t line = 0);
    void AnswerInput(const std::string& text, std::size_t line = 0);
    void AnswerDialog(const ScriptedDialogAnswer& answer, std::size_t line = 0);

    // A message box: the queued answer, or the default one with a failure in the record.
    MsgResult MsgBox(const std::string& text, MsgButtons buttons, const std::string& title,
                     MsgIcon icon);
    // An input box: the queued text, or "" with a failure in the record.
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText);
    // The next queued answer when it is for the dialog named; else nothing, with a failure in
    // the record (the dialog then behaves as if cancelled). `shown` is kept in the record.
    std::optional<ScriptedDialogAnswer>
    TakeDialogAnswer(const std::string& dialogName,
                     const std::map<std::string, std::string>& shown = {});

    // Marks the last recorded showing of the dialog named as failed: its answer was taken but
    // could not be carried out as given (a step the form refused); a failure already recorded is
    // kept and the new one added to it. When the dialog has no showing recorded, the refusal is
    // recorded as a box of its own (ScriptedBoxKind::Refusal), so that it is never lost.
    void RefuseDialogAnswer(const std::string& dialogName, const std::string& why);

    const std::vector<ScriptedBox>& Record() const { return record_; }
    // The failure texts of the record, in order; empty when every box was answered as queued.
    std::vector<std::string> Failures() const;
    // True when the last box shown went unanswered: a question asked again until it is
    // answered then stops instead of asking for ever.
    bool LastBoxUnanswered() const;
    // How many queued answers were not taken.
    std::size_t Pending() const { return queue_.size(); }
    // Drops the queue and the record.
    void Clear();

    // Whether the process runs a scripted session (tests, the stand-in host's headless mode):
    // set by whoever starts the script, read by each plug-in's root to install its scripted
    // side instead of the real forms. Clear() leaves it as it is.
    void SetScripted(bool scripted) { scripted_ = scripted; }
    bool Scripted() const { return scripted_; }

private:
    struct Answer {
        ScriptedBoxKind kind;
        MsgResult msg;
        std::string text;
        ScriptedDialogAnswer dialog;
        std::size_t line = 0;
    };
    // The next answer when it is of the kind asked; else records the failure in box.
    std::optional<Answer> Take(ScriptedBoxKind kind, ScriptedBox& box);

    std::deque<Answer> queue_;
    std::vector<ScriptedBox> record_;
    bool scripted_ = false;
};

// The session of the process.
MORVI_SESSION_API ScriptedSession& Session();

// The value the answer gives a control; nothing when it gives none.
MORVI_SESSION_API std::optional<std::string> AnswerValue(const ScriptedDialogAnswer& answer,
                                                         const std::string& control);

// Records that the answer to the dialog named was refused, and why. Left empty: in the record of
// the dialog's last showing in the session of the process (ScriptedSession::RefuseDialogAnswer).
using AnswerRefusal = std::function<void(const std::string& dialog, const std::string& why)>;

// Refuses, through `refuse`, a tag the dialog never gives (one not among `tags`; "" stands for
// no tag) and every value the answer gives a control the dialog does not have (one not among
// `controls`); true when the answer holds neither.
MORVI_SESSION_API bool RefuseUnknownTagAndControls(const ScriptedDialogAnswer& answer,
                                                   const std::vector<std::string>& tags,
                                                   const std::vector<std::string>& controls,
                                                   const AnswerRefusal& refuse = {});
// The same for the controls alone, for a dialog whose tags carry a number or an id (the dialog
// checks those itself); no control at all when `controls` is empty.
MORVI_SESSION_API bool RefuseUnknownControls(const ScriptedDialogAnswer& answer,
                                             const std::vector<std::string>& controls,
                                             const AnswerRefusal& refuse = {});

} // namespace morvi
