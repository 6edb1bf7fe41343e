#include "wardrobe/plugin/ScriptedWardrobeDialogs.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <sstream>

#include "platform/ui/UiService.h"
#include "wardrobe/generator/CarcassTypeChoice.h"
#include "wardrobe/generator/DoorDialogModel.h"
#include "wardrobe/model/DoorTypeTable.h"
#include "wardrobe/model/ObjNodes.h"

namespace wardrobe {

using morvi::AnswerValue;
using morvi::ScriptedDialogAnswer;

namespace {

constexpr const char* kDoorDialog = "Brimo_ChooseDoorType";

void RefuseAnswer(const std::string& why) {
    morvi::Session().RefuseDialogAnswer(kDoorDialog, why);
}

// The whole text as a number; nothing when it is not one.
std::optional<int> WholeNumber(const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || at != end) {
        return std::nullopt;
    }
    return number;
}

// A position n (from 1) of a list of that many entries, as a 0-based choice.
std::optional<int> Choice(const std::string& text, std::size_t count) {
    const std::optional<int> n = WholeNumber(text);
    if (!n || *n < 1 || static_cast<std::size_t>(*n) > count) {
        return std::nullopt;
    }
    return *n - 1;
}

// What a row of the script asks for, each choice 0-based.
struct ScriptRow {
    std::int16_t type = 0;
    std::string width; // "" keeps the type's first width
    int model = 0;
    std::optional<int> side;
    int finish = 0;
};

// Reads a row of the script against the lists the dialog would offer for it; the reason when
// they do not hold it.
std::optional<std::string> ReadRow(const std::string& item, ScriptRow& row) {
    std::istringstream fields(item);
    std::string word;
    fields >> word;
    const std::optional<int> type = WholeNumber(word);
    if (!type || *type < 1 || *type > DoorTypeCount) {
        return "δεν είναι τύπος πόρτας (1 έως 8).";
    }
    row.type = static_cast<std::int16_t>(*type);
    const DoorGridRow offered = NewDoorGridRow(row.type);
    const std::string typeName = "ο τύπος πόρτας «" + offered.TypeName + "»";
    std::map<std::string, std::string> named;
    bool first = true;
    while (fields >> word) {
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos && first) {
            row.width = word == "0" ? std::string() : word;
        } else {
            const std::string key = word.substr(0, std::min(equals, word.size()));
            if (equals == std::string::npos ||
                (key != "model" && key != "side" && key != "finish") || named.count(key) > 0) {
                return "άγνωστη λέξη «" + word + "».";
            }
            named[key] = word.substr(equals + 1);
        }
        first = false;
    }
    const auto& widths = offered.Widths;
    if (!row.width.empty() && std::find(widths.begin(), widths.end(), row.width) == widths.end()) {
        return typeName + " δεν έχει μήκος " + row.width + ".";
    }
    if (named.count("model") > 0) {
        const std::optional<int> model = Choice(named["model"], offered.Models.size());
        if (!model) {
            return typeName + " δεν έχει μοντέλο " + named["model"] + ".";
        }
        row.model = *model;
    }
    if (named.count("side") > 0) {
        if (!offered.HasSide) {
            return typeName + " δεν έχει πλευρά.";
        }
        if (named["side"] != "left" && named["side"] != "right") {
            return "η πλευρά είναι left ή right.";
        }
        row.side = named["side"] == "left" ? 0 : 1;
    }
    if (named.count("finish") > 0) {
        const std::size_t finishes = FinishEntries(ModelMaterial(row.type, row.model)).size();
        const std::optional<int> finish = Choice(named["finish"], finishes);
        if (!finish) {
            return "το μοντέλο «" + offered.Models.at(static_cast<std::size_t>(row.model)) +
                   "» δεν έχει φινίρισμα " + named["finish"] + ".";
        }
        row.finish = *finish;
    }
    return std::nullopt;
}

