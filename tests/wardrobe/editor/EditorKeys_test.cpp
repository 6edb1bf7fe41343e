/*
 * Tests the editor's key handling on a design with two areas, one at X 0 and one at X 1025. Each
 * test places an item with Placed and sends keys through Press. It then checks the item's
 * position, area key, selection and the design's object count.
 */
#include <gtest/gtest.h>

#include "tests/wardrobe/editor/EditorFixture.h"
#include "wardrobe/model/InnerFittings.h"
#include "wardrobe/model/ObjTypeCodes.h"

using namespace wardrobe;
namespace T = ObjTypeCodes;
namespace K = EditorKeys;

namespace {

class EditorKeys : public EditorFixture {
protected:
    EditorKeys() {
        AddArea(0, 121, 1000, 2248);
        AddArea(1025, 121, 1000, 2248);
    }
    // Inserts an item, places it and confirms it, leaving it selected as a picked part is.
    std::int32_t Placed(std::int16_t type, double x, double z) {
        const std::int32_t item = Insert(type);
        EXPECT_EQ(editor_.MoveCurObjectTo(x, 0, z), -1);
        EditorState().InsertPending = std::int16_t{0};
        return item;
    }
    // Each key goes to the editor's KeyUp and then to ViewKeyUp, both with 0 as the second
    // argument.
    void Press(int key) {
        editor_.KeyUp(key, 0);
        editor_.ViewKeyUp(key, 0);
    }
};

TEST_F(EditorKeys, LeftAndRightStepADrawerUnitThroughItsAreaAndOnToTheNext) {
    const std::int32_t unit = Placed(T::DrawerUnit3S45, 0, 500);
    // Right moves the unit X in steps of 288 (0, 288, 576), and the next Right lands on area 2's X
    // of 1025. Left from 1025 goes back to 576. At X 0 a further Left stays at 0 in area 1. Placed
    // at z 500, the unit is expected at 505 throughout.
    const struct {
        int key;
        float X;
        std::int16_t area;
    } steps[] = {{K::Right, 288, 1}, {K::Right, 576, 1}, {K::Right, 1025, 2}, {K::Left, 576, 1},
                 {K::Left, 288, 1},  {K::Left, 0, 1},    {K::Left, 0, 1}};
    for (const auto& s : steps) {
        Press(s.key);
        EXPECT_EQ(Part(unit).Position.X, s.X);
        EXPECT_EQ(Part(unit).AreaKey, s.area);
        EXPECT_EQ(Part(unit).Position.z, 505);
    }
}

TEST_F(EditorKeys, AShelfMovesToTheNeighbouringArea) {
    const std::int32_t shelf = Placed(T::Shelf, 0, 500);
    Press(K::Right);
    EXPECT_EQ(Part(shelf).Position.X, 1025);
    EXPECT_EQ(Part(shelf).AreaKey, 2);
    Press(K::Right); // no area further right
    EXPECT_EQ(Part(shelf).AreaKey, 2);
}

TEST_F(EditorKeys, UpAndDownStepOnTheGridAndPageUpJumpsOverWhatIsInTheWay) {
    // Placed at z 500, the shelf sits at 512. Up adds 32 (512 to 544) and Down returns it to 512.
    const std::int32_t shelf = Placed(T::Shelf, 0, 500);
    Press(K::Up);
    EXPECT_EQ(Part(shelf).Position.z, 544);
    Press(K::Down);
    EXPECT_EQ(Part(shelf).Position.z, 512);
    // The shelf unit is raised to z 550 in the shelf's way. PageUp is expected to land the shelf
    // at 672 above it, and PageDown to bring it back to 512.
    BRMOBJ& obstacle = DesignObjects().Item(AddShelfUnit40(0, 0, 0, 1000, 520, 100, 0));
    obstacle.Position.z = 550;
    Press(K::PageUp);
    EXPECT_EQ(Part(shelf).Position.z, 672);
    Press(K::PageDown);
    EXPECT_EQ(Part(shelf).Position.z, 512);
}

TEST_F(EditorKeys, PageUpBelowTheAreasTopTriesOnceBeyondItAndStays) {
    // Placing at z 2280 is expected to give 2272, and PageUp must leave it there.
    const std::int32_t shelf = Placed(T::Shelf, 0, 2280); // the highest its probe allows
    ASSERT_EQ(Part(shelf).Position.z, 2272);
    Press(K::PageUp);
    EXPECT_EQ(Part(shelf).Position.z, 2272);
}

TEST_F(EditorKeys, KeysWithoutASelectedPartInAnAreaDoNothing) {
    const std::int32_t shelf = Placed(T::Shelf, 0, 500);
    // With CurObj 0 no part is selected. Even Delete must leave the shelf in place, its area
    // unchanged, and the count at 4.
    EditorState().CurObj = 0;
    for (int key : {K::Enter, K::PageUp, K::Left, K::Right, K::Up, K::Delete})
        Press(key);
    EXPECT_EQ(Part(shelf).Position.z, 512);
    EXPECT_EQ(Part(shelf).AreaKey, 1);
    EXPECT_EQ(Count(), 4);
}

TEST_F(EditorKeys, EnterLeavesAPlacedItemWhereItIs) {
    const std::int32_t shelf = Placed(T::Shelf, 0, 500);
    // Enter clears both CurObj and LastNewObj. The toolbar click afterwards finds no new object to
    // undo, so the shelf and all 4 objects stay.
    Press(K::Enter);
    EXPECT_EQ(EditorState().CurObj, 0);
    EXPECT_EQ(EditorNumber(EditorState().LastNewObj), 0);
    editor_.ToolbarClick(ToolbarKeys::InsertNew, false); // leaving insertion keeps it now
    EXPECT_EQ(Part(shelf).ObjType, T::Shelf);
    EXPECT_EQ(Count(), 4);
}

TEST_F(EditorKeys, EnterNeedsASelectedPartWithAnAreaKey) {
    const struct {
        std::int16_t areaKey;
        bool dropped;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, true}}; // 3 names no area of the two
    // Each case starts from an empty design, cleared at the loop's end. With area key 0, Enter
    // keeps the shelf selected and pending, so DelLastNewObject removes it and the count drops to
    // 0. With a nonzero key, including 3, Enter drops it from selection and nothing is deleted.
    for (const auto& c : cases) {
        const std::int32_t shelf = Placed(T::Shelf, 0, 500);
        EditorState().LastNewObj = Variant::Long(shelf);
        Part(shelf).AreaKey = c.areaKey;
        Press(K::Enter);
        EXPECT_EQ(EditorState().CurObj, c.dropped ? 0 : shelf) << c.areaKey;
        EXPECT_EQ(EditorNumber(EditorState().LastNewObj), c.dropped ? 0 : shelf) << c.areaKey;
        EXPECT_EQ(Part(shelf).Position.z, 512) << c.areaKey;
        editor_.DelLastNewObject();
        EXPECT_EQ(Count(), c.dropped ? 4 : 0) << c.areaKey;
        DesignObjects().Clear();
    }
}

} // namespace
