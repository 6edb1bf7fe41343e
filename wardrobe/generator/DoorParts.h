#pragma once
// The door step of the wardrobe generator: for one section row, the opening's two labels, the
// sliding or folding mechanism with its profiles, the door leaves and their hardware (handles,
// aluminium handles, hinges, hinge blocks, brush strips, threaded rods), appended to the design's
// parts in the order the parts list and the editor rely on.
//
// Door leaves have no parent, except the second leaf of a folding door (the first leaf); handles
// belong to their leaf; everything else has no parent. Rows of door type 8, and rows whose
// material makes no leaf of their type, get labels and mechanisms only.
#include "wardrobe/model/DesignerState.h"

namespace wardrobe {

// X: the row's start along the wardrobe (mm); P: the plinth height; H: the carcass height (mm);
// hasSliding: whether any row of the design is a sliding opening (hinged doors are then lower).
void AddDoorParts(const SectionRow& row, double X, double P, double H, bool hasSliding);

// The label prefix of a door type ("AN1-", "AN2-", "ΣΥ2-", "ΣΥ3-", "ΣΠ2-"); "" for the others.
std::string DoorLabelPrefix(std::int16_t doorType);

} // namespace wardrobe