// Adds a row of the script as the user would in the dialog; the reason when the dialog would
// not let it be added (nothing of it then stays).
std::optional<std::string> AddRow(DoorDialogModel& dialog, const std::string& item) {
    ScriptRow row;
    if (std::optional<std::string> problem = ReadRow(item, row)) {
        return problem;
    }
    if (!dialog.AddRow(row.type)) {
        return "ο τύπος πόρτας «" + DoorTypeTable(row.type).TypeName + "» είναι κλειδωμένος.";
    }
    const int added = dialog.RowCount();
    dialog.ChooseModel(added, row.model);
    dialog.ChooseFinish(added, row.finish);
    if (row.side) {
        dialog.ChooseSide(added, *row.side);
    }
    if (!row.width.empty()) {
        dialog.ChooseWidth(added, row.width);
    }
    if (!dialog.TypeListEnabled()) { // the sum no longer fits
        const std::string why = "το συνολικό μήκος επιλογών (" + dialog.TotalText() +
                                ") ξεπερνά το μέγιστο επιτρεπτό μήκος (" + dialog.MaxLengthText() +
                                ").";
        dialog.DeleteRow(added);
        return why;
    }
    return std::nullopt;
}

// Adds the rows of the script, separated by ";"; blank ones are skipped.
void AddRows(DoorDialogModel& dialog, const std::string& rows) {
    std::istringstream items(rows);
    std::string item;
    while (std::getline(items, item, ';')) {
        const std::size_t start = item.find_first_not_of(" \t");
        if (start == std::string::npos) {
            continue;
        }
        item = item.substr(start, item.find_last_not_of(" \t") + 1 - start);
        if (const std::optional<std::string> why = AddRow(dialog, item)) {
            RefuseAnswer("Γραμμή «" + item + "»: " + *why);
        }
    }
}

void TypeSizes(DoorDialogModel& dialog, const ScriptedDialogAnswer& answer) {
    const auto length = AnswerValue(answer, "Length");
    const auto height = AnswerValue(answer, "Height");
    if (length)
        dialog.SetLengthText(*length);
    if (height)
        dialog.SetHeightText(*height);
    if (length || height)
        dialog.SizeBoxLostFocus();
}

// The carcass-type picker's answer: a type 1 to 4 is taken; "CANCEL", or none (the picker closed
// by its frame), changes nothing; any other is refused.
void PickCarcassType(DoorDialogModel& dialog, const std::string& tag) {
    if (!CarcassTypeOfTag(tag) && tag != "CANCEL" && !tag.empty()) {
        RefuseAnswer("Carcass \"" + tag + "\": the picker answers 1 to 4 or CANCEL");
        return;
    }
    dialog.ApplyCarcassTypeTag(tag);
}

// The carcass colour at its 0-based position in Combo1's list; a text that is no position of the
// list is refused and chooses nothing.
void ChooseCarcassColour(DoorDialogModel& dialog, const std::string& text) {
    const std::optional<int> choice = WholeNumber(text);
    if (!choice || *choice < 0 ||
        static_cast<std::size_t>(*choice) >= dialog.CarcassColours().size()) {
        RefuseAnswer("Combo1 \"" + text + "\": the list has the positions 0 to " +
                     std::to_string(static_cast<int>(dialog.CarcassColours().size()) - 1));
        return;
    }
    dialog.ChooseCarcassColour(*choice);
}

} // namespace

std::string ScriptedWardrobeDialogs::DoorTypeDialog() {
    DoorDialogModel dialog;
    dialog.Load();
    const auto answer = morvi::Ui().DialogAnswer(kDoorDialog, {});
    if (!answer)
        return "CANCEL";
    morvi::RefuseUnknownTagAndControls(*answer, {"OK", "CANCEL", ""},
                                       {"Length", "Height", "Carcass", "Combo1", "Rows"});
    if (answer->tag != "OK")
        return "CANCEL";
    TypeSizes(dialog, *answer);
    if (const auto carcass = AnswerValue(*answer, "Carcass"))
        PickCarcassType(dialog, *carcass);
    if (const auto colour = AnswerValue(*answer, "Combo1"))
        ChooseCarcassColour(dialog, *colour);
    if (const auto rows = AnswerValue(*answer, "Rows"))
        AddRows(dialog, *rows);
    if (dialog.Next() == DoorDialogModel::NextResult::Refused) {
        RefuseAnswer(dialog.NextProblem().empty() ? "το «Επόμενο >» δεν είναι διαθέσιμο."
                                                  : dialog.NextProblem());
    }
    return dialog.Tag();
}

void ScriptedWardrobeDialogs::ReloadNodes(const std::string& /*caption*/,
                                          std::int32_t /*partCount*/) {
    CreateAllObjNodes(0);
}

} // namespace wardrobe
