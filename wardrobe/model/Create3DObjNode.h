#pragma once
// The host 3D node of one part of the design, built at its own origin with the part's sizes,
// and, when asked, the view scene's display list of the part (numbered by its key).
#include <cstdint>

#include "wardrobe/model/Variant.h"

namespace wardrobe {

// The door 3D code of a leaf of door material 4 ("MDF").
inline constexpr std::int16_t kMdfDoorNodeCode = 1267;

// Builds the node of the part at position `key` (keys equal positions) with the 3D code `code`,
// in the order the host needs: product codes, construction parameters, the node (a framed door
// for a door of material 3), the parameters released, the materials applied; then, when
// makeList is not 0, the display list `key` of the view scene. Writes the part's D3d (the code
// passed) and DrawDim (the sizes passed). x, y and z are not used.
//
// Throws, before any host call, for a key that names no part (std::out_of_range), a code that
// is no 16-bit number or sizes the host cannot take (std::overflow_error). Answers the node.
std::int32_t Create3DObjNode(std::int32_t key, const Variant& code, float x, float y, float z,
                             float l, float w, float h, float st, std::int32_t makeList);

} // namespace wardrobe
