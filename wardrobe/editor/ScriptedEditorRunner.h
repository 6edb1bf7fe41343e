#pragma once
// The editor of a scripted session: it takes the next answer queued for "BrimoMainFrm" and runs
// the editor without a window. The answer's values may insert items first: "Insert" holds
// items separated by ";", each an object type and the wished point of its lower left corner in
// millimetres, "102 0 1000" (type, X, z); an item the placement refuses is left out. Value
// "ShowDoorsFL" "1" or "0" presses or releases the show-doors button. The answer's tag presses
// the exit button of that name, "OK", "BACK" or "CANCEL"; no tag is the window closed by its
// frame, answered "CANCEL" as the Qt side answers it; with no answer queued the editor answers
// "CANCEL".
//
// What the editor does not have is refused: the answer is marked refused in the session's
// record with the reason, so the session does not pass, and the rest of the answer is carried
// out. A tag the editor never gives presses no button and is answered as written, so the life
// cycle takes it where it takes any other tag (back to the door-openings dialog); a value for a
// control other than the two above, or a ShowDoorsFL other than "1" or "0", changes nothing.
#include "wardrobe/editor/EditorRunner.h"

namespace wardrobe {

class ScriptedEditorRunner : public EditorRunner {
public:
    std::string RunEditor() override;
};

} // namespace wardrobe
