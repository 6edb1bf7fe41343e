#pragma once
// A new wardrobe: the door-openings dialog and the editor, then the design stored in the host's
// solution (command 5) with its nodes as one tree.
#include <cstdint>

namespace wardrobe {

// 0 when the wardrobe was added, 1 when the dialogs were left or the design could not be
// written (nothing reaches the host then, and the design's nodes are destroyed).
std::int32_t XObjCreateNew();

} // namespace wardrobe
