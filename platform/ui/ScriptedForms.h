#pragma once
// What the scripted side of a plug-in's dialogs has in common: the record of every form it
// showed (its controls by name) and of the answers it refused. Each form takes the next answer
// queued for its name from the installed ui (UiService::DialogAnswer).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/session/ScriptedSession.h"

namespace morvi {

struct ShownDialog {
    std::string dialog;                        // the form's name
    std::map<std::string, std::string> values; // controls as the caller set them
};

// The lines of a recorded list, tree or grid as one value, joined by "\n".
std::string RecordLines(const std::vector<std::string>& lines);

// The lines of an answer's value: one more than its line ends.
std::vector<std::string> SplitLines(const std::string& text);

// The items of an answer's value written as a list separated by ",", empty items dropped
// ("DoAnalyze,DoPrint").
std::vector<std::string> SplitItems(const std::string& text);

class ScriptedForms {
public:
    // What each form showed, in order.
    const std::vector<ShownDialog>& Record() const { return record_; }
    // The answers refused, as "form: why".
    const std::vector<std::string>& Failures() const { return failures_; }
    void Clear();

protected:
    ScriptedForms() = default;
    ~ScriptedForms() = default;
    ScriptedForms(const ScriptedForms&) = default;
    ScriptedForms& operator=(const ScriptedForms&) = default;

    // Records what the form shows.
    void Show(ShownDialog shown);
    // The answer queued for the form shown last; nothing when none is (the form then changed
    // nothing, as if cancelled).
    std::optional<ScriptedDialogAnswer> Take(const std::string& dialog);
    // Records that the form could not have given the answer.
    void Refuse(const std::string& dialog, const std::string& why);
    // Refuses (Refuse) a tag the form never gives and every value for a control it does not have
    // (RefuseUnknownTagAndControls); true when the answer holds neither.
    bool RefuseUnknown(const ScriptedDialogAnswer& answer, const std::vector<std::string>& tags,
                       const std::vector<std::string>& controls);
    // The same for the controls alone (RefuseUnknownControls), for a form whose tags carry a
    // number or an id, which it checks itself.
    bool RefuseUnknownControls(const ScriptedDialogAnswer& answer,
                               const std::vector<std::string>& controls);
    // Whether the answer ticks the check box, or presses the button, `control`: "1" yes, "0" no;
    // `unset` when it gives the control no value. Any other value is refused (Refuse): nothing.
    std::optional<bool> OnOff(const ScriptedDialogAnswer& answer, const std::string& control,
                              bool unset = false);

private:
    // Refuse, as a refusal that RefuseUnknownTagAndControls takes.
    AnswerRefusal Refusal();

    std::vector<ShownDialog> record_;
    std::vector<std::string> failures_;
};

} // namespace morvi
