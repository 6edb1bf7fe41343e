// The host-model placement of a part's node: where its box ends in the host's coordinates, the
// turns of hinged and folding doors, the slides of sliding doors, the fold compensation, and the
// parts that stay where they are built.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/bridge/Node3D.h"
#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "tests/wardrobe/fixtures/RecordedHost3D.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/ObjTypeCodes.h"
#include "wardrobe/plugin/PlaceObjectNode.h"

using namespace wardrobe;

namespace {

// The axis-aligned bounds of a node's mesh points: the min and max on each axis.
struct Box {
    double x0, x1, y0, y1, z0, z1;
};

Box BoundsOf(std::int32_t node) {
    const morvi::NodeMesh mesh = morvi::NodeTreeMesh(node);
    // The ±1e9 starting values let the first point set all six bounds; an empty mesh returns them
    // unchanged, with x0 above x1.
    Box b{1e9, -1e9, 1e9, -1e9, 1e9, -1e9};
    for (const morvi::NodePoint& p : mesh.points) {
        b.x0 = std::min(b.x0, p.x);
        b.x1 = std::max(b.x1, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.y1 = std::max(b.y1, p.y);
        b.z0 = std::min(b.z0, p.z);
        b.z1 = std::max(b.z1, p.z);
    }
    return b;
}

// The moves and turns asked of the host, in order.
class PlacementSpy : public RecordedHost3D {
public:
    // For a move, a, b and c hold dx, dy and dz; for a turn, a holds the angle in radians; for a
    // mirror, they hold the three factors.
    struct Call {
        char kind; // 'm' move, 't' turn of the normals, 'x' mirror
        double a = 0, b = 0, c = 0;
    };
    std::int32_t T3dMovePointsTo(std::int32_t node, std::int32_t dx, std::int32_t dy,
                                 std::int32_t dz, double sine, double cosine) override {
        // Only pure translations are recorded; a move that carries a rotation is passed on
        // unrecorded. Every call is forwarded, so the node's mesh really changes.
        if (sine == 0 && cosine == 1)
            calls.push_back({'m', double(dx), double(dy), double(dz)});
        return RecordedHost3D::T3dMovePointsTo(node, dx, dy, dz, sine, cosine);
    }
    std::int32_t T3dRotateNormals(std::int32_t node, double sine, double cosine) override {
        // atan2 turns the pair back into an angle; for example, sine 1 and cosine 0 give pi/2.
        calls.push_back({'t', std::atan2(sine, cosine)});
        return RecordedHost3D::T3dRotateNormals(node, sine, cosine);
    }
    std::int32_t T3dMultPointsTo(std::int32_t node, double fx, double fy, double fz) override {
        calls.push_back({'x', fx, fy, fz});
        return RecordedHost3D::T3dMultPointsTo(node, fx, fy, fz);
    }
    // The X of the last placement before the mirror (the move that places the part).
    double PlacedX() const {
        // Example: the calls m(-600), t, m(600), m(-20), x give -20. With no move before the first
        // mirror the result is 0.
        double x = 0;
        for (const Call& call : calls) {
            if (call.kind == 'x')
                break;
            if (call.kind == 'm')
                x = call.a;
        }
        return x;
    }
    std::vector<double> Turns() const {
        std::vector<double> turns;
        for (const Call& call : calls)
            if (call.kind == 't')
                turns.push_back(call.a);
        return turns;
    }
    // False for an empty record. Moves that carry a rotation are not recorded, so they do not
    // count here.
    bool MovedBeforeMirror() const { return !calls.empty() && calls.front().kind != 'x'; }

    // Calls build up across placements, which is why the tests clear the record between cases.
    std::vector<Call> calls;
};

class PlaceObjectNodeTest : public ::testing::Test {
protected:
    PlaceObjectNodeTest() { DesignParams().SectionsTotal = 60.0F; }

    // A part at the end of the design, its node a box of its RealDim.
    BRMOBJ& Part(std::int16_t type, float X, float l, float w = 18, float h = 2000) {
        // Each part's key is the next count as text; every part starts at Y 600 and Z 96, and its
        // node is built from RealDim truncated to integers.
        const std::string key = std::to_string(DesignObjects().Count() + 1);
        BRMOBJ& part = DesignObjects().Item(DesignObjects().Add(key));
        part.ObjType = type;
        part.Position = {X, 600, 96};
        part.RealDim = {l, w, h, 0};
        part.DrawDim = part.RealDim;
        part.LPNODEDATA =
            morvi::Create3D1(1250, static_cast<std::int32_t>(l), static_cast<std::int32_t>(w),
                             static_cast<std::int32_t>(h), 0, 291);
        return part;
    }
    // A Door part is set up with its door type, its side in LRSet and its opening value in
    // MovRotCurVal; its defaults are X 0 and length 600.
    BRMOBJ& Door(double type, std::uint8_t side, std::int16_t v, float X = 0, float l = 600) {
        BRMOBJ& door = Part(ObjTypeCodes::Door, X, l);
        door.doortype = type;
        door.LRSet = side;
        door.MovRotCurVal = v;
        return door;
    }
    void Place(const BRMOBJ& part) {
        // The part is looked up by key, so the position passed is where it stands in DesignObjects
        // now.
        PlaceObjectNode(DesignObjects().PositionOf(part.Key), part.LPNODEDATA);
    }

    FreshDesigner designer_;
    PlacementSpy host_;
};

TEST_F(PlaceObjectNodeTest, APartOffTheDoorsIsPlacedMirroredAndShiftedByTheWidth) {
    // Before placement the upright spans -25..0 in X; the expected 600..625 follows the mapping
    // 600 - (X + l)..600 - X, and Z runs from 96 to 96 + 2657 = 2753.
    BRMOBJ& upright = Part(ObjTypeCodes::EndUpright, -25, 25, 597, 2657);
    upright.Position = {-25, 0, 96};
    Place(upright);
    const Box b = BoundsOf(upright.LPNODEDATA);
    EXPECT_DOUBLE_EQ(b.x0, 600);
    EXPECT_DOUBLE_EQ(b.x1, 625);
    EXPECT_DOUBLE_EQ(b.y0, 0);
    EXPECT_DOUBLE_EQ(b.y1, 597);
    EXPECT_DOUBLE_EQ(b.z0, 96);
    EXPECT_DOUBLE_EQ(b.z1, 2753);
    // The faces keep their orientation: every normal still points out of the box.
    const morvi::NodeMesh mesh = morvi::NodeOwnMesh(upright.LPNODEDATA);
    // Only faces whose normal has an X part are checked: an outward X normal must sit exactly on
    // the face at X 625.
    for (std::size_t i = 0; i < mesh.points.size(); ++i) {
        if (mesh.normals[i].x != 0) {
            EXPECT_EQ(mesh.normals[i].x > 0, mesh.points[i].x == 625) << i;
        }
    }
}

TEST_F(PlaceObjectNodeTest, AHingedLeafOnSideOneTurnsEightyFivePerCentOfItsOpening) {
    const BRMOBJ& door = Door(1, 1, 100, 100);
    Place(door);
    ASSERT_EQ(host_.Turns().size(), 1U);
    EXPECT_NEAR(host_.Turns()[0], 1.48278, 1e-5); // 84.957 degrees: pi taken as 3.14
    EXPECT_DOUBLE_EQ(host_.PlacedX(), 100 + 20);  // X + s, s = 0.2 mm per step
    EXPECT_NEAR(OpeningAngle(100) * 180 / M_PI, 84.957, 1e-3);
}

TEST_F(PlaceObjectNodeTest, AHingedLeafOnTheRightTurnsAboutItsFarEdge) {
    const BRMOBJ& door = Door(2, 2, 100, 0, 600);
    Place(door);
    ASSERT_EQ(host_.Turns().size(), 1U);
    EXPECT_NEAR(host_.Turns()[0], -1.48278, 1e-5);
    // The first three recorded calls are the move to the hinge, the turn and the move back; the
    // shift comes after them.
    ASSERT_GE(host_.calls.size(), 4U);
    EXPECT_DOUBLE_EQ(host_.calls[0].a, -600); // to the hinge line, the turn, and back
    EXPECT_EQ(host_.calls[1].kind, 't');
    EXPECT_DOUBLE_EQ(host_.calls[2].a, 600);
    EXPECT_DOUBLE_EQ(host_.PlacedX(), -20); // X - s
}

TEST_F(PlaceObjectNodeTest, TheMiddleLeafOfThreeGoesOutComesBackAndGoesOutToTheOtherSide) {
    struct Case {
        std::int16_t v;
        double x; // in leaf widths
    };
    // The leaf is 1000 wide, and the openings straddle the thirds (33/34, 66/67), where the leaf
    // changes direction; none of them turns.
    for (const Case c : {Case{0, 0}, Case{33, -0.99}, Case{34, -0.97}, Case{66, -0.01},
                         Case{67, 0.03}, Case{100, 1.02}}) {
        host_.calls.clear();
        const BRMOBJ& leaf = Door(4, 2, c.v, 0, 1000);
        Place(leaf);
        EXPECT_NEAR(host_.PlacedX(), c.x * 1000, 1e-9) << c.v;
        EXPECT_TRUE(host_.Turns().empty());
    }
}

TEST_F(PlaceObjectNodeTest, SlidingLeavesSlideByTheirWidthAndIgnoreTheShift) {
    struct Case {
        double type;
        std::uint8_t side;
        double x;
    };
    // At opening 50 each leaf slides half its width of 1000, so 500 either way. The 0.2 mm per
    // step shift (10 here) is not added.
    for (const Case c : {Case{3, 1, -500}, Case{3, 2, 500}, Case{4, 1, 500}, Case{4, 3, -500}}) {
        host_.calls.clear();
        const BRMOBJ& leaf = Door(c.type, c.side, 50, 0, 1000);
        Place(leaf);
        EXPECT_DOUBLE_EQ(host_.PlacedX(), c.x) << c.type << "/" << int(c.side);
    }
}

TEST_F(PlaceObjectNodeTest, FoldingAndAccordionLeavesMakeUpForTheirFold) {
    struct Case {
        double type;
        std::uint8_t side;
        double x; // the placed X of a 500 mm leaf at X 0 opened 100
    };
    // c4 is twice c2. The ±20 cases add the shift of 0.2 mm times the opening 100, and the 0.6
    // tolerance covers the rounded factors.
    const double c2 = 1.82419 * 500;
    const double c4 = 3.64838 * 500;
    for (const Case c : {Case{5, 1, 20}, Case{5, 2, -c2 + 20}, Case{5, 3, c2 - 20}, Case{5, 4, -20},
                         Case{6, 1, 0}, Case{6, 2, -c2}, Case{6, 3, -c2}, Case{6, 4, -c4}}) {
        host_.calls.clear();
        const BRMOBJ& leaf = Door(c.type, c.side, 100, 0, 500);
        Place(leaf);
        EXPECT_NEAR(host_.PlacedX(), c.x, 0.6) << c.type << "/" << int(c.side);
        EXPECT_EQ(host_.Turns().size(), 1U);
    }
}

TEST_F(PlaceObjectNodeTest, AKnobOfAFoldingDoorTakesItsSideFromOneStepUp) {
    const BRMOBJ& left = Door(5, 1, 100);
    const BRMOBJ& leaf = Door(5, 2, 100);
    BRMOBJ& onLeaf = Part(ObjTypeCodes::Knob, 40, 20);
    onLeaf.ParentId = leaf.Key;
    // On a leaf set to side 2 or 4, the knob's first recorded call is the mirror, with no pure
    // move before it.
    for (std::uint8_t side : {2, 4}) {
        DesignObjects().Item(leaf.Key).LRSet = side;
        host_.calls.clear();
        Place(onLeaf);
        EXPECT_FALSE(host_.MovedBeforeMirror()) << int(side);
    }
    BRMOBJ& onLeft = Part(ObjTypeCodes::Knob, 40, 20);
    onLeft.ParentId = left.Key;
    host_.calls.clear();
    Place(onLeft);
    // On the side-one leaf the knob follows the leaf's turn and is placed at its own X of 40, with
    // no shift.
    EXPECT_EQ(host_.Turns().size(), 1U);
    EXPECT_DOUBLE_EQ(host_.PlacedX(), 40);
}

TEST_F(PlaceObjectNodeTest, APartOnTheMiddleLeafFollowsItsOwnOpeningPastTheFirstThird) {
    // A stored design whose handle (opening 0) hangs on a middle leaf opened half way: the
    // handle's own value decides its stretch, as it always has.
    const BRMOBJ& leaf = Door(4, 2, 50, 0, 1000);
    BRMOBJ& handle = Part(ObjTypeCodes::AluHandle, 10, 25);
    handle.ParentId = leaf.Key;
    handle.MovRotCurVal = 0;
    Place(handle);
    EXPECT_DOUBLE_EQ(host_.PlacedX(), 10 - 1990);
    host_.calls.clear();
    Place(leaf);
    EXPECT_DOUBLE_EQ(host_.PlacedX(), -490);
}

TEST_F(PlaceObjectNodeTest, AClosedDoorOfEveryTypeEndsAtItsPosition) {
    // All 24 type and side pairs at opening 0 must span 600 - 800 = -200 to 600 - 300 = 300, the
    // same mapping the upright follows.
    for (double type : {1, 2, 3, 4, 5, 6}) {
        for (std::uint8_t side : {1, 2, 3, 4}) {
            host_.calls.clear();
            const BRMOBJ& leaf = Door(type, side, 0, 300, 500);
            Place(leaf);
            const Box b = BoundsOf(leaf.LPNODEDATA);
            EXPECT_NEAR(b.x0, 600 - 800, 1e-6) << type << "/" << int(side);
            EXPECT_NEAR(b.x1, 600 - 300, 1e-6) << type << "/" << int(side);
        }
    }
}

} // namespace
