#pragma once
// The node of a framed door leaf (door material 3): two stiles, five rails, four cross bars and
// eight panels, the lowest two of grooved strips, every piece hung under the first stile, whose
// node stands for the leaf. Built from the leaf's sizes alone (millimetres) while the door's
// construction parameters and product codes are current (Create3DObjNode).
#include <cstdint>
#include <optional>

namespace wardrobe {

// Panel kinds of CreateDoorPanelNode.
inline constexpr int kPlainPanel = 2;
inline constexpr int kGroovedPanel = 4;

// The first stile's node, with every other piece attached under it. Sizes the host cannot take
// are refused (std::overflow_error) before anything is built.
std::int32_t CreateFramedDoorNode(double l, double w, double h, double st);

// One panel B high: plain (kind 2) or of 60-mm strips merged into the first (kind 4); nothing
// for another kind. h is not used.
std::optional<std::int32_t> CreateDoorPanelNode(double l, double w, double h, double st, double B,
                                                int kind);

} // namespace wardrobe
