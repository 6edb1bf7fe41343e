/*
 * Hands queued answers to message boxes, input boxes and dialogs strictly in order, and appends a
 * ScriptedBox to the record for every showing. Each showing fills its box, asks Take for the front
 * answer, and falls back to a default with a failure text when Take declines. RefuseDialogAnswer
 * later folds refusals into the last matching dialog box. The free functions at the end check an
 * answer's tag and control names and refuse each unknown one.
 */
#include "platform/session/ScriptedSession.h"

#include <algorithm>
#include <utility>

namespace morvi {

namespace {

const char* KindName(ScriptedBoxKind kind) {
    switch (kind) {
    case ScriptedBoxKind::Message:
        return "message box";
    case ScriptedBoxKind::Input:
        return "input box";
    case ScriptedBoxKind::Dialog:
        return "dialog";
    case ScriptedBoxKind::Refusal:
        return "refusal";
    }
    return "box";
}

bool Among(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The names, each in quotes, separated by ", "; an empty name is written "or none" at the end.
std::string Quoted(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        if (!name.empty())
            text += (text.empty() ? "\"" : ", \"") + name + "\"";
    }
    // For {"A", "", "B"} this gives "\"A\", \"B\" or none": the loop skips the empty name, which
    // only adds the suffix.
    return Among(names, "") ? text + " or none" : text;
}

// Refuses the answer to the dialog through `refuse`, or in the session's record when it is empty.
void Refuse(const std::string& dialog, const std::string& why, const AnswerRefusal& refuse) {
    // An empty std::function tests false, so the default argument {} routes the refusal into
    // Session().
    if (refuse)
        refuse(dialog, why);
    else
        Session().RefuseDialogAnswer(dialog, why);
}

} // namespace

void ScriptedSession::AnswerMsg(MsgResult answer, std::size_t line) {
    queue_.push_back(Answer{ScriptedBoxKind::Message, answer, {}, {}, line});
}

void ScriptedSession::AnswerInput(const std::string& text, std::size_t line) {
    queue_.push_back(Answer{ScriptedBoxKind::Input, MsgResult::Ok, text, {}, line});
}

void ScriptedSession::AnswerDialog(const ScriptedDialogAnswer& answer, std::size_t line) {
    queue_.push_back(Answer{ScriptedBoxKind::Dialog, MsgResult::Ok, {}, answer, line});
}

std::optional<ScriptedSession::Answer> ScriptedSession::Take(ScriptedBoxKind kind,
                                                             ScriptedBox& box) {
    if (queue_.empty()) {
        box.failure =
            std::string("no answer queued for the ") + KindName(kind) + " \"" + box.text + "\"";
        return std::nullopt;
    }
    const Answer& next = queue_.front();
    // This is set before the kind check, so even a mismatched box names the line of the answer
    // that blocked it.
    box.answerLine = next.line;
    // Only dialogs also match by name; a message or input answer fits any box of its kind.
    bool sameDialog = kind != ScriptedBoxKind::Dialog || next.dialog.dialog == box.text;
    if (next.kind != kind || !sameDialog) {
        std::string expected = KindName(next.kind);
        if (next.kind == ScriptedBoxKind::Dialog)
            expected += " \"" + next.dialog.dialog + "\"";
        box.failure = std::string("the ") + KindName(kind) + " \"" + box.text +
                      "\" came where the next answer is for a " + expected;
        // The mismatched answer is not popped, so every later box of another kind also fails until
        // a box of the expected kind takes it.
        return std::nullopt;
    }
    Answer answer = std::move(queue_.front());
    queue_.pop_front();
    return answer;
}

MsgResult ScriptedSession::MsgBox(const std::string& text, MsgButtons buttons,
                                  const std::string& title, MsgIcon icon) {
    ScriptedBox box;
    box.text = text;
    box.title = title;
    box.buttons = buttons;
    box.icon = icon;
    // Starting from the unattended answer, for example No for YesNo, means every failure path
    // returns it.
    MsgResult result = DefaultMsgResult(buttons);
    if (std::optional<Answer> answer = Take(ScriptedBoxKind::Message, box)) {
        // An answer of the right kind is already popped here, so one the buttons do not offer is
        // used up, and the box keeps the default with a failure.
        if (Offers(buttons, answer->msg))
            result = answer->msg;
        else
            box.failure = "the answer " + MsgResultName(answer->msg) +
                          " is not a button of the message box \"" + text + "\"";
    }
    box.answer = MsgResultName(result);
    record_.push_back(box);
    return result;
}

std::string ScriptedSession::InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) {
    ScriptedBox box;
    box.kind = ScriptedBoxKind::Input;
    box.text = prompt;
    box.title = title;
    box.buttons = MsgButtons::OkCancel;
    box.defaultText = defaultText;
    // On failure box.answer stays empty, so the caller gets "" and the record shows no answer.
    if (std::optional<Answer> answer = Take(ScriptedBoxKind::Input, box))
        box.answer = answer->text;
    record_.push_back(box);
    return box.answer;
}

