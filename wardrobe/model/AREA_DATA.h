#pragma once
// One placement area of a section: a rectangle in the front plane, in millimetres. X is its left
// edge along the front, Y its lower edge above the floor, l its width and w its height.

namespace wardrobe {

struct AREA_DATA {
    float X = 0;
    float Y = 0;
    float l = 0;
    float w = 0;

    bool operator==(const AREA_DATA&) const = default;
};

} // namespace wardrobe
