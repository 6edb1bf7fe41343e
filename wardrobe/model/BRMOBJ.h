#pragma once
// One part of a wardrobe: carcass panel, door leaf, hardware line, label or inner fitting. Plain
// data; the rules live with the factories, the stream, the generator and the editor. The five
// sub-objects belong to the part: writing their fields changes the part. A new part holds 0 in
// every number, empty texts and empty values of variable type.
//
// Flags are 8-bit: 255 on, 0 off. Sizes and positions are millimetres.
#include <cstdint>
#include <string>

#include "wardrobe/model/Dimensions.h"
#include "wardrobe/model/Prodset.h"
#include "wardrobe/model/Variant.h"
#include "wardrobe/model/pos.h"

namespace wardrobe {

struct BRMOBJ {
    std::string Key;               // the decimal text of its key number (= its position)
    Variant Id;                    // order class in the parts list (an Integer)
    Variant ParentId;              // key number or key text of the part it belongs to; 0 for none
    Dimensions RealDim;            // finished sizes: drawn, placed, tested for overlap
    Dimensions GenDim;             // nominal (stock) sizes: exported
    std::int16_t D3d = 0;          // host 3D code of its node; 0: no geometry
    pos Position;                  //
    Prodset ProdInfo;              // product codes of its materials
    std::uint8_t AllowLR = 0;      // a door leaf's side may be changed
    std::uint8_t LRSet = 0;        // a door leaf's side or place among the leaves
    std::uint8_t Autosize = 0;     // the editor sizes the item to its area
    std::uint8_t System = 0;       // 255 on every part
    std::uint8_t FollowS32 = 0;    // keeps to the 32-mm hole grid
    float S32Offset = 0;           // shift from the 32-mm grid
    std::int16_t ObjType = 0;      // object-type code (ObjTypeCodes)
    float NoofObjs = 0;            // how many pieces the part stands for
    Variant doortype;              // door type id 1 to 8 of a door leaf
    Variant LABEL;                 // text of a label
    std::int32_t LPNODEDATA = 0;   // handle of its host 3D node; 0: none
    Dimensions DrawDim;            // sizes its node was last built with
    std::int16_t MovRotCurVal = 0; // opening of a door leaf, 0 closed to 100 open
    Variant tmModel;               // door material code 1 to 5 of a door leaf
    std::int32_t MinL = 0;         // smallest width the editor may give the item
    std::int32_t MaxL = 0;         // largest width the editor may give the item
    std::int16_t AreaKey = 0;      // 1-based position in AREAS of its area; 0 for none
    std::string NotesSys;          // note shown in the parts list
    std::string Tag;               // construction text of a framed door

    bool operator==(const BRMOBJ&) const = default;
};

// The opening of a door leaf held to 0..100, as every computation from it takes it.
std::int16_t DoorOpening(const BRMOBJ& part);

} // namespace wardrobe