std::optional<ScriptedDialogAnswer>
ScriptedSession::TakeDialogAnswer(const std::string& dialogName,
                                  const std::map<std::string, std::string>& shown) {
    ScriptedBox box;
    box.kind = ScriptedBoxKind::Dialog;
    box.text = dialogName;
    box.shown = shown;
    std::optional<Answer> answer = Take(ScriptedBoxKind::Dialog, box);
    // The box is recorded even without an answer, so a later RefuseDialogAnswer still finds this
    // showing.
    if (!answer) {
        record_.push_back(box);
        return std::nullopt;
    }
    box.answer = answer->dialog.tag;
    record_.push_back(box);
    return answer->dialog;
}

void ScriptedSession::RefuseDialogAnswer(const std::string& dialogName, const std::string& why) {
    // The record is searched from the end, so the refusal lands on the latest showing of that
    // name, whether or not that showing already failed.
    for (auto box = record_.rbegin(); box != record_.rend(); ++box) {
        if (box->kind != ScriptedBoxKind::Dialog || box->text != dialogName)
            continue;
        const std::string refusal = "the answer to " + dialogName + " was refused: " + why;
        if (!box->failure.empty())
            box->failure += "; ";
        box->failure += refusal;
        return;
    }
    ScriptedBox refusal;
    refusal.kind = ScriptedBoxKind::Refusal;
    refusal.text = dialogName;
    refusal.failure = dialogName + ": " + why;
    // A refusal box carries a failure, so Failures lists it, and LastBoxUnanswered reports true
    // while it is last.
    record_.push_back(refusal);
}

std::vector<std::string> ScriptedSession::Failures() const {
    std::vector<std::string> failures;
    for (const ScriptedBox& box : record_) {
        if (!box.failure.empty())
            failures.push_back(box.failure);
    }
    return failures;
}

bool ScriptedSession::LastBoxUnanswered() const {
    // Any failure on the last record counts, so a refused dialog answer or a trailing Refusal box
    // also makes this true.
    return !record_.empty() && !record_.back().failure.empty();
}

void ScriptedSession::Clear() {
    queue_.clear();
    record_.clear();
}

ScriptedSession& Session() {
    static ScriptedSession session;
    return session;
}

std::optional<std::string> AnswerValue(const ScriptedDialogAnswer& answer,
                                       const std::string& control) {
    auto found = answer.values.find(control);
    if (found == answer.values.end())
        return std::nullopt;
    return found->second;
}

bool RefuseUnknownControls(const ScriptedDialogAnswer& answer,
                           const std::vector<std::string>& controls, const AnswerRefusal& refuse) {
    bool known = true;
    // The loop does not stop at the first unknown control, so each one gets its own refusal; the
    // map yields them in key order.
    for (const auto& entry : answer.values) {
        const std::string& control = entry.first;
        if (Among(controls, control))
            continue;
        Refuse(answer.dialog,
               "no control \"" + control + "\": " +
                   (controls.empty() ? std::string("the dialog takes its tag alone")
                                     : "the dialog's controls are " + Quoted(controls)),
               refuse);
        known = false;
    }
    return known;
}

bool RefuseUnknownTagAndControls(const ScriptedDialogAnswer& answer,
                                 const std::vector<std::string>& tags,
                                 const std::vector<std::string>& controls,
                                 const AnswerRefusal& refuse) {
    bool known = true;
    if (!Among(tags, answer.tag)) {
        // This is also true for an empty tags list, so a dialog without tags is reported as giving
        // none.
        const bool none = std::all_of(tags.begin(), tags.end(),
                                      [](const std::string& tag) { return tag.empty(); });
        Refuse(answer.dialog,
               "no tag \"" + answer.tag + "\": " +
                   (none ? std::string("the dialog gives none")
                         : "the dialog's tags are " + Quoted(tags)),
               refuse);
        known = false;
    }
    // The controls call is the left operand of &&, so controls are checked and refused even after
    // the tag failed.
    return RefuseUnknownControls(answer, controls, refuse) && known;
}

} // namespace morvi
