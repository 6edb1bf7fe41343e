#pragma once
// The geometry of placing inner items in the front plane (millimetres): the 32-mm grid, the
// area that holds a rectangle, the inner item a rectangle meets, and the clipping of a free span
// by an obstacle.
#include <cstdint>

namespace wardrobe {

// The nearest line of the 32-mm grid, halves going up: Snap(48) is 64, Snap(47) is 32.
double Snap(double v);

// Whether an area of AREAS holds the rectangle [x, x + l] x [y, y + h] (bounds inclusive); on
// true areaid is the position of the first that does, else it keeps its value.
bool FindAreaContaining(double x, double y, double l, double h, std::int16_t& areaid);

// The position of the first inner part (ObjType above 99), other than the one at `except`, whose
// RealDim rectangle meets [x, x + l] x [z, z + h]; touching counts as meeting. 0 for none.
std::int32_t FindOverlappingItem(double x, double z, double l, double h, std::int32_t except);

// Results of ClipFreeSpan.
inline constexpr std::int16_t kSpanClipped = 0;
inline constexpr std::int16_t kSpanCovered = -1;
inline constexpr std::int16_t kSpanApart = -2;

// Clips the free span [start, start + len] by the obstacle [o, o + ol]. An obstacle inside the
// span leaves the side the reference x lies on (up to the obstacle's middle, the left side).
// Answers kSpanClipped and rewrites start and len, or kSpanCovered / kSpanApart and leaves them.
std::int16_t ClipFreeSpan(float& start, float& len, float o, float ol, float r);

} // namespace wardrobe
