/*
 * Builds every part's node at once with no progress window, keeping only the label in
 * progressLabel; the caption and the count are not used.
 */
#include "wardrobe/editor/HeadlessEditorView.h"

#include "wardrobe/model/ObjNodes.h"

namespace wardrobe {

void HeadlessEditorView::BuildAllNodes(const std::string& /*caption*/, const std::string& label,
                                       std::int32_t /*count*/) {
    progressLabel = label;
    CreateAllObjNodes(-1);
}

} // namespace wardrobe
