/*
 * Maps the construction library's qmt calls onto the bridge node store, where a node's handle also
 * serves as its data address.
 */
#include "platform/construction/Qrmdll.h"

#include "platform/bridge/ConstructionParams.h"
#include "platform/bridge/Node3D.h"

namespace morvi {

std::int32_t qmtApplyQRMParams(std::int32_t handle) {
    return ApplyConstructionParams(handle);
}

std::int32_t qmtAttachNode(std::int32_t child, std::int32_t parent) {
    return AttachNode(child, parent);
}

// Selector 1 answers the handle itself, which qmtMergeNodes later passes to MergeNodeGeometry.
std::int32_t qmtGetNodePtr(std::int32_t node, std::int32_t selector) {
    if (!NodeExists(node))
        return 0;
    switch (selector) {
    case kNodeDataSelector:
        return node;
    case kNodeMergeableSelector:
        return 1;
    default:
        return 0;
    }
}

std::int32_t qmtMergeNodes(std::int32_t from, std::int32_t into) {
    return MergeNodeGeometry(from, into);
}

} // namespace morvi
