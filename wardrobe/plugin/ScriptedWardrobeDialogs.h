#pragma once
// The wardrobe's windows in a scripted session: each takes the next answer queued for its name
// through the installed ui (the session's queue), and with none it is left as if cancelled.
//
// Brimo_ChooseDoorType: the dialog loads the design (a stored design's rows come back first);
// values "Length" and "Height" (cm) are typed into the size boxes, "Carcass" is the carcass-type
// picker's answer (a type 1 to 4; "CANCEL" or nothing changes nothing), "Combo1" chooses the
// carcass colour at that 0-based position of the list, and "Rows" adds rows at the end,
// separated by ";", each
//     <type> [<width>] [model=<n>] [side=left|right] [finish=<n>]
// the door type 1 to 8; the width in cm, one of the type's standard widths (none or 0: the
// first); the model at position n (from 1) of the type's models, as column "Μοντέλο" lists
// them (none: the first); the hinge side of a type that has one (none: left); the finish at
// position n (from 1) of the model's finishes (none: the first). For example
//     Rows="1 60 model=3 side=right finish=2;8 30"
// Tag "OK" presses Next; "CANCEL" presses Cancel, and no tag is the dialog closed by its frame,
// a cancel too.
// What the dialog itself would not allow fails the answer: a tag it never gives cancels; a
// value for a control other than those above, a carcass type or a Combo1 position its lists do
// not hold changes nothing, and the rest of the answer is carried out; a row it cannot add (a
// locked door type, a width that takes the sum past the maximum, a width, model, side or finish its
// lists do not hold, a word it does not know) is left out; a Next it refuses (a bad height or
// length) leaves the dialog as a cancel. Each marks the dialog's answer refused in the
// session's record with the reason, so the session does not pass.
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
