#pragma once
// The windows of the wardrobe's life cycle as the plug-in's root installs them: the door-openings
// dialog and the progress window of a reload (the editor has its own runner,
// wardrobe/editor/EditorRunner.h). The Qt side shows the real forms (forms/QtWardrobeDialogs);
// the scripted side answers from the session's script (ScriptedWardrobeDialogs). Each works on
// the current design.
#include <cstdint>
#include <string>

namespace wardrobe {

class WardrobeDialogs {
public:
    virtual ~WardrobeDialogs() = default;

    // Brimo_ChooseDoorType over the current design, its first door type selected: "OK" when Next
    // built the wardrobe, anything else when it was left.
    virtual std::string DoorTypeDialog() = 0;

    // ProcedureFrm of a reload: Label1 shows `caption`, the bar counts `partCount` parts, and
    // every part's node is built without display lists. A failed build goes on to the caller.
    virtual void ReloadNodes(const std::string& caption, std::int32_t partCount) = 0;
};

// The dialogs the root installed; the scripted side when none is.
WardrobeDialogs& CurrentWardrobeDialogs();
// Installs the dialogs (not owned; nullptr goes back to the scripted side).
void SetWardrobeDialogs(WardrobeDialogs* dialogs);

} // namespace wardrobe
