/*
 * Tests PlacementSteps, which turns a door part's PlacementValues into a list of translate and
 * rotate steps. A table test pins the exact steps for door types 1 to 8, LR settings and openings.
 * A helper replays steps the way OpenGL does to check that every closed door lands at its
 * position. Further tests pin pi as 3.14, the clamping of openings, and parts whose parent is no
 * door.
 */
#include "wardrobe/model/DoorMotionRules.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>

using namespace wardrobe;

namespace wardrobe {
// Lets gtest print steps readably in failure messages; a rotate step shows only x, which Placed
// reads as the angle in degrees.
void PrintTo(const PlacementStep& s, std::ostream* os) {
    if (s.kind == PlacementStep::Kind::Rotate)
        *os << "R(" << s.x << ")";
    else
        *os << "T(" << s.x << ", " << s.y << ", " << s.z << ")";
}
} // namespace wardrobe

namespace {

using PS = PlacementStep;
using Steps = std::vector<PlacementStep>;

// A door leaf at X 1000, 500 long, opened v percent, and the values of one of its parts.
PlacementValues Door(double type, std::uint8_t lr, std::int16_t v) {
    PlacementValues p;
    p.pX = 1000;
    p.pY = 600;
    p.pz = 96;
    p.l = 500;
    p.objType = 5;
    p.vp = v;
    p.lrSet = lr;
    p.doorObjType = 5;
    p.dX = 1000;
    p.L = 500;
    p.DL = 500;
    p.doorType = type;
    p.v = v;
    p.doorLrSet = lr;
    return p;
}

PlacementValues PartOf(PlacementValues door, float pX, std::int16_t objType) {
    door.pX = pX;
    door.objType = objType;
    return door;
}

// Twice the drop of l times the cosine of the opening angle, which is 0.85 times v in degrees with
// pi taken as 3.14; K2(500, 100) comes to about 912.1.
double K2(double l, double v) {
    return 2 * (l - l * std::cos(0.85 * v * 3.14 / 180));
}

struct Case {
    const char* name;
    PlacementValues values;
    Steps steps;
};

TEST(DoorMotionRules, PlacesEveryKindOfDoorAtItsOpening) {
    // Expected X of the accordion LR 2 and 3 leaves: -1000 plus K2(500, 100), about -87.9.
    const float k2 = float(-1000.0 + K2(500, 100));
    PlacementValues threeLeaf = Door(4, 2, 0);
    // The middle leaf of a three-leaf door is tested with L 800; middle sets both v and vp so each
    // row varies only the opening.
    threeLeaf.L = 800;
    auto middle = [&](std::int16_t v) {
        PlacementValues p = threeLeaf;
        p.v = p.vp = v;
        return p;
    };
    // The middle-leaf rows pin the offsets on both sides of the 33/34 and 66/67 openings, where
    // the offset falls by 16 and then by 32 from one percent to the next.
    const Case cases[] = {
        {"hinged LR 1, open",
         Door(1, 1, 100),
         {PS::T(-1020, 600, 96), PS::T(0, 0, 0), PS::R(-85), PS::T(0, 0, 0)}},
        {"its handle at X 1400",
         PartOf(Door(1, 1, 100), 1400, 15),
         {PS::T(-1420, 600, 96), PS::T(400, 0, 0), PS::R(-85), PS::T(-400, 0, 0)}},
        {"two-leaf hinged LR 2, half open",
         Door(2, 2, 50),
         {PS::T(-990, 600, 96), PS::T(-500, 0, 0), PS::R(42.5F), PS::T(500, 0, 0)}},
        {"sliding LR 1", Door(3, 1, 40), {PS::T(-800, 600, 96)}},
        {"sliding LR 2", Door(3, 2, 40), {PS::T(-1200, 600, 96)}},
        {"three-leaf LR 1", Door(4, 1, 10), {PS::T(-1050, 600, 96)}},
        {"three-leaf middle v 33", middle(33), {PS::T(-1000 + 792, 600, 96)}},
        {"three-leaf middle v 34", middle(34), {PS::T(-1000 + 776, 600, 96)}},
        {"three-leaf middle v 66", middle(66), {PS::T(-1000 + 8, 600, 96)}},
        {"three-leaf middle v 67", middle(67), {PS::T(-1000 - 24, 600, 96)}},
        {"three-leaf middle v 100", middle(100), {PS::T(-1000 - 816, 600, 96)}},
        {"three-leaf LR 3", Door(4, 3, 10), {PS::T(-950, 600, 96)}},
        {"folding LR 1",
         Door(5, 1, 100),
         {PS::T(-1020, 600, 96), PS::T(0, 0, 0), PS::R(-85), PS::T(0, 0, 0)}},
        {"folding LR 2",
         Door(5, 2, 100),
         {PS::T(float(-1020.0 + K2(500, 100)), 600, 96), PS::T(-500, 0, 0), PS::R(85),
          PS::T(500, 0, 0)}},
        {"folding LR 3",
         Door(5, 3, 100),
         {PS::T(float(-980.0 - K2(500, 100)), 600, 96), PS::R(-85)}},
        {"folding LR 4",
         Door(5, 4, 100),
         {PS::T(-980, 600, 96), PS::T(-500, 0, 0), PS::R(85), PS::T(500, 0, 0)}},
        {"folding handle, door LR 3",
         PartOf(Door(5, 3, 100), 1400, 15),
         {PS::T(-1380, 600, 96), PS::T(-500, 0, 0), PS::R(85), PS::T(500, 0, 0)}},
        {"folding handle, door LR 2", PartOf(Door(5, 2, 100), 1400, 15), {}},
        {"folding part of no side", Door(5, 7, 100), {}},
        {"accordion LR 1", Door(6, 1, 100), {PS::T(-1000, 600, 96), PS::R(-85)}},
        {"accordion LR 2",
         Door(6, 2, 100),
         {PS::T(k2, 600, 96), PS::T(-500, 0, 0), PS::R(85), PS::T(500, 0, 0)}},
        {"accordion LR 3", Door(6, 3, 100), {PS::T(k2, 600, 96), PS::R(-85)}},
        {"accordion LR 4",
         Door(6, 4, 100),
         {PS::T(float(-1000.0 + 2 * K2(500, 100)), 600, 96), PS::T(-500, 0, 0), PS::R(85),
          PS::T(500, 0, 0)}},
        {"six-leaf accordion", Door(7, 1, 100), {PS::T(-1000, 600, 96)}},
        {"no door", Door(8, 1, 100), {PS::T(-1000, 600, 96)}},
        {"a door type that is no whole number", Door(1.5, 1, 100), {PS::T(-1000, 600, 96)}},
    };
    for (const Case& c : cases) {
        // One loop checks every row, so the trace names the failing case.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlacementSteps(c.values), c.steps);
    }
}

// Where the steps take a point, applied as OpenGL applies them: the last step acts first.
std::array<double, 3> Placed(const Steps& steps, std::array<double, 3> p) {
    // Walks the steps backwards, because the last step is applied to the point first.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (step->kind == PlacementStep::Kind::Translate) {
            p = {p[0] + step->x, p[1] + step->y, p[2] + step->z};
        } else {
            // A rotate step turns the point about the Z axis by x degrees, counterclockwise in the
            // XY plane.
            double a = step->x * M_PI / 180;
            p = {p[0] * std::cos(a) - p[1] * std::sin(a), p[0] * std::sin(a) + p[1] * std::cos(a),
                 p[2]};
        }
    }
    return p;
}

