/*
 * Unit tests for the placement helpers: grid snapping, clipping a free span against one obstacle,
 * finding the area that holds a rectangle, and finding an inner part that overlaps one.
 */
#include <gtest/gtest.h>

#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "wardrobe/editor/PlacementRules.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/InnerFittings.h"

using namespace wardrobe;

TEST(Snap, HalfwayGoesUp) {
    // Rounds to the nearest multiple of 32 with halves going up: 48 gives 64, 47 gives 32, −7
    // gives 0 and 1000 gives 992.
    EXPECT_EQ(Snap(48), 64);
    EXPECT_EQ(Snap(47), 32);
    EXPECT_EQ(Snap(-7), 0);
    EXPECT_EQ(Snap(1000), 992);
}

// Obstacle start o, obstacle length ol and reference point r, with the expected result and the
// span after clipping.
struct ClipCase {
    const char* name;
    float o, ol, r;
    std::int16_t result;
    float start, len;
};

TEST(ClipFreeSpan, TheSpan100To1100AgainstEachKindOfObstacle) {
    // The span runs from 100 to 1100. An obstacle inside it, from 500 to 900 with its middle at
    // 700, leaves the side holding the reference: 100 to 500, or 900 to 1100. A reference exactly
    // at the middle takes the left side.
    const ClipCase cases[] = {
        {"inside, reference left of its middle", 500, 400, 600, kSpanClipped, 100, 400},
        {"inside, reference right of its middle", 500, 400, 800, kSpanClipped, 900, 200},
        {"inside, reference at its middle", 500, 400, 700, kSpanClipped, 100, 400},
        {"covers the span", 50, 2000, 600, kSpanCovered, 100, 1000},
        {"covers it exactly", 100, 1000, 600, kSpanCovered, 100, 1000},
        {"touches the left end", 0, 100, 600, kSpanApart, 100, 1000},
        {"left of it", 0, 50, 600, kSpanApart, 100, 1000},
        {"overlaps the left end", 50, 200, 600, kSpanClipped, 250, 850},
        {"overlaps the right end", 1000, 500, 600, kSpanClipped, 100, 900},
        {"starts at the right end", 1100, 50, 600, kSpanClipped, 100, 1000},
        {"right of it", 1200, 50, 600, kSpanApart, 100, 1000},
    };
    for (const ClipCase& c : cases) {
        float start = 100;
        float len = 1000;
        EXPECT_EQ(ClipFreeSpan(start, len, c.o, c.ol, c.r), c.result) << c.name;
        EXPECT_EQ(start, c.start) << c.name;
        EXPECT_EQ(len, c.len) << c.name;
    }
}

// The areas span X 0 to 600 and 300 to 900, both from z 100 up by 2000.
TEST(FindAreaContaining, TheFirstAreaThatHoldsTheRectangleBoundsIncluded) {
    FreshDesigner designer;
    DesignAreas().Add(0, 100, 600, 2000, "1");
    DesignAreas().Add(300, 100, 600, 2000, "2"); // overlaps the first
    std::int16_t areaid = 9;
    // X 400 to 500 fits both areas, and the first one is reported.
    EXPECT_TRUE(FindAreaContaining(400, 500, 100, 100, areaid));
    EXPECT_EQ(areaid, 1);
    // A rectangle equal to the area's own bounds still counts as inside.
    EXPECT_TRUE(FindAreaContaining(0, 100, 600, 2000, areaid));
    EXPECT_EQ(areaid, 1);
    EXPECT_TRUE(FindAreaContaining(550, 500, 100, 100, areaid));
    EXPECT_EQ(areaid, 2);
    areaid = 9;
    // On failure areaid keeps its earlier value of 9.
    EXPECT_FALSE(FindAreaContaining(850, 500, 100, 100, areaid));
    EXPECT_FALSE(FindAreaContaining(0, 99, 10, 10, areaid));
    EXPECT_EQ(areaid, 9);
}

TEST(FindOverlappingItem, TouchingMeetsAndOnlyInnerPartsCount) {
    FreshDesigner designer;
    const std::string shelf =
        AddShelf(0, 0, 1000, 626, 500, 25, 0);                   // X 0.5 .. 600.5, z 1000 .. 1025
    AddShelfSupports(4, shelf);                                  // no place, no size
    // Returns the position of the overlapping inner part, or 0 if there is none; the last argument
    // is a position to skip.
    EXPECT_EQ(FindOverlappingItem(600.5, 1025, 100, 100, 0), 1); // corner to corner
    EXPECT_EQ(FindOverlappingItem(100, 900, 100, 100, 0), 1);    // from below to its bottom
    EXPECT_EQ(FindOverlappingItem(100, 800, 100, 100, 0), 0);
    EXPECT_EQ(FindOverlappingItem(0, 0, 2000, 3000, 0), 1);   // all around it
    EXPECT_EQ(FindOverlappingItem(100, 900, 100, 100, 1), 0); // itself left out
    // The supports, with no place or size, sit at the origin and overlap a rectangle around it.
    EXPECT_EQ(FindOverlappingItem(-10, -10, 20, 20, 1), 2);   // hardware on the floor
    // Once it is no longer an inner type, the shelf is not counted.
    DesignObjects().Item(1).ObjType = 99;                     // a carcass type
    EXPECT_EQ(FindOverlappingItem(100, 900, 100, 100, 0), 0);
}
