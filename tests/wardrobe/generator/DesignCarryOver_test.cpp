// Carrying the user's inner items over when Next builds the wardrobe anew: old areas matched to
// new ones by place and then by size, items shifted with their area, every child kept and
// re-parented, the old parts' nodes destroyed.
#include <gtest/gtest.h>

#include "platform/bridge/Node3D.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/TestUi.h"
#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "tests/wardrobe/fixtures/MiniWardrobe.h"
#include "tests/wardrobe/generator/DoorGrid.h"
#include "wardrobe/generator/DesignCarryOver.h"
#include "wardrobe/generator/DoorDialogModel.h"
#include "wardrobe/model/GeneratedParts.h"
#include "wardrobe/model/InnerFittings.h"
#include "wardrobe/model/ObjTypeCodes.h"

using namespace wardrobe;

namespace {

// Adds the areas in order with keys "1", "2" and so on, from their X, Y, l and w.
AREAS Areas(const std::vector<AREA_DATA>& areas) {
    AREAS list;
    for (const AREA_DATA& area : areas) {
        list.Add(area.X, area.Y, area.l, area.w, std::to_string(list.Count() + 1));
    }
    return list;
}

// The result holds, for each old area in order, the position of the new area it matches, or 0 when
// it matches none.
TEST(MatchAreas, ByPlaceThenBySize) {
    struct MatchCase {
        const char* name;
        std::vector<AREA_DATA> old;
        std::vector<AREA_DATA> now;
        std::vector<std::int32_t> match;
    };
    const MatchCase cases[] = {
        {"unchanged",
         {{0, 121, 475, 2607}, {500, 121, 975, 2607}},
         {{0, 121, 475, 2607}, {500, 121, 975, 2607}},
         {1, 2}},
        {"exchanged",
         {{0, 121, 475, 2607}, {500, 121, 975, 2607}},
         {{0, 121, 975, 2607}, {1000, 121, 475, 2607}},
         {2, 1}},
        {"two of a size, one left",
         {{0, 121, 475, 2607}, {500, 121, 475, 2607}},
         {{0, 121, 975, 2607}, {1000, 121, 475, 2607}},
         {2, 0}},
        {"a new height", {{0, 121, 475, 2607}}, {{0, 121, 475, 2511}}, {0}},
        {"more old areas than new",
         {{0, 121, 475, 2607}, {500, 121, 475, 2607}, {1000, 121, 975, 2607}},
         {{0, 121, 975, 2607}},
         {0, 0, 1}},
        {"shifted, same size", {{0, 121, 475, 2607}}, {{300, 121, 475, 2607}}, {1}},
        {"none", {}, {{0, 121, 475, 2607}}, {}},
    };
    for (const MatchCase& c : cases) {
        EXPECT_EQ(MatchAreas(Areas(c.old), Areas(c.now)), c.match) << c.name;
    }
}

class CarryOverTest : public ::testing::Test {
protected:
    // A wardrobe of two openings without doors, 50 and 100 cm, with
    //   in area 1: a tube with its sockets (ObjType 116) and a shelf with its connectors (7);
    //   in area 2: an additional shelf with its supports (118);
    //   and a shelf that names no area.
    void BuildStoredDesign() {
        doorgrid::Generate({doorgrid::Row(8, 0, 50), doorgrid::Row(8, 0, 100)});
        tube_ = AddTube(0, 0, 1800, 475, 500, 30, 0);
        DesignObjects().Item(tube_).AreaKey = 1;
        sockets_ = AddTubeSockets(2, tube_);
        shelf_ = AddShelf(0, 0, 1200, 475, 500, 25, 0);
        DesignObjects().Item(shelf_).AreaKey = 1;
        connectors_ = AddFyrami(4, shelf_);
        DesignObjects().Item(connectors_).AreaKey = 1;
        extra_ = AddExtraShelf(600, 0, 900, 300, 500, 25, 0);
        DesignObjects().Item(extra_).AreaKey = 2;
        supports_ = AddShelfSupports(4, extra_);
        stray_ = AddShelf(0, 0, 600, 475, 500, 25, 0);
        generated_ = DesignObjects().Count() - 7;
        // A node is attached to part 8 to check that the old design's nodes are destroyed.
        node_ = morvi::Create3D1(10, 25, 597, 2753, 0, 291);
        DesignObjects().Item(8).LPNODEDATA = node_;
    }
    // The dialog over the stored design, its Next pressed after `change`.
    template <typename Change> void NextAfter(Change change) {
        DoorDialogModel model;
        model.Load();
        change(model);
        ASSERT_EQ(model.Next(), DoorDialogModel::NextResult::Built);
    }
    // The parts after the generated ones.
    std::vector<const BRMOBJ*> Carried() const {
        std::vector<const BRMOBJ*> parts;
        for (const BRMOBJ& part : DesignObjects()) {
            // Keeps parts whose type is over 100 or that have a parent, in design order, except
            // knobs.
            if (part.ObjType > 100 || part.ParentId.Number() > 0) {
                if (part.ObjType != ObjTypeCodes::Knob) {
                    parts.push_back(&part);
                }
            }
        }
        return parts;
    }

