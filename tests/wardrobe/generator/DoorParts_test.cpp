// The door step: for each door type, material, leaf and rail, where the leaves stand, how long
// they are, their side setting, where their handles go and how many hinges they take. Every
// case starts at X 1000 of a carcass 2753 high on the 96 plinth.
#include <gtest/gtest.h>

#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "tests/wardrobe/fixtures/MiniWardrobe.h"
#include "tests/wardrobe/generator/DoorGrid.h"
#include "wardrobe/generator/DoorParts.h"
#include "wardrobe/model/ObjTypeCodes.h"

using namespace wardrobe;
using doorgrid::PartsOf;

namespace {

// The opening's X, the plinth and the carcass height, in millimetres, passed to AddDoorParts in
// each case.
constexpr double kX = 1000;
constexpr double kP = 96;
constexpr double kH = 2753;

// What a leaf looks like once made: its stored position (11 along X from the X passed), the
// stored length (3 more than passed), depth, height and side setting, and its handles' X.
struct LeafCase {
    float X;
    float Y;
    float l;
    float w;
    float h;
    // In the cases, a hinged leaf is 1 on the left and 2 on the right, and a folding pair is 1 and
    // 2 on the left, 3 and 4 on the right.
    std::uint8_t lrSet;
    std::vector<float> handles;
};

struct DoorCase {
    const char* name;
    SectionRow row;
    // Whether the wardrobe has a sliding opening elsewhere; this changes the hinged leaf height
    // and the order of the parts.
    bool hasSliding;
    std::vector<LeafCase> leaves;
    float hinges; // pieces of the hinge line; 0 for none
};

// Builds a section row with the fixed product set {2, 14, 9, 0}, which every leaf must carry as
// ProdInfo; leaf, leafLength and rail stay 0 for doors that do not slide.
SectionRow Row(std::int16_t type, std::int16_t material, std::int16_t length, std::int16_t side,
               std::int16_t leaf = 0, std::int16_t leafLength = 0, std::int16_t rail = 0) {
    return SectionRow{type, material, length, side, leaf, leafLength, rail, 2, 14, 9, 0};
}

// Hinged leaves: no sliding opening, DoorH 2655 at z 97; with one, 2639 at z 105.
const DoorCase kCases[] = {
    {"hinged single, left",
     Row(1, 1, 60, 0),
     false,
     {{987.5F, 600, 600, 18, 2658, 1, {1523.5F}}},
     5},
    {"hinged single, right",
     Row(1, 1, 60, 1),
     false,
     {{987.5F, 600, 600, 18, 2658, 2, {1006.5F}}},
     5},
    {"hinged single, sliding elsewhere",
     Row(1, 2, 40, 0),
     true,
     {{987.5F, 600, 400, 18, 2642, 1, {1323.5F}}},
     5},
    {"hinged double",
     Row(2, 4, 100, -1),
     false,
     {{987.5F, 600, 500, 18, 2658, 1, {1423.5F}}, {1487.5F, 600, 500, 18, 2658, 2, {1503.5F}}},
     10},
    // Sliding MDF: 22 deep, rail 1 at Y 615, rail 2 at 640.
    {"two leaves MDF, leaf 1 on rail 2",
     Row(3, 4, 160, 0, 1, 80, 2),
     true,
     {{986, 640, 809, 22, 2642, 2, {981.5F}}},
     0},
    {"two leaves MDF, leaf 2 on rail 1",
     Row(3, 4, 160, 0, 2, 80, 1),
     true,
     {{980, 615, 809, 22, 2642, 1, {1757.5F}}},
     0},
    {"three leaves grooved MDF, leaf 1",
     Row(4, 3, 210, -1, 1, 70, 1),
     true,
     {{986, 615, 717, 22, 2642, 1, {1005}}},
     0},
    {"three leaves grooved MDF, leaf 2",
     Row(4, 3, 210, -1, 2, 70, 2),
     true,
     {{992, 640, 691, 22, 2642, 2, {1011}}},
     0},
    {"three leaves grooved MDF, leaf 3",
     Row(4, 3, 210, -1, 3, 70, 1),
     true,
     {{972, 615, 717, 22, 2642, 3, {1625}}},
     0},
    // Sliding melamine: 18 deep between two aluminium handles (stored 12.5 along X).
    {"two leaves melamine, leaf 1 on rail 2",
     Row(3, 2, 160, 0, 1, 80, 2),
     true,
     {{998, 640, 789, 18, 2642, 2, {987.5F, 1785.5F}}},
     0},
    {"two leaves melamine, leaf 2 on rail 1",
     Row(3, 2, 160, 0, 2, 80, 1),
     true,
     {{988, 615, 789, 18, 2642, 1, {977.5F, 1775.5F}}},
     0},
    {"three leaves melamine, leaf 1",
     Row(4, 2, 210, -1, 1, 70, 1),
     true,
     {{998, 615, 689, 18, 2642, 1, {987.5F, 1685.5F}}},
     0},
    {"three leaves melamine, leaf 2",
     Row(4, 2, 210, -1, 2, 70, 2),
     true,
     {{1005, 640, 665, 18, 2642, 2, {994.5F, 1668.5F}}},
     0},
    {"three leaves melamine, leaf 3",
     Row(4, 2, 210, -1, 3, 70, 1),
     true,
     {{988, 615, 689, 18, 2642, 3, {977.5F, 1675.5F}}},
     0},
    // Folding: DoorH 2655 at z 97 whatever the design holds; the second leaf hangs on the first.
    {"folding bakelite, left",
     Row(5, 1, 80, 0),
     false,
     {{987.5F, 600, 400, 18, 2658, 1, {1322}}, {1386, 600, 400, 18, 2658, 2, {}}},
     5},
    {"folding bakelite, right",
     Row(5, 1, 80, 1),
     true,
     {{987.5F, 600, 400, 18, 2658, 3, {1402}}, {1386, 600, 400, 18, 2658, 4, {}}},
     5},
    {"folding melamine, left",
     Row(5, 2, 80, 0),
     false,
     {{986, 600, 403, 18, 2658, 1, {1325}}, {1386, 600, 403, 18, 2658, 2, {}}},
     5},
};

class DoorPartsTest : public ::testing::Test {
protected:
    // The X of the handles whose parent is the leaf, in order.
    static std::vector<float> HandlesOf(const BRMOBJ& leaf) {
        // Knobs and aluminium handles both count, and a handle belongs to a leaf when its ParentId
        // holds that leaf's Key.
        std::vector<float> xs;
        for (const BRMOBJ& part : DesignObjects()) {
            if ((part.ObjType == ObjTypeCodes::Knob || part.ObjType == ObjTypeCodes::AluHandle) &&
                part.ParentId == Variant(leaf.Key)) {
                xs.push_back(part.Position.X);
            }
        }
        return xs;
    }

