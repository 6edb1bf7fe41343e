/*
 * Checks the 3D node registry: boxes made by Create3D1, unique handles, and moves, turns and
 * mirrors over a node and its subtree. It also covers destroying, attaching, merging geometry,
 * handing out materials and construction parameter handles. Meshes are read back through
 * NodeOwnMesh and judged by their bounds and by a face-orientation helper built on cross and dot
 * products. Every test starts and ends with both the node and the parameter registries reset.
 */
#include "platform/bridge/ConstructionParams.h"
#include "platform/bridge/Node3D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

using namespace morvi;

namespace {

// Starts at the largest and lowest doubles, so the first point sets both corners; an empty mesh
// keeps these values.
struct Bounds {
    NodePoint min{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                  std::numeric_limits<double>::max()};
    NodePoint max{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(),
                  std::numeric_limits<double>::lowest()};
};

Bounds BoundsOf(const NodeMesh& mesh) {
    Bounds b;
    for (const NodePoint& p : mesh.points) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
    }
    return b;
}

NodePoint Minus(NodePoint a, NodePoint b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
NodePoint Cross(NodePoint a, NodePoint b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(NodePoint a, NodePoint b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Every face turns its counter-clockwise side and its normals away from the mesh's middle.
void ExpectFacesOutward(const NodeMesh& mesh) {
    Bounds b = BoundsOf(mesh);
    NodePoint middle{(b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2, (b.min.z + b.max.z) / 2};
    for (const NodeFace& f : mesh.faces) {
        const auto& p = mesh.points;
        // The cross product of two consecutive edges points to the side from which the first three
        // corners run counter-clockwise.
        NodePoint winding = Cross(Minus(p[f[1]], p[f[0]]), Minus(p[f[2]], p[f[1]]));
        // For a box, the first corner minus the middle points outward, so a positive dot product
        // means that side faces out.
        NodePoint out = Minus(p[f[0]], middle);
        EXPECT_GT(Dot(winding, out), 0);
        EXPECT_GT(Dot(mesh.normals[f[0]], out), 0);
    }
}

class Node3DTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetNodes();
        ResetConstructionParams();
    }
    // Resetting again after each test keeps one test's nodes out of the next.
    void TearDown() override { SetUp(); }
};

TEST_F(Node3DTest, ABoxSpansItsSizesFromTheOriginWithOutwardFaces) {
    // The second box has a negative length, so it spans -50 to 0 along x, and its faces must still
    // point outward.
    for (auto [l, w, h] : {std::array{600, 18, 2400}, std::array{-50, 20, 30}}) {
        SCOPED_TRACE(l);
        std::int32_t node = Create3D1(1263, l, w, h, 0, 291);
        ASSERT_NE(node, 0);
        NodeMesh mesh = NodeOwnMesh(node);
        EXPECT_EQ(mesh.faces.size(), 6u);
        Bounds b = BoundsOf(mesh);
        // With l = -50, min x is -50 and max x is 0; with l = 600, min x is 0 and max x is 600.
        EXPECT_EQ(b.min, (NodePoint{std::min(0, l) * 1.0, 0, 0}));
        EXPECT_EQ(b.max, (NodePoint{std::max(0, l) * 1.0, double(w), double(h)}));
        ExpectFacesOutward(mesh);
        EXPECT_EQ(NodeCode(node), 1263);
    }
}

// Even across ResetNodes, each round must get a handle that was not seen before.
TEST_F(Node3DTest, HandlesAreNeverGivenAgain) {
    std::set<std::int32_t> seen;
    for (int round = 0; round < 3; ++round) {
        std::int32_t node = Create3D1(1, 10, 10, 10, 0, 291);
        EXPECT_NE(node, 0);
        EXPECT_TRUE(seen.insert(node).second);
        EXPECT_EQ(Destroy3D(node), 1);
        ResetNodes();
    }
    EXPECT_EQ(NodeCount(), 0);
}

TEST_F(Node3DTest, MovesAndTurnsApplyToTheWholeSubtreeAndNotToTheParent) {
    std::int32_t parent = Create3D1(1, 10, 10, 10, 0, 291);
    std::int32_t child = Create3D1(1, 1, 1, 1, 0, 291);
    std::int32_t grandchild = Create3D1(1, 1, 1, 1, 0, 291);
    ASSERT_EQ(AttachNode(child, parent), 1);
    ASSERT_EQ(AttachNode(grandchild, child), 1);

    // The last two arguments act as sine and cosine, so 0 and 1 move the node without turning it.
    EXPECT_EQ(T3dMovePointsTo(child, 5, 6, 7, 0.0, 1.0), 1);
    // The grandchild started at the origin, so the move alone puts its low corner at (5, 6, 7).
    EXPECT_EQ(BoundsOf(NodeOwnMesh(grandchild)).min, (NodePoint{5, 6, 7}));
    EXPECT_EQ(BoundsOf(NodeOwnMesh(parent)).min, (NodePoint{0, 0, 0}));

    // A quarter turn (sine 1) takes x towards y, then the move is added.
    EXPECT_EQ(T3dMovePointsTo(parent, 100, 0, 0, 1.0, 0.0), 1);
    Bounds turned = BoundsOf(NodeOwnMesh(parent));
    // A quarter turn maps x to y and y to minus x, so the 10 unit box spans x from -10 to 0, and
    // from 90 to 100 after adding 100.
    EXPECT_NEAR(turned.min.x, 90, 1e-9);
    EXPECT_NEAR(turned.max.x, 100, 1e-9);
    EXPECT_NEAR(turned.max.y, 10, 1e-9);
    // After the first move the grandchild's y spans 6 to 7. Turned, that gives x from -7 to -6,
    // which is 94 at most after adding 100.
    EXPECT_NEAR(BoundsOf(NodeOwnMesh(grandchild)).max.x, 100 - 6, 1e-9);
    // The tree mesh holds the three boxes of 6 faces each.
    EXPECT_EQ(NodeTreeMesh(parent).faces.size(), 18u);
}

TEST_F(Node3DTest, AMirrorThenAReverseKeepsFacesOutward) {
    std::int32_t node = Create3D1(1, 40, 20, 10, 0, 291);
    // A mirror in x alone reverses each face's winding, and the reverse afterwards turns it back.
    EXPECT_EQ(T3dMultPointsTo(node, -1, 1, 1), 1);
    EXPECT_EQ(T3dMultNormals(node, -1, 1, 1), 1);
    EXPECT_EQ(T3dReversePoints(node), 1);
    NodeMesh mesh = NodeOwnMesh(node);
    // The 40 unit box now spans -40 to 0 along x.
    EXPECT_EQ(BoundsOf(mesh).min.x, -40);
    ExpectFacesOutward(mesh);

    // Only the normals turn here; sine 1 and cosine 0 again give a quarter turn.
    EXPECT_EQ(T3dRotateNormals(node, 1.0, 0.0), 1);
    NodePoint n = NodeOwnMesh(node).normals[0];
    EXPECT_NEAR(n.x, 0, 1e-9); // the first face's normal (1, 0, 0) after the mirror, turned
    EXPECT_NEAR(n.y, 1, 1e-9);
}

TEST_F(Node3DTest, DestroyTakesTheSubtreeAndLeavesTheParent) {
    std::int32_t parent = Create3D1(1, 10, 10, 10, 0, 291);
    std::int32_t child = Create3D1(1, 1, 1, 1, 0, 291);
    std::int32_t grandchild = Create3D1(1, 1, 1, 1, 0, 291);
    AttachNode(child, parent);
    AttachNode(grandchild, child);

    // Destroying a middle node removes it and its own child, but only unlinks it from its parent.
    EXPECT_EQ(Destroy3D(child), 1);
    EXPECT_FALSE(NodeExists(child));
    EXPECT_FALSE(NodeExists(grandchild));
    EXPECT_TRUE(NodeExists(parent));
    EXPECT_TRUE(NodeChildren(parent).empty());

    // A handle that names no node is refused everywhere and changes nothing.
    EXPECT_EQ(Destroy3D(child), 0);
    EXPECT_EQ(T3dMovePointsTo(child, 1, 1, 1, 0, 1), 0);
    EXPECT_EQ(AttachNode(child, parent), 0);
    EXPECT_EQ(MergeNodeGeometry(child, parent), 0);
    EXPECT_TRUE(NodeOwnMesh(child).points.empty());
    // Of the three nodes, only the parent is left.
    EXPECT_EQ(NodeCount(), 1);
}

TEST_F(Node3DTest, AttachRefusesLoopsAndMovesANodeFromItsFormerParent) {
    std::int32_t a = Create3D1(1, 1, 1, 1, 0, 291);
    std::int32_t b = Create3D1(1, 1, 1, 1, 0, 291);
    std::int32_t c = Create3D1(1, 1, 1, 1, 0, 291);
    EXPECT_EQ(AttachNode(b, a), 1);
    // Putting a under b, its own child, would make a loop.
    EXPECT_EQ(AttachNode(a, b), 0); // a under its own child
    EXPECT_EQ(AttachNode(a, a), 0);
    // Attaching b to c takes it away from a, so a has no children afterwards.
    EXPECT_EQ(AttachNode(b, c), 1);
    EXPECT_TRUE(NodeChildren(a).empty());
    EXPECT_EQ(NodeChildren(c), std::vector<std::int32_t>{b});
    EXPECT_EQ(NodeParent(b), c);
}

TEST_F(Node3DTest, AMergeAddsTheGeometryAndLeavesTheSourceToItsOwner) {
    std::int32_t panel = Create3D1(1268, 60, 9, 245, 0, 291);
    std::int32_t strip = Create3D1(1268, 60, 9, 245, 0, 291);
    // The strip is moved 60 along x so that it lies right after the panel.
    T3dMovePointsTo(strip, 60, 0, 0, 0, 1);
    // The merge adds the strip's faces to the panel; merging a node into itself is refused.
    EXPECT_EQ(MergeNodeGeometry(strip, panel), 1);
    EXPECT_EQ(MergeNodeGeometry(panel, panel), 0);
    // The strip can be destroyed after the merge and the panel keeps the copied faces: 6 + 6 = 12,
    // reaching x = 120.
    EXPECT_EQ(Destroy3D(strip), 1);
    NodeMesh merged = NodeOwnMesh(panel);
    EXPECT_EQ(merged.faces.size(), 12u);
    EXPECT_EQ(BoundsOf(merged).max.x, 120);
}

TEST_F(Node3DTest, MaterialsComeFromTheCurrentProductCodes) {
    std::int32_t door = Create3D1(1263, 80, 18, 2400, 0, 291);
    std::int32_t rail = Create3D1(1264, 440, 18, 80, 0, 291);
    AttachNode(rail, door);
    // The four codes set here become the current ones that the next apply call hands out.
    Call_T3dSetCurMdCtCl(nullptr, 1, 2, 3, 4);
    EXPECT_EQ(Call_ApplyMaterialsToNode(nullptr, door), 1);
    // The rail gets the codes only by being attached to the door, so applying reaches a node's
    // children.
    EXPECT_EQ(NodeMaterialOf(rail), (NodeMaterial{1, 2, 3, 4}));
    // Handle 0 names no node and is refused.
    EXPECT_EQ(Call_ApplyMaterialsToNode(nullptr, 0), 0);
}

TEST_F(Node3DTest, ConstructionParamsLiveFromPreparedToReleased) {
    // Each prepare gives a new non-zero handle for its own parameters.
    std::int32_t first = Call_PrepareQRMParams(nullptr, 165);
    std::int32_t second = Call_PrepareQRMParams(nullptr, 1250);
    EXPECT_NE(first, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(ApplyConstructionParams(first), 1);
    EXPECT_EQ(CurrentConstructionCode(), 165);
    EXPECT_EQ(ConstructionParamsCount(), 2);

    std::int32_t handle = first;
    // Destroying the parameters that were applied also sets the current code back to 0.
    EXPECT_EQ(Call_DestroyQRMParams(nullptr, handle), 1);
    EXPECT_EQ(handle, first); // the caller's handle is left as it is
    EXPECT_EQ(CurrentConstructionCode(), 0);
    EXPECT_EQ(Call_DestroyQRMParams(nullptr, handle), 0);
    EXPECT_EQ(ApplyConstructionParams(first), 0);
    EXPECT_EQ(ConstructionParamsCount(), 1);
    // A new prepare does not reuse the destroyed handle.
    EXPECT_NE(Call_PrepareQRMParams(nullptr, 165), first);
}

} // namespace
