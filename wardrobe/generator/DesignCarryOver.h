#pragma once
// Carrying the user's inner items over when the door-openings dialog builds a wardrobe anew: the
// old design is put aside, the generator builds the new one, each old area is matched to a new
// area, and every inner item of a matched area follows into it with all its children.
#include <cstdint>
#include <vector>

#include "wardrobe/model/AREAS.h"
#include "wardrobe/model/BRMOBJECTS.h"

namespace wardrobe {

struct PutAsideDesign {
    BRMOBJECTS Objects; // full copies filed under "1", "2", ... (their Key members as they were)
    AREAS Areas;        // filed the same way
};

// Copies the current parts and areas aside, destroys the parts' 3D nodes and empties both.
PutAsideDesign PutDesignAside();

// For each old area (1 to its count, at index 0 ...), the position of the new area it matches,
// 0 for none. Pass 1 matches old area i to new area i when both have the same X, Y, l and w;
// pass 2 matches each old area left to the first new area not yet taken of the same l and w.
std::vector<std::int32_t> MatchAreas(const AREAS& oldAreas, const AREAS& newAreas);

// Adds to the current design, under the next free keys, every top-level inner item of the old
// design (ObjType above 100, ParentId 0) whose area has a match, shifted along X by its area's
// move, with every part that belongs to it (ParentId its key: connectors and screws, tube
// sockets, shelf supports) re-parented to its new key. An item that names no old area (AreaKey 0
// or beyond the old areas) or an area without a match stays behind with its children. Carried
// parts have no node.
void CarryInnerItems(const PutAsideDesign& old, const std::vector<std::int32_t>& match);

} // namespace wardrobe
