/*
 * Creates new parts in the design's object collection and gives each the starting members every
 * part factory relies on; MakeCountedPart starts from MakePart and then strips size, position and
 * node, and Size and At turn millimetres given as doubles into the Singles a part stores.
 */
#include "wardrobe/model/PartFactory.h"

#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/NewObjKey.h"

namespace wardrobe {

NewPart MakePart(std::int16_t objType, std::int16_t id, const Variant& parent) {
    // The key is taken once and used for both Add and Item, so the reference returned in NewPart
    // is the part just added under that key.
    const std::string key = KeyText(NewObjKey());
    DesignObjects().Add(key);
    BRMOBJ& part = DesignObjects().Item(key);
    part.ObjType = objType;
    part.System = 255;
    part.Id = id;
    part.ParentId = parent;
    part.NoofObjs = 1;
    part.S32Offset = 0;
    return NewPart{key, part};
}

NewPart MakeCountedPart(std::int16_t objType, std::int16_t id, double count, const Variant& parent,
                        bool carcassColour) {
    NewPart made = MakePart(objType, id, parent);
    // The piece count replaces the 1 that MakePart set and is narrowed to a Single, so a count of
    // 4 gives NoofObjs 4.
    made.part.NoofObjs = static_cast<float>(count);
    made.part.D3d = 0;
    made.part.AllowLR = 0;
    // Prodset{} has all four codes 0, so a line without the carcass colour carries no product
    // codes.
    made.part.ProdInfo = carcassColour ? CurrentProductSet() : Prodset{};
    return made;
}

Dimensions Size(double l, double w, double h) {
    return Dimensions{static_cast<float>(l), static_cast<float>(w), static_cast<float>(h), 0};
}

pos At(double X, double Y, double z) {
    return pos{static_cast<float>(X), static_cast<float>(Y), static_cast<float>(z)};
}

} // namespace wardrobe
