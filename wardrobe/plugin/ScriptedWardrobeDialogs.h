#pragma once
// The wardrobe's windows in a scripted session: each takes the next answer queued for its name
// through the installed ui (the session's queue), and with none it is left as if cancelled.
//
// Brimo_ChooseDoorType: the dialog loads the design; values "Length" and "Height" (cm) are typed
// into the size boxes, "Rows" adds rows, each "type width" (cm, 0 keeps the type's first width)
// separated by ";", "Carcass" takes a carcass type 1 to 4, "Combo1" chooses the carcass colour
// at that 0-based position of the list. Tag "OK" presses Next; any other tag cancels. A Next that
// the dialog refuses counts as a cancel.
//
// ProcedureFrm: shown without an answer; it builds the nodes.
#include "wardrobe/plugin/WardrobeDialogs.h"

namespace wardrobe {

class ScriptedWardrobeDialogs : public WardrobeDialogs {
public:
    std::string DoorTypeDialog() override;
    void ReloadNodes(const std::string& caption, std::int32_t partCount) override;
};

} // namespace wardrobe
