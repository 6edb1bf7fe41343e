#pragma once
// Drawing a part of the design into the editor's scenes by replaying display lists, and the
// highlighted look of the selected group.
//
// A part's own list carries its key number (recorded by Create3DObjNode); the i-th member of
// the selected group has the highlight list 30000 + i - 1 (BuildSelectionLists). In the pick
// scene a part is drawn in the colour 10 x its key number, which the editor reads back.
#include <cstdint>

namespace wardrobe {

inline constexpr std::int32_t kFirstGroupList = 30000;

// Scenes of DrawObj's mode.
inline constexpr std::int32_t kDrawView = 0;
inline constexpr std::int32_t kDrawPick = 1;
inline constexpr std::int32_t kDrawBoth = 2;

// The view colour (r + 256 g + 65536 b) of a part of the object type.
std::int32_t ViewColour(std::int16_t objType);

// The pick colour of the part with the key number.
std::int32_t PickColour(std::int32_t key);

// With all false: the part at `key` into the view scene in its view colour (mode 0 or 2) and
// into the pick scene in its pick colour (mode 1 or 2). With all true: every member of the
// selected group that has a node into the view scene (mode 0 or 2) from its highlight list, and
// nothing into the pick scene.
void DrawObj(std::int32_t key, std::int32_t mode, bool all);

// Collects the group of the part at `key` (CollectObjGroup) and records the highlight list of
// every member with a node: the node in red with a green wire box of its DrawDim.
void BuildSelectionLists(std::int32_t key);

} // namespace wardrobe
