#pragma once
// The wardrobe's nodes handed to the host as one tree: the first part with a node is the root,
// every other part's node hangs under it, each placed in the host model (PlaceObjectNode).
#include "common/HostObjRecord.h"

namespace wardrobe {

// Whether the part type is shown only while the doors are (door leaf, knob, the two aluminium
// handles).
bool IsDoorPartType(std::int16_t objType);

// Sets RootNode of the record to the first part's node and places it, then attaches and places
// every other part's node under it. With the doors hidden (ShowDoorsFlag 0) the nodes of door
// parts stay out of the tree and are destroyed, their parts left without a node. A design
// without nodes leaves RootNode as it was.
void AssembleObjectNodes(morvi::HostObjRecord& record);

} // namespace wardrobe
