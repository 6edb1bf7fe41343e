/*
 * Checks the construction entry points that work on nodes. These are qmtGetNodePtr, taking a node
 * handle and a selector, merges through the values it returns, attaching, and their answers once
 * the nodes are destroyed.
 */
#include "platform/bridge/Node3D.h"
#include "platform/construction/Qrmdll.h"

#include <gtest/gtest.h>

using namespace morvi;

namespace {

TEST(Qrmdll, NodeTreesAndMergesGoThroughTheDataAddresses) {
    std::int32_t panel = Create3D1(1268, 60, 9, 245, 0, 291);
    std::int32_t strip = Create3D1(1268, 60, 9, 245, 0, 291);
    // For a live node, selector 5 answers 1 and selector 7 answers 0; only these answers are
    // checked.
    EXPECT_EQ(qmtGetNodePtr(panel, 5), 1);
    EXPECT_EQ(qmtGetNodePtr(panel, 7), 0);
    // The values from selector 1, not the node handles, are what qmtMergeNodes takes.
    std::int32_t from = qmtGetNodePtr(strip, 1);
    std::int32_t into = qmtGetNodePtr(panel, 1);
    EXPECT_NE(from, 0);
    EXPECT_EQ(qmtMergeNodes(from, into), 1);
    EXPECT_EQ(NodeOwnMesh(panel).faces.size(), 12u);

    EXPECT_EQ(qmtAttachNode(strip, panel), 1);
    EXPECT_EQ(NodeParent(strip), panel);

    // Destroying the panel also destroys the strip attached under it, so both now answer 0.
    Destroy3D(panel);
    EXPECT_EQ(qmtGetNodePtr(panel, 5), 0);
    EXPECT_EQ(qmtGetNodePtr(strip, 1), 0);
    // Handle 0 is refused.
    EXPECT_EQ(qmtApplyQRMParams(0), 0);
}

} // namespace
