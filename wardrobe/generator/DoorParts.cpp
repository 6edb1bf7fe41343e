/*
 * Adds the parts of one door section row to the design. AddDoorParts labels each opening once and
 * dispatches on DoorTypeId: 1 and 2 are hinged, 3 and 4 sliding, 5 folding, and any other type
 * adds nothing. Section and leaf lengths are multiplied by 10, and each leaf's height is H minus P
 * minus a gap that depends on the type. MakeLeaf returns the leaf's key, and the knobs and handles
 * made after it take that key as their parent.
 */
#include "wardrobe/generator/DoorParts.h"

#include "wardrobe/model/DoorMaterialNames.h"
#include "wardrobe/model/GeneratedParts.h"
#include "wardrobe/model/ObjTypeCodes.h"

namespace wardrobe {

namespace {

using namespace ObjTypeCodes;

constexpr double kHandleY = 618;

// What every leaf of one row shares: the row's codes and the sizes the leaf is made with.
struct Leaf {
    const SectionRow& row;
    // z, depth and height are passed to AddDoor for every leaf of the row.
    double z;
    double depth;
    double height;
};

std::string MakeLeaf(const Leaf& leaf, double X, double Y, double length, bool allowLR, int lrSet,
                     const Variant& parent) {
    const SectionRow& row = leaf.row;
    return AddDoor(X, Y, leaf.z, length, leaf.depth, leaf.height, row.MaterialCode, allowLR,
                   static_cast<std::uint8_t>(lrSet), row.DoorTypeId, row.DoorSt, row.DoorMd,
                   row.DoorCT, row.DoorCl, parent);
}

// A knob of a hinged or folding leaf: 20 x 20, at the handle height of the leaf.
void AddKnob(double X, double doorH, const std::string& leaf) {
    // A knob is 300 tall and centred on the leaf's height. Example: doorH 2000 puts it at Z 850.
    AddHandle(X, kHandleY, (doorH - 300) / 2, 20, 20, 300, leaf);
}

void AddOpeningLabels(const SectionRow& row, double X, double L) {
    // Example: a type 1 opening of length 50 gets "AN1-50", centred over the opening at Y 680,
    // with the material name at Y 780.
    AddLabel(X + L / 2, 680, 0, DoorLabelPrefix(row.DoorTypeId) + std::to_string(row.SectionLength),
             0);
    AddLabel(X + L / 2, 780, 0, DoorMaterialNames(row.MaterialCode), 0);
}

void AddHingedDoors(const SectionRow& row, double X, double P, double H, bool hasSliding) {
    const double L = row.SectionLength * 10.0;
    // The gap is 18 when the design also has sliding doors and 2 otherwise, and the leaf starts
    // half the gap above P. Example: H 2400, P 100 and no sliding doors give doorH 2298 at z 101.
    const double gap = hasSliding ? 18 : 2;
    const double doorH = H - P - gap;
    const Leaf leaf{row, P + gap / 2, 18, doorH};
    const std::int16_t c = HingeCountForHeight(doorH);
    if (row.DoorTypeId == 1) {
        // A single leaf is 3 shorter than the opening. Its knob sits 30 in from the left edge when
        // Side is 1, and otherwise 50 in from the right edge.
        const double doorL = L - 3;
        const std::string key = MakeLeaf(leaf, X - 25 + 1.5, 600, doorL, true, row.Side + 1, 0);
        const double knobX = row.Side == 1 ? X - 25 + 1.5 + 30 : X - 25 + 1.5 + doorL - 50;
        if (hasSliding) {
            AddKnob(knobX, doorH, key);
        }
        AddHinges(c, Hinges, 0);
        AddHingeBlocks(c, HingeBlock, 0);
        if (!hasSliding) {
            AddKnob(knobX, doorH, key);
        }
        return;
    }
    // Two leaves, each half the opening less 3, with the second starting half an opening further
    // along. Example: L 1000 gives leaves of 497 at X - 23.5 and X + 476.5.
    const double doorL = L / 2 - 3;
    const std::string first = MakeLeaf(leaf, X - 25 + 1.5, 600, doorL, false, 1, 0);
    AddKnob(X - 25 + 1.5 + doorL - 50, doorH, first);
    const std::string second = MakeLeaf(leaf, X - 25 + 1.5 + L / 2, 600, doorL, false, 2, 0);
    AddKnob(X - 25 + 1.5 + doorL + 30, doorH, second);
    // Both leaves are hinged, so the hinge count per leaf is doubled.
    AddHinges(2 * c, Hinges, 0);
    AddHingeBlocks(2 * c, HingeBlock, 0);
}

void AddSlidingMechanism(const SectionRow& row, double X, double P, double H) {
    const double L = row.SectionLength * 10.0;
    // Type 3 takes SlidingMechanism2 and type 4 SlidingMechanism3.
    const std::int16_t mechanism = row.DoorTypeId == 3 ? SlidingMechanism2 : SlidingMechanism3;
    AddMechanismProfile(mechanism, 0, 0, 0, L + 25, L + 25, 0, 0, 0);
    AddMechanismProfile(SlidingBaseProfile, X + 1, 600, P - 5, L - 2, ProfileStockLength(L), 15, 30,
                        0);
    AddMechanismProfile(SlidingTopProfile, X + 1, 590, H - 40, L - 2, ProfileStockLength(L), 15, 45,
                        0);
}

// A leaf of MDF (materials 3 and 4), 22 deep, with its knob, brush strips and rods.
void AddMdfSlidingLeaf(const Leaf& leaf, double X, double Y) {
    const SectionRow& row = leaf.row;
    // LL is the length of this one leaf, not of the whole opening.
    const double LL = row.LeafLength * 10.0;
    const double knobZ = (leaf.height - 300) / 2;
    double leafX = 0;
    double doorL = 0;
    double knobX = 0;
    double knobY = Y + 22;
    double knobH = 300;
    // Type 3 leaves are 6 longer than LL and carry a 470 knob. Leaf 1 sits at X - 25 and the
    // others 6 further left. Type 4 with LL 600 gives leaf 1 of 614 at X - 25, leaf 2 of 588 at X
    // - 19, and leaf 3 of 614 at X - 39.
    if (row.DoorTypeId == 3) {
        doorL = LL + 6;
        knobY = Y + 18;
        knobH = 470;
        if (row.LeafPart == 1) {
            leafX = X - 25;
            knobX = X - 25 + 1.5 + 5;
        } else {
            leafX = X - 25 - 6;
            knobX = X - 25 + 1.5 + doorL - 5 - 20;
        }
    } else if (row.LeafPart == 1) {
        leafX = X - 25;
        doorL = LL + 14;
        knobX = X - 25 + 30;
    } else if (row.LeafPart == 2) {
        leafX = X - 25 + 6;
        doorL = LL - 12;
        knobX = X - 25 + 6 + 30;
    } else {
        leafX = X - 25 - 14;
        doorL = LL + 14;
        knobX = X - 25 - 14 + doorL - 30 - 20;
    }
    // For type 3, leaf 1 gets set 2 and the others set 1. For type 4 the set is the leaf part
    // itself.
    const int lrSet = row.DoorTypeId == 3 ? (row.LeafPart == 1 ? 2 : 1) : row.LeafPart;
    const std::string key = MakeLeaf(leaf, leafX, Y, doorL, false, lrSet, 0);
    AddHandle(knobX, knobY, knobZ, 20, 20, knobH, key);
    AddBrushStrip(ThinBrush, row.Rail, leaf.height, 0);
    AddBrushStrip(ThinBrushTape, row.Rail, leaf.height, 0);
    AddThreadedRods(1, 0);
}

// A leaf of melamine (material 2), 18 deep, between two aluminium handles.
void AddMelamineSlidingLeaf(const Leaf& leaf, double X, double Y) {
    const SectionRow& row = leaf.row;
    const double LL = row.LeafLength * 10.0;
    // Example with LL 600: leaf 1 starts at X - 13 and is 586 long. Type 4 leaf 2 starts at X - 6
    // and is 562 long.
    double dX = X - 25 + 12;
    double doorL = LL - 14;
    if (row.LeafPart == 2) {
        dX = row.DoorTypeId == 3 ? X - 25 - 10 + 12 : X - 25 + 19;
        doorL = row.DoorTypeId == 3 ? LL - 14 : LL - 38;
    } else if (row.LeafPart == 3) {
        dX = X - 25 + 12 - 10;
    }
    const int lrSet = row.DoorTypeId == 3 ? (row.LeafPart == 1 ? 2 : 1) : row.LeafPart;
    const std::string key = MakeLeaf(leaf, dX, Y, doorL, false, lrSet, 0);
    AddBrushStrip(ThickBrush, row.Rail, leaf.height, 0);
    const double z = leaf.z + 2;
    const double h = leaf.height - 2;
    // The handles sit on both ends of the leaf, 12 wide. On rail 1 one end gets AddAluHandle2,
    // which is 20 deep: the right end for leaf 1 and the left end otherwise.
    if (row.Rail == 1 && row.LeafPart == 1) {
        AddAluHandle(dX - 12, Y, z, 12, 30, h, key);
        AddAluHandle2(dX + doorL, Y, z, 12, 20, h, key);
    } else if (row.Rail == 1) {
        AddAluHandle2(dX - 12, Y, z, 12, 20, h, key);
        AddAluHandle(dX + doorL, Y, z, 12, 30, h, key);
    } else {
        AddAluHandle(dX - 12, Y, z, 12, 30, h, key);
        AddAluHandle(dX + doorL, Y, z, 12, 30, h, key);
    }
}

void AddSlidingDoor(const SectionRow& row, double X, double P, double H) {
    // The mechanism and its profiles are added once per opening, with leaf 1.
    if (row.LeafPart == 1) {
        AddSlidingMechanism(row, X, P, H);
    }
    // Rail 1 leaves sit at Y 615 and the others at Y 640.
    const double Y = 600 + (row.Rail == 1 ? 15 : 40);
    const double doorH = H - P - 18;
    // Materials other than 2, 3 and 4 get no leaf, only the mechanism when this is leaf 1.
    if (row.MaterialCode == 3 || row.MaterialCode == 4) {
        AddMdfSlidingLeaf(Leaf{row, P + 9, 22, doorH}, X, Y);
    } else if (row.MaterialCode == 2) {
        AddMelamineSlidingLeaf(Leaf{row, P + 9, 18, doorH}, X, Y);
    }
}

void AddFoldingDoor(const SectionRow& row, double X, double P, double H) {
    const double L = row.SectionLength * 10.0;
    // The folding profiles are 26 shorter than the opening and use a fixed stock length of 2000.
    AddMechanismProfile(FoldingMechanism, 0, 0, 0, L - 26, L - 26, 0, 0, 0);
    AddMechanismProfile(FoldingTopProfile, X + 1, 575, H - 50, L - 26, 2000, 25, 25, 0);
    AddMechanismProfile(FoldingBaseProfile, X + 1, 585, P + 25, L - 26, 2000, 15, 15, 0);
    // Only materials 1 and 2 get leaves. For the others the profiles alone are added.
    if (row.MaterialCode != 1 && row.MaterialCode != 2) {
        return;
    }
    const double doorH = H - P - 2;
    const Leaf leaf{row, P + 1, 18, doorH};
    const bool bakelite = row.MaterialCode == 1;
    // With material 1, each leaf is 3 shorter than half the opening and the second is shifted 3
    // right. Material 2 halves exactly.
    const double doorL = bakelite ? L / 2 - 3 : L / 2;
    const int S = row.Side;
    const std::string first =
        MakeLeaf(leaf, bakelite ? X - 25 + 1.5 : X - 25, 600, doorL, false, 2 * S + 1, 0);
    AddKnob(S == 1 ? X - 25 + doorL + 30 : X - 25 + doorL - 50, doorH, first);
    MakeLeaf(leaf, bakelite ? X - 25 + doorL + 3 : X - 25 + doorL, 600, doorL, false, 2 * S + 2,
             first);
    const std::int16_t c = HingeCountForHeight(doorH);
    AddHinges(c, CrankedHinges, 0);
    AddHingeBlocks(c, HingeBlock, 0);
}

} // namespace

std::string DoorLabelPrefix(std::int16_t doorType) {
    switch (doorType) {
    case 1:
        return "AN1-";
    case 2:
        return "AN2-";
    case 3:
        return "ΣΥ2-";
    case 4:
        return "ΣΥ3-";
    case 5:
        return "ΣΠ2-";
    default:
        return "";
    }
}

void AddDoorParts(const SectionRow& row, double X, double P, double H, bool hasSliding) {
    const std::int16_t type = row.DoorTypeId;
    // Sliding doors are labelled only on leaf part 1, so each opening gets one set of labels.
    const bool labelled =
        type == 1 || type == 2 || type == 5 || ((type == 3 || type == 4) && row.LeafPart == 1);
    if (labelled) {
        AddOpeningLabels(row, X, row.SectionLength * 10.0);
    }
    switch (type) {
    case 1:
    case 2:
        AddHingedDoors(row, X, P, H, hasSliding);
        break;
    case 3:
    case 4:
        AddSlidingDoor(row, X, P, H);
        break;
    case 5:
        AddFoldingDoor(row, X, P, H);
        break;
    default:
        break;
    }
}

} // namespace wardrobe
