#pragma once
// A part's position in millimetres: its corner with the smallest X (along the front), Y (from the
// back towards the front) and z (height above the floor).

namespace wardrobe {

struct pos {
    float X = 0;
    float Y = 0;
    float z = 0;

    bool operator==(const pos&) const = default;
};

} // namespace wardrobe
