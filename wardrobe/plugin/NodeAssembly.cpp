/*
 * Builds the host's node tree from the current design's parts: the first part with a positive node
 * becomes the record's root, and every other node is attached under it and placed, unless the
 * doors are hidden and it belongs to a door part.
 */
#include "wardrobe/plugin/NodeAssembly.h"

#include "platform/scene/Host3D.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/ObjTypeCodes.h"
#include "wardrobe/plugin/PlaceObjectNode.h"

namespace wardrobe {

bool IsDoorPartType(std::int16_t objType) {
    return objType == ObjTypeCodes::Door || objType == ObjTypeCodes::Knob ||
           objType == ObjTypeCodes::AluHandle || objType == ObjTypeCodes::NarrowAluHandle;
}

void AssembleObjectNodes(morvi::HostObjRecord& record) {
    BRMOBJECTS& parts = DesignObjects();
    std::int32_t root = 0;
    for (std::int32_t position = 1; position <= parts.Count(); ++position) {
        root = parts.Item(position).LPNODEDATA;
        if (root > 0) {
            record.SetRootNode(root);
            PlaceObjectNode(position, root);
            break;
        }
    }
    // With no positive node, root holds the last part's value (0 or less, or 0 for an empty
    // design) and nothing is attached.
    if (root <= 0)
        return;
    const bool doorsShown = ShowDoorsFlag().Number() != 0;
    morvi::Host3D& host = morvi::CurrentHost3D();
    for (std::int32_t position = 1; position <= parts.Count(); ++position) {
        BRMOBJ& part = parts.Item(position);
        // Skips the root itself and parts without a node.
        if (part.LPNODEDATA == root || part.LPNODEDATA <= 0)
            continue;
        if (!doorsShown && IsDoorPartType(part.ObjType)) {
            host.Destroy3D(part.LPNODEDATA);
            part.LPNODEDATA = 0;
            continue;
        }
        host.qmtAttachNode(part.LPNODEDATA, root);
        PlaceObjectNode(position, part.LPNODEDATA);
    }
}

} // namespace wardrobe
