#include "wardrobe/plugin/ScriptedWardrobeDialogs.h"

#include <charconv>
#include <sstream>

#include "platform/ui/UiService.h"
#include "wardrobe/generator/DoorDialogModel.h"
#include "wardrobe/model/ObjNodes.h"

namespace wardrobe {

using morvi::AnswerValue;
using morvi::ScriptedDialogAnswer;

namespace {

// Adds the rows of the script: "type width" each, separated by ";".
void AddRows(DoorDialogModel& dialog, const std::string& rows) {
    std::istringstream items(rows);
    std::string item;
    while (std::getline(items, item, ';')) {
        std::istringstream fields(item);
        int type = 0;
        std::string width;
        if (!(fields >> type) || !dialog.AddRow(static_cast<std::int16_t>(type)))
            continue;
        if (fields >> width && width != "0")
            dialog.ChooseWidth(dialog.RowCount(), width);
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

} // namespace

std::string ScriptedWardrobeDialogs::DoorTypeDialog() {
    DoorDialogModel dialog;
    dialog.Load();
    const auto answer = morvi::Ui().DialogAnswer("Brimo_ChooseDoorType", {});
    if (!answer || answer->tag != "OK")
        return "CANCEL";
    TypeSizes(dialog, *answer);
    if (const auto carcass = AnswerValue(*answer, "Carcass"))
        dialog.ApplyCarcassTypeTag(*carcass);
    // The carcass colour: its 0-based position in Combo1's list; a text that is no position
    // chooses nothing.
    if (const auto colour = AnswerValue(*answer, "Combo1")) {
        int choice = -1;
        std::from_chars(colour->data(), colour->data() + colour->size(), choice);
        dialog.ChooseCarcassColour(choice);
    }
    if (const auto rows = AnswerValue(*answer, "Rows"))
        AddRows(dialog, *rows);
    dialog.Next();
    return dialog.Tag();
}

void ScriptedWardrobeDialogs::ReloadNodes(const std::string& /*caption*/,
                                          std::int32_t /*partCount*/) {
    CreateAllObjNodes(0);
}

} // namespace wardrobe
