/*
 * Alternates the door-type dialog and the main editor until the editor's OK or a cancel,
 * destroying the design's nodes before every retry and on every failure.
 */
#include "wardrobe/plugin/DesignDialogs.h"

#include "wardrobe/model/ObjNodes.h"
#include "wardrobe/plugin/Runners.h"

namespace wardrobe {

bool RunDesignDialogs(bool editorFirst) {
    bool first = editorFirst;
    for (;;) {
        if (!first && RunDoorTypeDialog() != kRunOk) {
            DestroyAllObjNodes();
            return false;
        }
        // Only the first pass may skip the dialog.
        first = false;
        const std::int32_t answer = RunMainEditorAnswer();
        if (answer == kRunOk)
            return true;
        DestroyAllObjNodes();
        if (answer == kRunCancel)
            return false;
    }
}

} // namespace wardrobe
