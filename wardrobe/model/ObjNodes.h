#pragma once
// The 3D nodes of a whole design: built by each part's object type, destroyed, drawn into the
// editor's scenes; and the selected group, a part's root with the root's children.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "wardrobe/model/Variant.h"

namespace wardrobe {

// The 3D code of a part of the object type (DoorNodeCode for a door leaf); nothing for a type
// that gets no node.
std::optional<Variant> NodeCodeOf(std::int16_t objType);

// The number that begins a key text (0 when it begins with none), rounded down.
std::int32_t KeyNumberOf(std::string_view key);

// The position a ParentId names, taken as a whole number (0 for none).
std::int32_t PartPosition(const Variant& parentId);

// Called before each part is built, with the part's position and the number of parts.
using NodeBuildProgress = std::function<void(std::int32_t position, std::int32_t count)>;

// Builds the node of every part with a 3D code (Create3DObjNode with the part's Position and
// RealDim, st 0 and makeList) and stores it in the part's LPNODEDATA; makeList non-zero also
// records each part's display list. Nodes are not destroyed first. When a part's build fails,
// the nodes built by this call are destroyed and their parts keep what they held, and the
// failure goes on to the caller.
void CreateAllObjNodes(std::int32_t makeList, const NodeBuildProgress& progress = {});

// Destroys the node of every part that has one and sets its LPNODEDATA to 0. Display lists stay.
void DestroyAllObjNodes();

// DrawObj (mode, single part) for every part with a node, in order, leaving out the members of
// the selected group unless includeGroup, and door leaves, knobs and aluminium handles while the
// editor does not show the doors.
void RedrawAllObjects(std::int32_t mode, bool includeGroup);

// Fills the selected group for the part at `position`: its root (the part itself, or the part
// its ParentId names), then every part whose ParentId is the root, in order; the root becomes
// CurObj.
void CollectObjGroup(std::int32_t position);

// Whether the position is a member of the selected group.
bool IsInObjGroup(std::int32_t position);

} // namespace wardrobe
