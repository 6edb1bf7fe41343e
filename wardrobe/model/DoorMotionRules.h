#pragma once
// The door motion of the wardrobe: how a part is placed in the editor's view, a door leaf and
// every part that hangs on it shown at the door's opening. A pure rule from the values of the
// part and of its door to the moves and turns of the model matrix, in the order they are made;
// ApplyObjPlacement makes them as OGL_Translatef and OGL_Rotatef calls.
//
// The view's x runs opposite to the design's X, so every placement starts from minus the part's
// X. Openings outside 0 to 100 are held to that range.
#include <cstdint>
#include <vector>

namespace wardrobe {

struct PlacementStep {
    enum class Kind { Translate, Rotate };
    Kind kind = Kind::Translate;
    float x = 0; // the move, or for a turn the angle in degrees about the vertical axis
    float y = 0;
    float z = 0;

    static PlacementStep T(float x, float y, float z) { return {Kind::Translate, x, y, z}; }
    static PlacementStep R(float angle) { return {Kind::Rotate, angle, 0, 0}; }
    bool operator==(const PlacementStep&) const = default;
};

// What the rule reads of a part and of its door (the part itself when it hangs on nothing).
struct PlacementValues {
    float pX = 0, pY = 0, pz = 0; // the part's Position
    float l = 0;                  // the part's RealDim length
    std::int16_t objType = 0;     // the part's ObjType
    std::int16_t vp = 0;          // the part's own MovRotCurVal
    std::uint8_t lrSet = 0;       // the part's own LRSet

    std::int16_t doorObjType = 0; // the door's ObjType (5 for a door leaf)
    float dX = 0;                 // the door's Position X
    float L = 0;                  // the door's RealDim length
    float DL = 0;                 // the door's DrawDim length
    double doorType = 0;          // the door's doortype
    std::int16_t v = 0;           // the door's MovRotCurVal
    std::uint8_t doorLrSet = 0;   // the door's LRSet
};

std::vector<PlacementStep> PlacementSteps(const PlacementValues& values);

} // namespace wardrobe
