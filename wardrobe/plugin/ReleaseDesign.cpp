/*
 * Empties the current design's part and area collections, touching no node.
 */
#include "wardrobe/plugin/ReleaseDesign.h"

#include "wardrobe/model/DesignerState.h"

namespace wardrobe {

void ReleaseDesign() {
    DesignObjects().Clear();
    DesignAreas().Clear();
}

} // namespace wardrobe
