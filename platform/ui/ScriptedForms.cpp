/*
 * Joins and splits the multi-line and comma-list values of scripted dialog answers, and keeps
 * ScriptedForms's record of shown forms and refused answers. A form calls Show with its controls,
 * then Take for its queued answer from Ui(). Refuse logs a fault locally and also passes it to
 * Session(). Refusal wraps Refuse so the free check functions report through the same path.
 */
#include "platform/ui/ScriptedForms.h"

#include "platform/ui/UiService.h"

#include <utility>

namespace morvi {

// This reverses SplitLines: {"a", ""} gives "a\n", and an empty list gives "".
std::string RecordLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += lines[i];
    }
    return text;
}

// Text with no '\n' is one line, so "" gives {""} and "a\n" gives {"a", ""}.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

// Blanks are kept: "a, b" gives "a" and " b". "a,,b," gives two items.
std::vector<std::string> SplitItems(const std::string& text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            items.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

void ScriptedForms::Clear() {
    record_.clear();
    failures_.clear();
}

void ScriptedForms::Show(ShownDialog shown) {
    record_.push_back(std::move(shown));
}

std::optional<ScriptedDialogAnswer> ScriptedForms::Take(const std::string& dialog) {
    static const std::map<std::string, std::string> kNothingShown;
    // The values are passed only when the form shown last has this name; otherwise an empty map
    // goes instead. That map is static so the reference passed stays valid.
    const bool shownLast = !record_.empty() && record_.back().dialog == dialog;
    return Ui().DialogAnswer(dialog, shownLast ? record_.back().values : kNothingShown);
}

void ScriptedForms::Refuse(const std::string& dialog, const std::string& why) {
    failures_.push_back(dialog + ": " + why);
    Session().RefuseDialogAnswer(dialog, why);
}

AnswerRefusal ScriptedForms::Refusal() {
    // The lambda captures this, so it must not be used after the object is gone.
    return [this](const std::string& dialog, const std::string& why) { Refuse(dialog, why); };
}

bool ScriptedForms::RefuseUnknown(const ScriptedDialogAnswer& answer,
                                  const std::vector<std::string>& tags,
                                  const std::vector<std::string>& controls) {
    return RefuseUnknownTagAndControls(answer, tags, controls, Refusal());
}

bool ScriptedForms::RefuseUnknownControls(const ScriptedDialogAnswer& answer,
                                          const std::vector<std::string>& controls) {
    return morvi::RefuseUnknownControls(answer, controls, Refusal());
}

std::optional<bool> ScriptedForms::OnOff(const ScriptedDialogAnswer& answer,
                                         const std::string& control, bool unset) {
    const std::optional<std::string> value = AnswerValue(answer, control);
    if (!value)
        return unset;
    // Only the exact texts "1" and "0" count; "yes" or "true" is refused.
    if (*value == "1" || *value == "0")
        return *value == "1";
    Refuse(answer.dialog, control + " \"" + *value + "\": the answer is 1 (yes) or 0 (no)");
    return std::nullopt;
}

} // namespace morvi
