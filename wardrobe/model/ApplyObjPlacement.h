#pragma once
// Sets the model matrix of the current scene that puts a part where it stands, a door leaf and
// every part hanging on it at the door's opening (DoorMotionRules); called after
// OGL_LoadIdentity and before the part's display list.
#include <cstdint>

#include "wardrobe/model/BRMOBJ.h"
#include "wardrobe/model/DoorMotionRules.h"

namespace wardrobe {

// The values the door-motion rule reads of the part at `key` and of its door (the part itself
// when its ParentId is 0, else the part at the position ParentId names). Throws
// std::out_of_range when either position names no part.
PlacementValues PlacementValuesOf(std::int32_t key);

// Makes the rule's moves and turns with OGL_Translatef and OGL_Rotatef (about the z axis).
void ApplyObjPlacement(std::int32_t key);

} // namespace wardrobe
