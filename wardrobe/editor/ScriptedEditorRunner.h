#pragma once
// The editor of a scripted session: it takes the next answer queued for "BrimoMainFrm" and runs
// the editor without a window. The answer's values may insert items first: "Insert" holds
// items separated by ";", each an object type and the wished point of its lower left corner in
// millimetres, "102 0 1000" (type, X, z); an item the placement refuses is left out. Value
// "ShowDoorsFL" "1" or "0" presses or releases the show-doors button. The answer's
// tag is the editor's; with no answer queued the editor answers "CANCEL".
#include "wardrobe/editor/EditorRunner.h"

namespace wardrobe {

class ScriptedEditorRunner : public EditorRunner {
public:
    std::string RunEditor() override;
};

} // namespace wardrobe