    // FreshDesigner gives each test a fresh designer state to start from.
    FreshDesigner designer_;
};

TEST_F(DoorPartsTest, LeavesHandlesAndHinges) {
    for (const DoorCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // The design's objects are emptied before each case, so PartsOf finds only this case's
        // parts.
        DesignObjects() = BRMOBJECTS();
        AddDoorParts(c.row, kX, kP, kH, c.hasSliding);
        const std::vector<const BRMOBJ*> leaves = PartsOf(ObjTypeCodes::Door);
        // ASSERT ends the case when the leaf count differs, before the expected leaves are indexed
        // by position.
        ASSERT_EQ(leaves.size(), c.leaves.size());
        for (std::size_t i = 0; i < leaves.size(); ++i) {
            const BRMOBJ& leaf = *leaves[i];
            const LeafCase& expected = c.leaves[i];
            EXPECT_EQ(leaf.Position.X, expected.X) << "leaf " << i + 1;
            EXPECT_EQ(leaf.Position.Y, expected.Y) << "leaf " << i + 1;
            EXPECT_EQ(leaf.RealDim, (Dimensions{expected.l, expected.w, expected.h, 0}))
                << "leaf " << i + 1;
            EXPECT_EQ(leaf.LRSet, expected.lrSet) << "leaf " << i + 1;
            EXPECT_EQ(HandlesOf(leaf), expected.handles) << "leaf " << i + 1;
            // Every leaf carries the row's material code, door type and product set.
            EXPECT_EQ(leaf.tmModel, Variant(c.row.MaterialCode));
            EXPECT_EQ(leaf.doortype, Variant(c.row.DoorTypeId));
            EXPECT_EQ(leaf.ProdInfo, (Prodset{2, 14, 9, 0}));
        }
        // Hinges come as plain or cranked lines, possibly several, so their counts are summed.
        float hinges = 0;
        for (const BRMOBJ* line : PartsOf(ObjTypeCodes::Hinges)) {
            hinges += line->NoofObjs;
        }
        for (const BRMOBJ* line : PartsOf(ObjTypeCodes::CrankedHinges)) {
            hinges += line->NoofObjs;
        }
        EXPECT_EQ(hinges, c.hinges);
        const std::vector<const BRMOBJ*> blocks = PartsOf(ObjTypeCodes::HingeBlock);
        // The hinge block count matches the hinge total, and there is no block when there are no
        // hinges.
        EXPECT_EQ(blocks.empty() ? 0.0F : blocks.front()->NoofObjs, c.hinges);
    }
}

TEST_F(DoorPartsTest, AllowedSidesAndParents) {
    // A right-hand hinged leaf allows 255 as AllowLR, while the first folding leaf allows 0.
    AddDoorParts(Row(1, 1, 60, 1), kX, kP, kH, false);
    EXPECT_EQ(PartsOf(ObjTypeCodes::Door)[0]->AllowLR, 255);
    DesignObjects() = BRMOBJECTS();
    AddDoorParts(Row(5, 1, 80, 0), kX, kP, kH, false);
    const std::vector<const BRMOBJ*> leaves = PartsOf(ObjTypeCodes::Door);
    EXPECT_EQ(leaves[0]->AllowLR, 0);
    EXPECT_EQ(leaves[0]->ParentId, Variant(0));
    // The second folding leaf hangs on the first through its Key; the first leaf's parent is 0.
    EXPECT_EQ(leaves[1]->ParentId, Variant(leaves[0]->Key));
}

TEST_F(DoorPartsTest, HingeCountsFollowTheLeafHeight) {
    // Leaf heights (DoorH = H - 98 without a sliding opening) of 1280, 1281, 1800, 2400, 2401 mm.
    const std::pair<double, float> cases[] = {
        {1378, 2}, {1379, 3}, {1898, 3}, {2498, 4}, {2499, 5}};
    // The count rises by one just past 1280 mm and just past 2400 mm of leaf height, and stays at
    // 3 from 1281 through 1800.
    for (const auto& [H, hinges] : cases) {
        DesignObjects() = BRMOBJECTS();
        AddDoorParts(Row(1, 1, 60, 0), kX, kP, H, false);
        EXPECT_EQ(PartsOf(ObjTypeCodes::Hinges).at(0)->NoofObjs, hinges) << H;
    }
}

TEST_F(DoorPartsTest, OrderOfTheParts) {
    using namespace ObjTypeCodes;
    struct OrderCase {
        const char* name;
        SectionRow row;
        bool hasSliding;
        std::vector<std::int16_t> types;
    };
    // With a sliding opening elsewhere, a single hinged door's knob comes before its hinges. A
    // bakelite sliding leaf and a material-4 folding door get labels, mechanism and profiles but
    // no leaves, a later sliding leaf gets no labels or profiles, and type 8 adds nothing.
    const OrderCase cases[] = {
        {"single, no sliding",
         Row(1, 1, 60, 0),
         false,
         {Label, Label, Door, Hinges, HingeBlock, Knob}},
        {"single, sliding", Row(1, 1, 60, 0), true, {Label, Label, Door, Knob, Hinges, HingeBlock}},
        {"double",
         Row(2, 1, 100, -1),
         false,
         {Label, Label, Door, Knob, Door, Knob, Hinges, HingeBlock}},
        {"first MDF leaf",
         Row(3, 4, 160, 0, 1, 80, 2),
         true,
         {Label, Label, SlidingMechanism2, SlidingBaseProfile, SlidingTopProfile, Door, Knob,
          ThinBrush, ThinBrushTape, Rod}},
        {"second melamine leaf",
         Row(4, 2, 210, -1, 2, 70, 2),
         true,
         {Door, ThickBrush, AluHandle, AluHandle}},
        {"sliding leaf of bakelite",
         Row(3, 1, 160, 0, 1, 80, 2),
         true,
         {Label, Label, SlidingMechanism2, SlidingBaseProfile, SlidingTopProfile}},
        {"folding",
         Row(5, 2, 80, 0),
         false,
         {Label, Label, FoldingMechanism, FoldingTopProfile, FoldingBaseProfile, Door, Knob, Door,
          CrankedHinges, HingeBlock}},
        {"folding of another material",
         Row(5, 4, 80, 0),
         false,
         {Label, Label, FoldingMechanism, FoldingTopProfile, FoldingBaseProfile}},
        {"no door", Row(8, 5, 80, -1), false, {}},
    };
    for (const OrderCase& c : cases) {
        // The objects are emptied for each case, so Types lists only this case's parts.
        DesignObjects() = BRMOBJECTS();
        AddDoorParts(c.row, kX, kP, kH, c.hasSliding);
        EXPECT_EQ(doorgrid::Types(), c.types) << c.name;
    }
}

TEST_F(DoorPartsTest, LabelsAndProfiles) {
    AddDoorParts(Row(4, 2, 180, -1, 1, 60, 1), kX, kP, kH, true);
    const std::vector<const BRMOBJ*> labels = PartsOf(ObjTypeCodes::Label);
    ASSERT_EQ(labels.size(), 2U);
    // The first label is the opening code with its width in cm and the second is the material.
    // Both stand at X 1900, which is 1000 plus half of 1800, and they are 100 apart in Y.
    EXPECT_EQ(labels[0]->LABEL, Variant("ΣΥ3-180"));
    EXPECT_EQ(labels[0]->Position, (pos{1900, 680, 0}));
    EXPECT_EQ(labels[1]->LABEL, Variant("Μελαμίνη"));
    EXPECT_EQ(labels[1]->Position, (pos{1900, 780, 0}));
    // An opening of 180 cm takes its sliding profiles from 2000-mm stock.
    const BRMOBJ& base = *PartsOf(ObjTypeCodes::SlidingBaseProfile).at(0);
    // The base profile is 1798 long, 2 under the 1800-mm opening, cut from 2000-mm stock, and
    // starts at X 1001.
    EXPECT_EQ(base.RealDim, (Dimensions{1798, 15, 30, 0}));
    EXPECT_EQ(base.GenDim.l, 2000);
    EXPECT_EQ(base.Position, (pos{1001, 600, 91}));
    EXPECT_EQ(PartsOf(ObjTypeCodes::SlidingTopProfile).at(0)->Position, (pos{1001, 590, 2713}));
    EXPECT_EQ(PartsOf(ObjTypeCodes::SlidingMechanism3).at(0)->GenDim.l, 1825);

    // Later leaves of the opening: no labels, no profiles.
    DesignObjects() = BRMOBJECTS();
    AddDoorParts(Row(4, 2, 180, -1, 2, 60, 2), kX, kP, kH, true);
    EXPECT_TRUE(PartsOf(ObjTypeCodes::Label).empty());

    // A folding door's profiles always come from 2000-mm stock.
    DesignObjects() = BRMOBJECTS();
    AddDoorParts(Row(5, 2, 100, 0), kX, kP, kH, false);
    EXPECT_EQ(PartsOf(ObjTypeCodes::FoldingTopProfile).at(0)->GenDim.l, 2000);
    // For a 100-cm folding door the mechanism is 974 long, while its top profile still comes from
    // 2000-mm stock.
    EXPECT_EQ(PartsOf(ObjTypeCodes::FoldingMechanism).at(0)->RealDim.l, 974);
    EXPECT_EQ(PartsOf(ObjTypeCodes::Label).at(0)->LABEL, Variant("ΣΠ2-100"));
}

} // namespace
