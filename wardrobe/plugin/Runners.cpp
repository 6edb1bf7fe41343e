/*
 * Maps the dialog and editor outcomes to the kRun codes that RunDesignDialogs branches on.
 */
#include "wardrobe/plugin/Runners.h"

#include "wardrobe/editor/EditorRunner.h"
#include "wardrobe/plugin/WardrobeDialogs.h"

namespace wardrobe {

std::int32_t RunDoorTypeDialog() {
    // Any answer but "OK" counts as Back, which makes RunDesignDialogs give up.
    return CurrentWardrobeDialogs().DoorTypeDialog() == "OK" ? kRunOk : kRunBack;
}

std::int32_t EditorAnswerOf(const std::string& tag) {
    if (tag == "OK")
        return kRunOk;
    if (tag == "BACK")
        return kRunBack;
    if (tag == "CANCEL")
        return kRunCancel;
    return kRunNoAnswer;
}

std::int32_t RunMainEditorAnswer() {
    return EditorAnswerOf(RunMainEditor());
}

} // namespace wardrobe
