#pragma once
// A part's sizes in millimetres: l along X (the wardrobe's length), w along Y (its depth), h
// along z (its height); st is 0 on every part.

namespace wardrobe {

struct Dimensions {
    float l = 0;
    float w = 0;
    float h = 0;
    float st = 0;

    bool operator==(const Dimensions&) const = default;
};

} // namespace wardrobe