    TestRegistry registry_;
    FreshDesigner designer_;
    TestUi ui_;
    std::string tube_, sockets_, shelf_, connectors_, extra_, supports_, stray_;
    std::int32_t generated_ = 0;
    std::int32_t node_ = 0;
};

TEST_F(CarryOverTest, UnchangedOpeningsKeepEveryItemWhereItWas) {
    BuildStoredDesign();
    const BRMOBJ oldTube = DesignObjects().Item(tube_);
    NextAfter([](DoorDialogModel&) {});
    const std::vector<const BRMOBJ*> carried = Carried();
    ASSERT_EQ(carried.size(), 6U); // the stray shelf names no area and stays behind
    std::vector<std::int16_t> types;
    for (const BRMOBJ* part : carried) {
        types.push_back(part->ObjType);
    }
    EXPECT_EQ(types, (std::vector<std::int16_t>{101, 116, 102, 7, 108, 118}));
    const BRMOBJ& tube = *carried[0];
    // The carried parts get new keys following straight after the generated parts.
    EXPECT_EQ(tube.Key, std::to_string(generated_ + 1));
    EXPECT_EQ(tube.Position, oldTube.Position);
    EXPECT_EQ(tube.RealDim, oldTube.RealDim);
    EXPECT_EQ(tube.AreaKey, 1);
    EXPECT_EQ(carried[1]->ParentId, Variant(tube.Key));
    EXPECT_EQ(carried[1]->NoofObjs, 2);
    EXPECT_EQ(carried[3]->ParentId, Variant(carried[2]->Key));
    EXPECT_EQ(carried[3]->AreaKey, 1);
    EXPECT_EQ(carried[5]->ParentId, Variant(carried[4]->Key));
    EXPECT_EQ(carried[4]->AreaKey, 2);
    for (const BRMOBJ* part : carried) {
        // Carried parts start without nodes, and each can be found again under its new key.
        EXPECT_EQ(part->LPNODEDATA, 0) << part->Key;
        EXPECT_EQ(DesignObjects().Item(part->Key).Key, part->Key);
    }
    EXPECT_EQ(DesignObjects().Count(), generated_ + 6);
    // The old carcass's node is gone with the old design.
    EXPECT_FALSE(morvi::NodeExists(node_));
    EXPECT_EQ(DesignObjects().Item(8).LPNODEDATA, 0);
}

TEST_F(CarryOverTest, ExchangedOpeningsTakeTheirItemsAlong) {
    BuildStoredDesign();
    const float tubeX = DesignObjects().Item(tube_).Position.X;
    const float extraX = DesignObjects().Item(extra_).Position.X;
    const float socketsX = DesignObjects().Item(sockets_).Position.X;
    NextAfter([](DoorDialogModel& model) {
        // Moving row 2 up swaps the two openings, so the 100 cm opening comes first.
        ASSERT_TRUE(model.MoveRow(2, -1));
        model.ChooseCarcassColour(0); // another carcass colour: carried items keep theirs
    });
    ASSERT_EQ(DesignAreas().Item(1), (AREA_DATA{0, 121, 975, 2607}));
    ASSERT_EQ(DesignAreas().Item(2), (AREA_DATA{1000, 121, 475, 2607}));
    const std::vector<const BRMOBJ*> carried = Carried();
    ASSERT_EQ(carried.size(), 6U);
    // Old area 1 (X 0) is new area 2 (X 1000), old area 2 (X 500) new area 1 (X 0).
    EXPECT_EQ(carried[0]->Position.X, tubeX + 1000);
    EXPECT_EQ(carried[0]->AreaKey, 2);
    EXPECT_EQ(carried[1]->Position.X, socketsX); // children are not shifted
    EXPECT_EQ(carried[3]->AreaKey, 2);
    EXPECT_EQ(carried[4]->Position.X, extraX - 500);
    EXPECT_EQ(carried[4]->AreaKey, 1);
    // The shelf keeps its old product set while the current set follows the new colour.
    EXPECT_EQ(carried[2]->ProdInfo, (Prodset{1, 0, 4, 4}));
    EXPECT_EQ(CurrentProductSet(), (Prodset{1, 0, 1, 1}));
}

TEST_F(CarryOverTest, ItemsOfAnAreaWithoutAMatchStayBehind) {
    BuildStoredDesign();
    // A new height changes every area: nothing matches, nothing is carried.
    NextAfter([](DoorDialogModel& model) {
        // The new height changes the height of every area, so no old area matches.
        model.SetHeightText("270");
        model.SizeBoxLostFocus();
    });
    EXPECT_TRUE(Carried().empty());
    EXPECT_EQ(DesignObjects().Count(), generated_);
}

TEST_F(CarryOverTest, TheEarlierOfTwoEqualAreasTakesTheOnlyOneLeft) {
    // Two 50 cm openings; widening the first to 100 leaves a single 475-wide area at X 1000, which
    // both old areas match by size.
    doorgrid::Generate({doorgrid::Row(8, 0, 50), doorgrid::Row(8, 0, 50)});
    const std::string first = AddShelf(0, 0, 1200, 475, 500, 25, 0);
    DesignObjects().Item(first).AreaKey = 1;
    const std::string second = AddShelf(500, 0, 1200, 475, 500, 25, 0);
    DesignObjects().Item(second).AreaKey = 2;
    AddFyrami(4, second);
    NextAfter([](DoorDialogModel& model) { model.ChooseWidth(1, "100"); });
    const std::vector<const BRMOBJ*> carried = Carried();
    ASSERT_EQ(carried.size(), 1U);
    // Only the first shelf is carried, shifted by 1000; the second and its connectors stay behind.
    EXPECT_EQ(carried[0]->Position.X, 0.5F + 1000);
    EXPECT_EQ(carried[0]->AreaKey, 2);
}

TEST_F(CarryOverTest, AnItemNamingNoAreaOrAMissingOneIsLeftBehind) {
    doorgrid::Generate({doorgrid::Row(8, 0, 50)});
    // Key 0 names no area; 2, -1 and 400 name areas the single-opening design lacks, so none of
    // these shelves or their supports are carried.
    for (std::int16_t areaKey : {0, 2, -1, 400}) {
        const std::string shelf = AddShelf(0, 0, 1200, 475, 500, 25, 0);
        DesignObjects().Item(shelf).AreaKey = areaKey;
        AddShelfSupports(4, shelf);
    }
    NextAfter([](DoorDialogModel&) {});
    EXPECT_TRUE(Carried().empty());
}

TEST_F(CarryOverTest, PutAsideCopiesEveryPartUnderItsPosition) {
    BuildMiniWardrobe();
    const PutAsideDesign old = PutDesignAside();
    // Putting aside empties the live parts and areas and returns them in PutAsideDesign.
    EXPECT_EQ(DesignObjects().Count(), 0);
    EXPECT_EQ(DesignAreas().Count(), 0);
    ASSERT_EQ(old.Objects.Count(), 8);
    // Copied parts are keyed by their position, so part 5 is under "5".
    EXPECT_EQ(old.Objects.KeyAt(5), "5");
    EXPECT_EQ(old.Objects.Item(5).Tag.substr(0, 13), "MODEL_KAITIA=");
    EXPECT_EQ(old.Areas.Item("1"), (AREA_DATA{0, 121, 600, 2248}));
}

} // namespace