TEST(DoorMotionRules, AClosedDoorStandsWhereItsPositionSays) {
    // Whatever rotations and pivot shifts a type and LR setting add, at opening 0 they must cancel
    // to a plain move by (-1000, 600, 96); two distant corners prove no turn is left over.
    for (double type : {1, 2, 3, 4, 5, 6}) {
        for (std::uint8_t lr : {1, 2, 3, 4}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " LR " << int(lr));
            Steps steps = PlacementSteps(Door(type, lr, 0));
            for (std::array<double, 3> corner :
                 {std::array<double, 3>{0, 0, 0}, {-500, 18, 2000}}) {
                auto at = Placed(steps, corner);
                EXPECT_NEAR(at[0], corner[0] - 1000, 1e-3);
                EXPECT_NEAR(at[1], corner[1] + 600, 1e-3);
                EXPECT_NEAR(at[2], corner[2] + 96, 1e-3);
            }
        }
    }
}

TEST(DoorMotionRules, TheFoldingCompensationTakesPiAs314) {
    Steps steps = PlacementSteps(Door(5, 2, 100));
    // The first X is -1020 plus K2(500, 100); the 0.05 tolerance tells 912.1 apart from the 912.8
    // an exact pi would give.
    EXPECT_NEAR(steps[0].x + 1020, 912.1, 0.05); // 912.8 with the exact pi
}

TEST(DoorMotionRules, OpeningsOutsideTheRangeAreHeldToIt) {
    // Openings above 100 give the same steps as 100, and negative ones the same as 0.
    EXPECT_EQ(PlacementSteps(Door(1, 1, 150)), PlacementSteps(Door(1, 1, 100)));
    EXPECT_EQ(PlacementSteps(Door(1, 1, 500)),
              PlacementSteps(Door(1, 1, 100))); // 85 x 500 fits no Integer
    EXPECT_EQ(PlacementSteps(Door(6, 2, -20)), PlacementSteps(Door(6, 2, 0)));
    PlacementValues threeLeaf = Door(4, 2, 90);
    threeLeaf.vp = 120;
    // With v 90 the offset is -510, unlike the -816 of middle(100), so the result follows both v
    // and vp.
    EXPECT_EQ(PlacementSteps(threeLeaf), Steps{PS::T(-1000 - 510, 600, 96)}); // vp held to 100
}

TEST(DoorMotionRules, APartUnderANonDoorOnlyMoves) {
    // A part of type 116 under a parent of type 101 gets only the move to its own X of 1400, with
    // no turn, though its values say 100 open.
    PlacementValues socket = PartOf(Door(1, 1, 100), 1400, 116);
    socket.doorObjType = 101; // a tube socket under its tube
    EXPECT_EQ(PlacementSteps(socket), Steps{PS::T(-1400, 600, 96)});
}

} // namespace
