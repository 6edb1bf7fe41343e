#pragma once
// The host's construction library: node trees, node merging and construction parameters, over
// the nodes of the bridge library.
//
// A node's data address (selector 1 of qmtGetNodePtr) is its handle, so the merge takes the
// values qmtGetNodePtr gave. Every node can be merged (selector 5 answers 1 for a live node).
#include <cstdint>

namespace morvi {

// Selectors of qmtGetNodePtr.
inline constexpr std::int32_t kNodeDataSelector = 1;
inline constexpr std::int32_t kNodeMergeableSelector = 5;

// Makes prepared construction parameters current for the nodes built next; 0 for an unknown
// handle.
std::int32_t qmtApplyQRMParams(std::int32_t handle);

// Hangs the child (with its subtree) under the parent: it is then moved, turned, mirrored,
// drawn and destroyed with the parent. 0 when refused (see AttachNode).
std::int32_t qmtAttachNode(std::int32_t child, std::int32_t parent);

// Selector 1: the node's data address; selector 5: 1 when the node can be merged. 0 for an
// unknown node or another selector.
std::int32_t qmtGetNodePtr(std::int32_t node, std::int32_t selector);

// The node whose data address is `into` takes the geometry of the one whose data address is
// `from`; the caller destroys `from` afterwards.
std::int32_t qmtMergeNodes(std::int32_t from, std::int32_t into);

} // namespace morvi
