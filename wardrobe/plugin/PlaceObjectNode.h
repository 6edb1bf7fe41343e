#pragma once
// Puts one part's host node into the host model's coordinates, as the wardrobe is handed to the
// host: the part moved to its Position, a door leaf and the parts that hang on it shown at the
// door's opening (turned, slid or folded by the door's type and side), then the whole wardrobe
// mirrored in X, shifted by its width (10 x SectionsTotal) and its point order reversed. The
// node's points and normals change in place through the current host 3D libraries, with every
// node attached under it.
#include <cstdint>

namespace wardrobe {

// The angle of opening value v in radians: 85 % of v in degrees, with pi taken as 3.14
// (85 x v as a 16-bit integer, divided by 100).
double OpeningAngle(std::int16_t v);

// Places the node of the part at `position` (1 to the part count) of the current design. Each
// node is placed once: placing it again moves it again.
void PlaceObjectNode(std::int32_t position, std::int32_t node);

} // namespace wardrobe
