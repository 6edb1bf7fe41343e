#include "wardrobe/editor/ScriptedEditorRunner.h"

#include <sstream>

#include "platform/session/ScriptedSession.h"
#include "platform/ui/UiService.h"
#include "wardrobe/editor/BrimoEditor.h"
#include "wardrobe/editor/HeadlessEditorView.h"
#include "wardrobe/editor/InsertableItems.h"

namespace wardrobe {

namespace {

int ListIndexOf(double type) {
    for (int i = 0; i < kInsertableItemCount; ++i) {
        if (InsertableItems()[static_cast<std::size_t>(i)].objType == type)
            return i + 1;
    }
    return 0;
}

void RefuseItem(const std::string& item, const std::string& why) {
    morvi::Session().RefuseDialogAnswer("BrimoMainFrm", "Insert \"" + item + "\": " + why);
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

} // namespace

std::string ScriptedEditorRunner::RunEditor() {
    auto answer = morvi::Ui().DialogAnswer("BrimoMainFrm", {});
    HeadlessEditorView view;
    BrimoEditor editor(view);
    editor.Load();
    editor.Resize();
    std::string tag = "CANCEL";
    if (answer) {
        if (auto insert = answer->values.find("Insert"); insert != answer->values.end())
            InsertItems(editor, insert->second);
        if (auto doors = answer->values.find("ShowDoorsFL"); doors != answer->values.end())
            editor.ToolbarClick(ToolbarKeys::ShowDoorsFL, doors->second == "1");
        tag = answer->tag;
    }
    const int button = tag == "OK" ? 0 : tag == "BACK" ? 1 : 2;
    editor.CommandClick(button);
    editor.Unload();
    return editor.Tag();
}

} // namespace wardrobe
