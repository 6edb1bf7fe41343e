/*
 * Answers the analysis dialogs from a scripted queue. Each method records what its form shows
 * (Show), takes the next answer queued under the form's name (Take), refuses tags or controls the
 * form lacks, and turns the answer into the result the interactive form gives. A missing or
 * refused answer yields none and changes nothing. ChooseCatalogue uses CatalogueChoiceActivation,
 * ReturnAnswer and AnalyseCatalogueAnswer, as the Qt form does, so both decide alike.
 * DefineSettings ends in ApplyDefSettings.
 */
#include "analysis/foundation/ScriptedAnalysisDialogs.h"

#include "analysis/foundation/DefSettingsEffects.h"

#include "platform/text/Utf8.h"

#include <algorithm>

namespace analysis {

using morvi::AnswerValue;
using morvi::RecordLines;
using morvi::ScriptedDialogAnswer;
using morvi::SplitLines;
using morvi::Trim;

namespace {

// A list box's items as recorded: the catalogue's unique id, a tab and the item's text.
std::string ListLines(const CatalogueChoiceList& list,
                      const std::vector<CatalogueListItem>& items) {
    std::vector<std::string> lines(items.size());
    std::transform(items.begin(), items.end(), lines.begin(), [&](const CatalogueListItem& item) {
        // Each item's Position indexes the whole list, which supplies the catalogue id for the
        // recorded line.
        return Trim(list.At(item.Position)->Uid) + "\t" + item.Text;
    });
    return RecordLines(lines);
}

} // namespace

std::optional<std::string> ScriptedAnalysisDialogs::ParamDefine(const std::string& name,
                                                                const std::string& value) {
    const std::string dialog = "DParamDefineFrm";
    Show({dialog, {{"Label2", name}, {"Text1", value}}});
    std::optional<ScriptedDialogAnswer> answer = Take(dialog);
    // Only the empty tag is accepted, and Text1 is the only control an answer may set.
    if (!answer || !RefuseUnknown(*answer, {""}, {"Text1"}))
        return std::nullopt;
    // An answer without Text1 keeps the value shown.
    return AnswerValue(*answer, "Text1").value_or(value);
}

std::optional<CatalogueChoiceAnswer>
ScriptedAnalysisDialogs::ChooseCatalogue(const CatalogueChoiceList& list) {
    const std::string dialog = "ChooseCat2Analyse";
    const std::vector<CatalogueListItem> list1 = list.List1Items();
    Show({dialog,
          {{"List1", ListLines(list, list1)}, {"List2", ListLines(list, list.List2Items())}}});
    // The decision is made from List1's size alone, before any answer is taken: with no item the
    // form returns, with one it analyses that item. Only with more items is an answer taken from
    // the queue.
    switch (CatalogueChoiceActivation(list1.size())) {
    case CatalogueActivation::Return:
        return ReturnAnswer();
    case CatalogueActivation::Analyse:
        return AnalyseCatalogueAnswer(list, list1.front().Position);
    case CatalogueActivation::Wait:
        break;
    }

    std::optional<ScriptedDialogAnswer> answer = Take(dialog);
    if (!answer || !RefuseUnknown(*answer, {"OK", "CANCEL"}, {"List1"}))
        return std::nullopt;
    if (answer->tag == "CANCEL")
        return ReturnAnswer();
    // Without a List1 value, the choice is the first List1 item, the one selected at opening.
    const std::string chosen =
        AnswerValue(*answer, "List1").value_or(list.At(list1.front().Position)->Uid);
    // The id is mapped to its position in the whole list. The choice stands only if that position
    // belongs to a List1 item, so a List2 catalogue is refused.
    const int position = list.PositionOf(chosen);
    const bool inList1 =
        std::any_of(list1.begin(), list1.end(),
                    [&](const CatalogueListItem& item) { return item.Position == position; });
    if (!inList1) {
        Refuse(dialog, "List1 \"" + chosen + "\": no catalogue of List1 has that id");
        return std::nullopt;
    }
    return AnalyseCatalogueAnswer(list, position);
}

std::optional<std::string> ScriptedAnalysisDialogs::ShowOlderAnalysh() {
    const std::string dialog = "VordShowOlderAnalysh";
    Show({dialog, {}});
    std::optional<ScriptedDialogAnswer> answer = Take(dialog);
    if (!answer || !RefuseUnknown(*answer, {"DOLAST", "DOAGAIN"}, {}))
        return std::nullopt;
    return answer->tag;
}

std::optional<std::string>
ScriptedAnalysisDialogs::DefineSettings(const std::vector<VordParamSetting>& askOnceParameters,
                                        const std::string& timUid) {
    const std::string dialog = "DefSettings";
    // The grid opens with stored values over the catalogue defaults, read the same way the
    // settings dialog reads them.
    const std::vector<VordParamSetting> opening = ReadVordParamSettings(timUid, askOnceParameters);
    const std::string shownProfit = ProfitPercentText(Settings().ProfitPercent);
    std::vector<std::string> rows(opening.size());
    std::vector<std::string> openingValues(opening.size());
    std::transform(opening.begin(), opening.end(), rows.begin(),
                   [](const VordParamSetting& row) { return row.name + "\t" + row.value; });
    std::transform(opening.begin(), opening.end(), openingValues.begin(),
                   [](const VordParamSetting& row) { return row.value; });
    Show({dialog, {{"Text1", shownProfit}, {"Spread1", RecordLines(rows)}}});

    std::optional<ScriptedDialogAnswer> answer = Take(dialog);
    if (!answer || !RefuseUnknown(*answer, {"", "CANCEL"}, {"Text1", "Spread1", "Command2"}))
        return std::nullopt;
    // OnOff gives none for a Command2 value that is neither on nor off, and the answer is refused.
    const std::optional<bool> clear = OnOff(*answer, "Command2");
    if (!clear)
        return std::nullopt;
    const std::string& tag = answer->tag;
    // Without Spread1, the opening values are kept, joined one per line.
    const std::string grid = AnswerValue(*answer, "Spread1").value_or(RecordLines(openingValues));
    const std::vector<std::string> newValues = SplitLines(grid);
    // With no rows, only an empty grid fits. Otherwise the line count must equal the row count:
    // three parameters need three lines.
    const bool gridFits = opening.empty() ? grid.empty() : newValues.size() == opening.size();
    if (!gridFits) {
        Refuse(dialog, "Spread1 gives " + std::to_string(newValues.size()) +
                           " values: the grid has " + std::to_string(opening.size()) + " rows");
        return std::nullopt;
    }

    // Kept answers are cleared only after every check has passed, so a refused answer changes
    // nothing. They are cleared even when the tag is CANCEL.
    if (*clear)
        ClearKeptAnswers(timUid);
    // Names come from the opening rows; only the values are taken from the grid, row by row.
    std::vector<VordParamSetting> stored = opening;
    for (std::size_t row = 0; row < stored.size(); ++row)
        stored[row].value = newValues[row];
    // The profit text goes on as the answer gave it, or as shown when Text1 is missing.
    ApplyDefSettings(timUid, tag, stored, AnswerValue(*answer, "Text1").value_or(shownProfit));
    return tag;
}

} // namespace analysis
