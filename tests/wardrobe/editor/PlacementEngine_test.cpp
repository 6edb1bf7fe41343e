/*
 * Tests MoveCurObjectTo, which places the current pending item at a wished point and returns -1
 * when the place is accepted and 0 when it is refused. Heights snap to a grid, and lengths fit the
 * area or the free span between obstacles. A shelf's hardware is rebuilt for the area it is in. A
 * refused move leaves the item as it was last accepted.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/wardrobe/editor/EditorFixture.h"
#include "wardrobe/model/InnerFittings.h"
#include "wardrobe/model/ObjNodes.h"
#include "wardrobe/model/ObjTypeCodes.h"

using namespace wardrobe;
namespace T = ObjTypeCodes;

namespace {

class PlacementEngine : public EditorFixture {
protected:
    // Puts a plain inner part in the way: X, z, length and height.
    static void Obstacle(float X, float z, float l, float h) {
        // Adds a 40 shelf unit, then overwrites its place and size to make a blocking inner part.
        BRMOBJ& p = DesignObjects().Item(AddShelfUnit40(0, 0, 0, l, 520, h, 0));
        p.Position.X = X;
        p.Position.z = z;
        p.RealDim.l = l;
        p.RealDim.h = h;
    }
    // The children of the part at `position`: (type, count, length) of each.
    static std::vector<std::vector<float>> Children(std::int32_t position) {
        // Matches each part's ParentId, resolved to a position, against the given one; the values
        // are kept as floats so a list literal can be compared.
        std::vector<std::vector<float>> children;
        for (const BRMOBJ& p : DesignObjects()) {
            if (PartPosition(p.ParentId) == position)
                children.push_back({float(p.ObjType), p.NoofObjs, p.GenDim.l});
        }
        return children;
    }
};

TEST_F(PlacementEngine, AShelfSpansItsAreaWhereverItIsWished) {
    AddArea(0, 121, 900, 2000);
    const std::int32_t shelf = Insert(T::Shelf);
    EXPECT_TRUE(editor_.PlacementAccepted());
    // The area's bottom 121 snaps to 128, and a wished 1000 snaps to 992.
    EXPECT_EQ(Part(shelf).Position.z, 128); // the area's bottom, on the grid
    // Wherever the X is within the area, the shelf starts at 0 and spans the area.
    for (double x : {0.0, 450.0, 890.0}) {
        EXPECT_EQ(editor_.MoveCurObjectTo(x, 0, 1000), -1);
        const BRMOBJ& p = Part(shelf);
        EXPECT_EQ(p.Position.X, 0);
        EXPECT_EQ(p.Position.z, 992);
        EXPECT_EQ(p.RealDim.l, 899);
        EXPECT_EQ(p.GenDim.l, 925);
        EXPECT_EQ(p.AreaKey, 1);
        EXPECT_GT(p.LPNODEDATA, 0);
        EXPECT_EQ(p.DrawDim.l, 899);
    }
    // The label shows the placed X and z.
    EXPECT_EQ(editor_.Controls().Label2, "(0,  992)");
}

TEST_F(PlacementEngine, ADrawerUnitStandsLeftCentredOrRightByTheWishedPoint) {
    AddArea(100, 0, 1000, 2000);
    const std::int32_t unit = Insert(T::DrawerUnit3S45); // its start at z -7 is refused
    EXPECT_FALSE(editor_.PlacementAccepted());
    const struct {
        double percent;
        float X;
    } cases[] = {{20, 100}, {33, 388}, {50, 388}, {66, 388}, {70, 676}, {0, 100}, {99, 676}};
    for (const auto& c : cases) {
        EXPECT_EQ(editor_.MoveCurObjectTo(100 + c.percent * 10, 0, 48), -1) << c.percent;
        EXPECT_EQ(Part(unit).Position.X, c.X) << c.percent;
        // A wished 48 snaps to 64, and the unit ends seven below it at 57.
        EXPECT_EQ(Part(unit).Position.z, 57) << c.percent;
        EXPECT_EQ(Part(unit).RealDim.l, 424);
    }
    EXPECT_TRUE(editor_.PlacementAccepted());
}

TEST_F(PlacementEngine, PartitionsAndDrawerTopsEndSevenBelowTheGrid) {
    AddArea(0, 0, 1000, 2000);
    for (std::int16_t type : {T::Filler54, T::Filler110, T::DrawerUnitTop}) {
        const std::int32_t item = Insert(type);
        // A wished 100 snaps to 96; seven below is 89.
        EXPECT_EQ(editor_.MoveCurObjectTo(300, 0, 100), -1) << type;
        EXPECT_EQ(Part(item).Position.z, 89) << type;
        editor_.DelLastNewObject();
    }
}

TEST_F(PlacementEngine, InAnEmptyAreaEachFreeSpanKindTakesItsLength) {
    AddArea(50, 0, 1000, 2000);
    const struct {
        std::int16_t type;
        float length;
    } cases[] = {
        {T::Tube, 1000}, {T::ExtraShelf, 374}, {T::Filler54, 150}, {T::DrawerUnitTop, 999}};
    for (const auto& c : cases) {
        const std::int32_t item = Insert(c.type);
        EXPECT_EQ(editor_.MoveCurObjectTo(600, 0, 700), -1) << c.type;
        EXPECT_EQ(Part(item).Position.X, 50) << c.type;
        EXPECT_EQ(Part(item).RealDim.l, c.length) << c.type;
        editor_.DelLastNewObject();
    }
}

TEST_F(PlacementEngine, AFreeSpanLeavesAMillimetreAtEachEnd) {
    AddArea(0, 0, 1000, 2000);
    // The obstacles leave X 499 to 600 free. One millimetre off each end gives X 500 and length
    // 99; the wished z 500 snaps to 512.
    Obstacle(0, 400, 499, 540);
    Obstacle(600, 400, 400, 540);
    const std::int32_t shelf = Insert(T::ExtraShelf);
    EXPECT_EQ(editor_.MoveCurObjectTo(550, 0, 500), -1);
    EXPECT_EQ(Part(shelf).Position.X, 500);
    EXPECT_EQ(Part(shelf).RealDim.l, 99);
    EXPECT_EQ(Part(shelf).Position.z, 512);
}

TEST_F(PlacementEngine, AFreeSpanOfTwoMillimetresOrLessIsRefused) {
    AddArea(0, 0, 1000, 2000);
    Obstacle(0, 400, 499, 540);
    // Only 1.5 mm is free between 499 and 500.5, so the move is refused and the earlier length
    // stays.
    Obstacle(500.5F, 400, 499.5F, 540);
    const std::int32_t shelf = Insert(T::ExtraShelf);
    EXPECT_EQ(editor_.MoveCurObjectTo(499.8, 0, 500), 0);
    EXPECT_GT(Part(shelf).RealDim.l, 2);
}

TEST_F(PlacementEngine, ARefusedMoveKeepsThePlaceAndTheLastAcceptedLength) {
    AddArea(0, 0, 1000, 2000);
    // Each kind is first placed at an accepted point, then moved to two points that must be
    // refused.
    for (std::int16_t type : {T::Filler54, T::ExtraShelf, T::Tube, T::Shelf, T::WireBasket45}) {
        const std::int32_t item = Insert(type);
        ASSERT_EQ(editor_.MoveCurObjectTo(300, 0, 700), -1) << type;
        const BRMOBJ placed = Part(item);
        EXPECT_EQ(editor_.MoveCurObjectTo(-500, 0, 700), 0) << type; // no area there
        EXPECT_EQ(editor_.MoveCurObjectTo(300, 0, 1990), 0) << type; // beyond the area's top
        const BRMOBJ& now = Part(item);
        EXPECT_EQ(now.Position, placed.Position) << type;
        EXPECT_EQ(now.RealDim, placed.RealDim) << type;
        EXPECT_EQ(now.GenDim, placed.GenDim) << type;
        EXPECT_EQ(now.AreaKey, 1) << type;
        EXPECT_TRUE(editor_.PlacementAccepted()) << type;
        editor_.DelLastNewObject();
    }
}

TEST_F(PlacementEngine, PartsThatTouchMeet) {
    AddArea(0, 0, 1000, 2000);
    Obstacle(0, 1113, 1000, 100);
    const std::int32_t shelf = Insert(T::Shelf);
    // A wished 1090 snaps to 1088, and the shelf's top at 1113 meets the obstacle's bottom.
    EXPECT_EQ(editor_.MoveCurObjectTo(10, 0, 1090), 0); // 1088 .. 1113 touches it
    EXPECT_EQ(editor_.MoveCurObjectTo(10, 0, 1050), -1);
    EXPECT_EQ(Part(shelf).Position.z, 1056);
    // With the obstacle raised by one millimetre, the same wish is accepted.
    Part(1).Position.z = 1114;
    EXPECT_EQ(editor_.MoveCurObjectTo(10, 0, 1090), -1);
}

TEST_F(PlacementEngine, AShelfsScrewsFollowItsArea) {
    AddArea(0, 0, 600, 2000);
    AddArea(625, 0, 600, 2000);
    AddArea(1250, 0, 600, 2000);
    const std::int32_t shelf = Insert(T::Shelf);
    using Lines = std::vector<std::vector<float>>;
    // Each area gets its own mix of screw lines: the left area pairs 15 and 12, the middle one has
    // four of 12, and the right one has the left's lines in reverse order.
    EXPECT_EQ(Children(shelf), (Lines{{7, 4, 0}, {8, 2, 15}, {8, 2, 12}}));
    editor_.MoveCurObjectTo(700, 0, 500);
    EXPECT_EQ(Children(shelf), (Lines{{7, 4, 0}, {8, 4, 12}}));
    editor_.MoveCurObjectTo(1300, 0, 500);
    EXPECT_EQ(Children(shelf), (Lines{{7, 4, 0}, {8, 2, 12}, {8, 2, 15}}));
    // With only the first area left, both screw lines are 15 long.
    DesignAreas().Remove(3);
    DesignAreas().Remove(2);
    editor_.MoveCurObjectTo(100, 0, 500);
    EXPECT_EQ(Children(shelf), (Lines{{7, 4, 0}, {8, 2, 15}, {8, 2, 15}}));
    EXPECT_EQ(Count(), shelf + 3); // the shelf's lines stay its last parts
}

TEST_F(PlacementEngine, AnItemWhoseAreaIsMissingIsRefusedAndKeepsItsLength) {
    AddArea(0, 0, 1000, 2000);
    const std::int32_t shelf = Insert(T::Shelf);
    // No area has key 7, so the move is refused and the key and length stay as they were.
    Part(shelf).AreaKey = 7; // a design stored before areas were kept
    EXPECT_EQ(editor_.MoveCurObjectTo(-500, 0, 500), 0);
    EXPECT_EQ(Part(shelf).RealDim.l, 999);
    EXPECT_EQ(Part(shelf).AreaKey, 7);
}

} // namespace
