#include "analysis/foundation/ScriptedAnalysisDialogs.h"

#include "platform/text/Utf8.h"
#include "platform/ui/ScriptedUi.h"

#include <algorithm>

namespace analysis {

using morvi::AnswerValue;
using morvi::ScriptedDialogAnswer;
using morvi::TakeScriptedAnswer;
using morvi::Trim;

namespace {

// A list box's items as recorded: the catalogue's unique id, a tab and the item's text.
std::string ListLines(const CatalogueChoiceList& list,
                      const std::vector<CatalogueListItem>& items) {
    std::vector<std::string> lines(items.size());
    std::transform(items.begin(), items.end(), lines.begin(), [&](const CatalogueListItem& item) {
        return Trim(list.At(item.Position)->Uid) + "\t" + item.Text;
    });
    return RecordLines(lines);
}

// The lines of an answer's value: one more than its line ends.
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

} // namespace

std::string RecordLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += lines[i];
    }
    return text;
}

void ScriptedAnalysisDialogs::Clear() {
    record_.clear();
    failures_.clear();
}

void ScriptedAnalysisDialogs::Refuse(const std::string& dialog, const std::string& why) {
    failures_.push_back(dialog + ": " + why);
}

std::optional<std::string> ScriptedAnalysisDialogs::ParamDefine(const std::string& name,
                                                                const std::string& value) {
    const std::string dialog = "DParamDefineFrm";
    record_.push_back({dialog, {{"Label2", name}, {"Text1", value}}});
    std::optional<ScriptedDialogAnswer> answer = TakeScriptedAnswer(dialog);
    if (!answer)
        return std::nullopt;
    return AnswerValue(*answer, "Text1").value_or(value);
}

std::optional<CatalogueChoiceAnswer>
ScriptedAnalysisDialogs::ChooseCatalogue(const CatalogueChoiceList& list) {
    const std::string dialog = "ChooseCat2Analyse";
    const std::vector<CatalogueListItem> list1 = list.List1Items();
    record_.push_back(
        {dialog,
         {{"List1", ListLines(list, list1)}, {"List2", ListLines(list, list.List2Items())}}});
    switch (CatalogueChoiceActivation(list1.size())) {
    case CatalogueActivation::Return:
        return ReturnAnswer();
    case CatalogueActivation::Analyse:
        return AnalyseCatalogueAnswer(list, list1.front().Position);
    case CatalogueActivation::Wait:
        break;
    }

    std::optional<ScriptedDialogAnswer> answer = TakeScriptedAnswer(dialog);
    if (!answer)
        return std::nullopt;
    if (answer->tag == "CANCEL")
        return ReturnAnswer();
    const std::string chosen =
        AnswerValue(*answer, "List1").value_or(list.At(list1.front().Position)->Uid);
    const int position = list.PositionOf(chosen);
    const bool inList1 =
        std::any_of(list1.begin(), list1.end(),
                    [&](const CatalogueListItem& item) { return item.Position == position; });
    if (answer->tag != "OK" || !inList1) {
        Refuse(dialog, "\"" + answer->tag + "\" with \"" + chosen + "\" is no catalogue of List1");
        return std::nullopt;
    }
    return AnalyseCatalogueAnswer(list, position);
}

std::optional<std::string> ScriptedAnalysisDialogs::ShowOlderAnalysh() {
    const std::string dialog = "VordShowOlderAnalysh";
    record_.push_back({dialog, {}});
    std::optional<ScriptedDialogAnswer> answer = TakeScriptedAnswer(dialog);
    if (!answer)
        return std::nullopt;
    if (answer->tag != "DOLAST" && answer->tag != "DOAGAIN") {
        Refuse(dialog, "\"" + answer->tag + "\" is no answer the form gives");
        return std::nullopt;
    }
    return answer->tag;
}

std::optional<std::string>
ScriptedAnalysisDialogs::DefineSettings(const std::vector<VordParamSetting>& askOnceParameters,
                                        const std::string& timUid) {
    const std::string dialog = "DefSettings";
    const std::vector<VordParamSetting> opening = ReadVordParamSettings(timUid, askOnceParameters);
    const float before = Settings().ProfitPercent;
    const std::string shownProfit = ProfitPercentText(before);
    std::vector<std::string> rows(opening.size());
    std::vector<std::string> openingValues(opening.size());
    std::transform(opening.begin(), opening.end(), rows.begin(),
                   [](const VordParamSetting& row) { return row.name + "\t" + row.value; });
    std::transform(opening.begin(), opening.end(), openingValues.begin(),
                   [](const VordParamSetting& row) { return row.value; });
    record_.push_back({dialog, {{"Text1", shownProfit}, {"Spread1", RecordLines(rows)}}});

    std::optional<ScriptedDialogAnswer> answer = TakeScriptedAnswer(dialog);
    if (!answer)
        return std::nullopt;
    const std::string& tag = answer->tag;
    const std::string grid = AnswerValue(*answer, "Spread1").value_or(RecordLines(openingValues));
    const std::vector<std::string> newValues = SplitLines(grid);
    const bool gridFits = opening.empty() ? grid.empty() : newValues.size() == opening.size();
    const std::string clear = AnswerValue(*answer, "Command2").value_or("0");
    if ((!tag.empty() && tag != "CANCEL") || !gridFits || (clear != "0" && clear != "1")) {
        Refuse(dialog, "tag \"" + tag + "\", the new values or Command2 do not fit the form");
        return std::nullopt;
    }

    if (clear == "1")
        ClearKeptAnswers(timUid);
    if (tag.empty()) {
        std::vector<VordParamSetting> stored = opening;
        for (std::size_t row = 0; row < stored.size(); ++row)
            stored[row].value = newValues[row];
        WriteVordParamSettings(timUid, stored);
    }
    Settings().ProfitPercent =
        ProfitPercentAfterDialog(before, tag, AnswerValue(*answer, "Text1").value_or(shownProfit));
    return tag;
}

} // namespace analysis
