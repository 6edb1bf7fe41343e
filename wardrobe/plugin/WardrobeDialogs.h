#pragma once
// The windows of the wardrobe's life cycle as the plug-in's root installs them: the door-openings
// dialog, the editor and the progress window of a reload. The Qt side shows the real forms
// (forms/QtWardrobeDialogs); the scripted side answers from the session's script
// (ScriptedWardrobeDialogs). Each works on the current design.
#include <cstdint>
#include <string>

namespace wardrobe {

class WardrobeDialogs {
public:
    virtual ~WardrobeDialogs() = default;

    // Brimo_ChooseDoorType over the current design, its first door type selected: "OK" when Next
    // built the wardrobe, anything else when it was left.
    virtual std::string DoorTypeDialog() = 0;

    // The editor (BrimoMainFrm) over the current design: "OK", "BACK" or "CANCEL". Whatever the
    // answer, every part with a 3D code has its node afterwards and ShowDoorsFlag holds the state
    // of the editor's show-doors button.
    virtual std::string MainEditor() = 0;

    // ProcedureFrm of a reload: Label1 shows `caption`, the bar counts `partCount` parts, and
    // every part's node is built without display lists. A failed build goes on to the caller.
    virtual void ReloadNodes(const std::string& caption, std::int32_t partCount) = 0;
};

// The dialogs the root installed; the scripted side when none is.
WardrobeDialogs& CurrentWardrobeDialogs();
// Installs the dialogs (not owned; nullptr goes back to the scripted side).
void SetWardrobeDialogs(WardrobeDialogs* dialogs);

} // namespace wardrobe
