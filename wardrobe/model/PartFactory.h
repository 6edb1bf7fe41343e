#pragma once
// What every part factory does first: a new part in the design under the lowest free key
// (NewObjKey), with System on, its parent, one piece and no grid offset.
#include <cstdint>
#include <string>

#include "wardrobe/model/BRMOBJ.h"
#include "wardrobe/model/Variant.h"

namespace wardrobe {

struct NewPart {
    std::string key;
    BRMOBJ& part;
};

// Adds a part of the object type under the next key: ObjType, System 255, Id, ParentId,
// NoofObjs 1, S32Offset 0; every other member as a new part has it.
NewPart MakePart(std::int16_t objType, std::int16_t id, const Variant& parent);

// A counted hardware line: a part without size, position or node (D3d 0, AllowLR 0) standing
// for `count` pieces, with the carcass colour's product codes or none.
NewPart MakeCountedPart(std::int16_t objType, std::int16_t id, double count, const Variant& parent,
                        bool carcassColour);

// Sizes of a part (st 0) and a position, in millimetres, stored as Singles.
Dimensions Size(double l, double w, double h);
pos At(double X, double Y, double z);

} // namespace wardrobe
