#pragma once
// The wardrobe's way into the host's 3D libraries (the current morvi::Host3D): numbers passed as
// 32-bit integers are rounded to the nearest whole number, halves to the even one.
#include <cstdint>
#include <initializer_list>

namespace wardrobe {

// Sizes in millimetres are built with code `code` and the flags 291 of every wardrobe node.
inline constexpr std::int32_t kCreateFlags = 291;

// A number as the host's 32-bit integer; throws std::overflow_error when it does not fit.
std::int32_t HostLong(double value);

// Throws std::overflow_error, before anything is built, when a size is not a number or so large
// that a piece derived from it could not reach the host.
void CheckHostSizes(std::initializer_list<double> sizes);

// Create3D1(code, l, w, h, st, 291) with the sizes rounded.
std::int32_t CreateBox(std::int32_t code, double l, double w, double h, double st);

// T3dMovePointsTo(node, dx, dy, dz, 0, 1) with the move rounded: a move without a turn.
void MovePoints(std::int32_t node, double dx, double dy, double dz);

} // namespace wardrobe
