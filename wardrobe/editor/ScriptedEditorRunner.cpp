#include "wardrobe/editor/ScriptedEditorRunner.h"

#include <optional>
#include <sstream>

#include "platform/session/ScriptedSession.h"
#include "platform/ui/UiService.h"
#include "wardrobe/editor/BrimoEditor.h"
#include "wardrobe/editor/HeadlessEditorView.h"
#include "wardrobe/editor/InsertableItems.h"

namespace wardrobe {

namespace {

constexpr const char* kEditor = "BrimoMainFrm";

int ListIndexOf(double type) {
    for (int i = 0; i < kInsertableItemCount; ++i) {
        if (InsertableItems()[static_cast<std::size_t>(i)].objType == type)
            return i + 1;
    }
    return 0;
}

void RefuseItem(const std::string& item, const std::string& why) {
    morvi::Session().RefuseDialogAnswer(kEditor, "Insert \"" + item + "\": " + why);
}

// Inserts each item of the script ("type x z", separated by ";") at its point and confirms
// it. An item that cannot be read, names no insertable kind or is not accepted at its point
// is left out, and the answer is marked refused, so the session does not pass unnoticed.
void InsertItems(BrimoEditor& editor, const std::string& script) {
    std::istringstream items(script);
    std::string item;
    while (std::getline(items, item, ';')) {
        std::istringstream fields(item);
        double type = 0;
        double x = 0;
        double z = 0;
        if (item.find_first_not_of(" \t") == std::string::npos)
            continue;
        if (!(fields >> type >> x >> z)) {
            RefuseItem(item, "not a type and a point");
            continue;
        }
        if (ListIndexOf(type) == 0) {
            RefuseItem(item, "no insertable item of that type");
            continue;
        }
        editor.ToolbarClick(ToolbarKeys::InsertNew, true);
        editor.ListItemClick(ListIndexOf(type));
        if (editor.MoveCurObjectTo(x, 0, z) != 0)
            editor.KeyUp(EditorKeys::Enter, 0); // drops it; a further item becomes pending
        else
            RefuseItem(item, "the item does not fit there");
        editor.ToolbarClick(ToolbarKeys::InsertNew, false);
    }
}

// Presses the show-doors button ("1") or releases it ("0"); any other value is refused and
// leaves the button as it was.
void ShowDoors(BrimoEditor& editor, const std::string& value) {
    if (value != "1" && value != "0") {
        morvi::Session().RefuseDialogAnswer(kEditor, "ShowDoorsFL \"" + value +
                                                         "\": the button is pressed (1) or not "
                                                         "(0)");
        return;
    }
    editor.ToolbarClick(ToolbarKeys::ShowDoorsFL, value == "1");
}

// The exit button of a tag: 0 "OK", 1 "BACK", 2 "CANCEL"; no tag is the window closed by its
// frame, which the editor's runner answers as "CANCEL". Nothing for a tag the editor never
// gives.
std::optional<int> ButtonOf(const std::string& tag) {
    if (tag == "OK")
        return 0;
    if (tag == "BACK")
        return 1;
    if (tag == "CANCEL" || tag.empty())
        return 2;
    return std::nullopt;
}

} // namespace

std::string ScriptedEditorRunner::RunEditor() {
    auto answer = morvi::Ui().DialogAnswer(kEditor, {});
    HeadlessEditorView view;
    BrimoEditor editor(view);
    editor.Load();
    editor.Resize();
    std::string tag = "CANCEL";
    if (answer) {
        morvi::RefuseUnknownTagAndControls(*answer, {"OK", "BACK", "CANCEL", ""},
                                           {"Insert", ToolbarKeys::ShowDoorsFL});
        if (const auto insert = morvi::AnswerValue(*answer, "Insert"))
            InsertItems(editor, *insert);
        if (const auto doors = morvi::AnswerValue(*answer, ToolbarKeys::ShowDoorsFL))
            ShowDoors(editor, *doors);
        tag = answer->tag;
    }
    const std::optional<int> button = ButtonOf(tag);
    if (button)
        editor.CommandClick(*button);
    editor.Unload();
    return button ? editor.Tag() : tag;
}

} // namespace wardrobe
