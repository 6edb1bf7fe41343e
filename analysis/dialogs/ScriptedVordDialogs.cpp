#include "analysis/dialogs/ScriptedVordDialogs.h"

#include "analysis/dialogs/ItemNotFoundReason.h"
#include "analysis/dialogs/QuestionFrequency.h"
#include "analysis/dialogs/RootDesignObject.h"
#include "analysis/dialogs/SVordSelectionRows.h"
#include "analysis/foundation/AnalyshClass.h"
#include "analysis/foundation/AnalysisState.h"
#include "platform/db/Recordset.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"
#include "platform/ui/ScriptedUi.h"

#include <algorithm>

namespace analysis {

using morvi::AnswerValue;
using morvi::LeftChars;
using morvi::ReadNumber;
using morvi::RecordLines;
using morvi::Recordset;
using morvi::ScriptedDialogAnswer;
using morvi::ToLong;

namespace {

// An empty text fails the test, so an absent value never counts as a number.
bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The frequency an answer gives ("Option1"), `opening` when it names none; nothing when it
// names no frequency.
std::optional<int> AnsweredFrequency(const ScriptedDialogAnswer& answer, int opening) {
    // Without "Option1" the opening frequency is used. Only a single digit from 2 to 4 passes: "3"
    // gives 3, while "5" and "03" give nothing.
    const std::string text = AnswerValue(answer, "Option1").value_or(std::to_string(opening));
    if (!AllDigits(text) || text.size() > 1 || !IsQuestionFrequency(text[0] - '0'))
        return std::nullopt;
    return text[0] - '0';
}

// Gives an empty caption when the list does not hold the item or its Creator.
std::string RootCaption(const WorkItemChain& chain) {
    return chain.root != nullptr ? RootObjectCaption(*chain.root) : std::string();
}

} // namespace

std::optional<ProdPathAnswer>
ScriptedVordDialogs::ChooseNewProdPath(const ProdPathQuestion& question) {
    const std::string dialog = "VordChooseNewProdPath";
    // When the tree has no colour leaf, nothing is recorded and no answer is taken from the queue.
    if (!HasProdSpecColourLeaf(question.nodes))
        return ProdPathAnswer{}; // never shown, as on the Qt side
    const WorkItemChain chain = WorkItemAndRoot(Analysis().AnalyshWorkList, question.currentIndex);
    std::vector<std::string> nodeLines(question.nodes.size());
    std::transform(question.nodes.begin(), question.nodes.end(), nodeLines.begin(),
                   [](const ProdSpecNode& node) { return node.key + "\t" + node.text; });
    // The form opens on option 2 when it asks every time, and on option 3 otherwise.
    const int opening = question.askEveryTime ? kAskNextOccurrence : kAskNextOrder;
    Show({dialog,
          {{"Label2", RootCaption(chain)},
           {"Label3", question.subObject},
           {"Tree1", RecordLines(nodeLines)},
           {"Option1", std::to_string(opening)}}});

    std::optional<ScriptedDialogAnswer> answer = Take(dialog);
    if (!answer || !RefuseUnknown(*answer, {"OK", ""}, {"Tree1", "Option1"}))
        return std::nullopt;
    // A missing "Tree1" yields the key "", which no node has, so the answer is refused below.
    const std::string key = AnswerValue(*answer, "Tree1").value_or("");
    const bool listed = std::any_of(question.nodes.begin(), question.nodes.end(),
                                    [&](const ProdSpecNode& node) { return node.key == key; });
    if (!listed || !IsProdSpecColourKey(key)) {
        Refuse(dialog, "\"" + key + "\" is no colour node of the tree");
        return std::nullopt;
    }
    const std::optional<int> frequency = AnsweredFrequency(*answer, opening);
    // With askEveryTime only frequency 2 passes, and disableNextOrderSet removes only option 4.
    // For example, askEveryTime with no "Option1" falls back to opening 2 and is accepted.
    bool offered = frequency.has_value();
    if (offered && question.askEveryTime)
        offered = *frequency == kAskNextOccurrence; // on, and every option disabled
    else if (offered && question.disableNextOrderSet)
        offered = *frequency != kAskNextOrderSet;
    if (!offered) {
        Refuse(dialog, "the frequency option is not offered");
        return std::nullopt;
    }
    return ProdPathAnswer{"OK", key, *frequency};
}

std::optional<ItemNotFoundAnswer> ScriptedVordDialogs::ItemNotFound(std::int32_t currentIndex,
                                                                    Recordset& candidates,
                                                                    std::int16_t reason) {
    const std::string dialog = "VordItemNotFound";
    const AnalyshClass* item = WorkItemAndRoot(Analysis().AnalyshWorkList, currentIndex).item;
    const std::vector<std::string> lines = CandidateLines(reason, candidates);
    Show({dialog,
          {{"Label2", item != nullptr ? DesignObjectCaption(*item) : std::string()},
           {"Label4", CandidateListHeading(reason)},
           {"List1", RecordLines(lines)}}});

    std::optional<ScriptedDialogAnswer> answer = Take(dialog);
    // Only the control list is checked here; the tag is checked against the three answer words
    // below.
    if (!answer || !RefuseUnknownControls(*answer, {"Text1"}))
        return std::nullopt;
    const std::string& tag = answer->tag;
    // The tag is split after seven characters: the first part must equal one of the three answer
    // constants, and the rest is that answer's argument.
    const std::string word = tag.substr(0, 7);
    const std::string rest = tag.size() > 7 ? tag.substr(7) : std::string();
    bool valid = false;
    // Fewer than ten digits keeps std::stoul from overflowing. The index must name a listed line,
    // so with three lines "2" passes and "3" is refused.
    if (word == kSelectedCandidateAnswer)
        valid = AllDigits(rest) && rest.size() < 10 &&
                std::stoul(rest) < lines.size(); // no line is listed for reason 99
    else if (word == kSpecialConstructionAnswer)
        valid = rest.empty();
    else if (word == kRegisterObjectAnswer)
        valid = AllDigits(rest) && ToLong(ReadNumber(rest)).has_value(); // an ID_TIMOBJ
    if (!valid) {
        Refuse(dialog, "\"" + tag + "\" is no answer the form gives here");
        return std::nullopt;
    }
    // Without "Text1" the note keeps its initial text; either way it is cut to the form's maximum
    // length.
    const std::string note = AnswerValue(*answer, "Text1").value_or(kSpecialNoteInitialText);
    return ItemNotFoundAnswer{tag, LeftChars(note, kSpecialNoteMaxChars)};
}

std::optional<SVordSelectionAnswer> ScriptedVordDialogs::SVordSelection(std::int32_t currentIndex,
                                                                        Recordset& items,
                                                                        std::string_view remembered,
                                                                        int frequency) {
    const std::string dialog = "VordSVORDSelection";
    const WorkItemChain chain = WorkItemAndRoot(Analysis().AnalyshWorkList, currentIndex);
    // Reading the rows leaves items after its last row.
    const std::vector<SVordGridRow> rows = SVordGridRows(items);
    std::vector<std::string> rowLines(rows.size());
    std::transform(rows.begin(), rows.end(), rowLines.begin(),
                   [](const SVordGridRow& row) { return row.kind + "\t" + row.descr; });
    // The remembered answer is fitted to the grid: "101" on two rows becomes "10", and on five
    // rows "10100".
    const std::string preset =
        TicksAnswer(RememberedTicks(remembered, static_cast<int>(rows.size())));
    Show({dialog,
          {{"Label2", RootCaption(chain)},
           {"Label3", chain.item != nullptr ? chain.item->Name : std::string()},
           {"Spread1", RecordLines(rowLines)},
           {"Ticks", preset},
           {"Option1", std::to_string(frequency)}}});

    std::optional<ScriptedDialogAnswer> answer = Take(dialog);
    if (!answer || !RefuseUnknown(*answer, {""}, {"Spread1", "Option1"}))
        return std::nullopt;
    // Without "Spread1" the preset ticks stand. The ticks must be exactly one "0" or "1" per row.
    const std::string ticks = AnswerValue(*answer, "Spread1").value_or(preset);
    const bool ticksValid =
        ticks.size() == rows.size() &&
        std::all_of(ticks.begin(), ticks.end(), [](char c) { return c == '0' || c == '1'; });
    // The frequency defaults to the one the form opened on; any valid option is accepted here,
    // with no disabled options.
    const std::optional<int> chosen = AnsweredFrequency(*answer, frequency);
    if (!ticksValid || !chosen) {
        Refuse(dialog, "ticks \"" + ticks + "\" or the frequency do not fit the form");
        return std::nullopt;
    }
    return SVordSelectionAnswer{{}, ticks, *chosen};
}

} // namespace analysis
