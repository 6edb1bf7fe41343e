/*
 * Checks how the part nodes of the mini wardrobe are built, freed, redrawn and grouped.
 * CreateAllObjNodes gives each part with a shape a node whose code follows its object type, and it
 * reports progress only under a progress flag. A build that throws leaves no node behind, and
 * DestroyAllObjNodes frees nodes without touching lists. RedrawAllObjects can leave out the group
 * and hidden doors, and CollectObjGroup gathers a root with its children into GroupList. The
 * helpers read handles and group slots back out of the shared designer state.
 */
#include "wardrobe/model/ObjNodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "tests/wardrobe/fixtures/MiniWardrobe.h"
#include "tests/wardrobe/fixtures/RecordedHost3D.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/InnerFittings.h"
#include "wardrobe/model/NewObjKey.h"

using namespace wardrobe;

namespace {

// The node handle of each part in collection order, with 0 for a part that has no node.
std::vector<std::int32_t> Nodes() {
    std::vector<std::int32_t> nodes;
    for (const BRMOBJ& part : DesignObjects())
        nodes.push_back(part.LPNODEDATA);
    return nodes;
}

// GroupList slots are 1-based, running from 1 to Count.
std::vector<std::int32_t> Members() {
    std::vector<std::int32_t> members;
    for (std::int32_t slot = 1; slot <= GroupList().Count(); ++slot)
        members.push_back(GroupList().Slot(slot));
    return members;
}

// The lists called, in order.
std::vector<std::string> ListsCalled(const std::vector<std::string>& log) {
    std::vector<std::string> lists;
    for (const std::string& line : log)
        if (line.rfind("OGL_CallList(", 0) == 0)
            lists.push_back(line.substr(13, line.size() - 14));
    return lists;
}

TEST(ObjNodes, EveryPartWithAShapeGetsItsNodeByItsObjectType) {
    FreshDesigner designer;
    RecordedHost3D host;
    BuildMiniWardrobe();
    std::vector<std::int32_t> progress;
    // With ProgressFlag -1 the callback runs once per part, getting the 1-based index and the
    // total of 8.
    EditorState().ProgressFlag = -1;
    CreateAllObjNodes(0, [&](std::int32_t i, std::int32_t n) {
        EXPECT_EQ(n, 8);
        progress.push_back(i);
    });
    EXPECT_EQ(progress, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<std::int32_t> nodes = Nodes();
    std::vector<std::int32_t> codes(nodes.size());
    std::transform(nodes.begin(), nodes.end(), codes.begin(), morvi::NodeCode);
    // uprights, bottom, back, the framed door's first stile, knob, additional shelf; the shelf
    // supports have no shape.
    EXPECT_EQ(codes, (std::vector<std::int32_t>{1250, 1250, 1252, 1253, 1263, 958, 1260, 0}));
    EXPECT_EQ(nodes[7], 0);
    // Building the nodes also sets D3d on part 5, the door, to 165.
    EXPECT_EQ(DesignObjects().Item(5).D3d, 165);

    EditorState().ProgressFlag = 0; // no progress window: no progress
    progress.clear();
    DestroyAllObjNodes();
    CreateAllObjNodes(0, [&](std::int32_t i, std::int32_t) { progress.push_back(i); });
    EXPECT_TRUE(progress.empty());
}

TEST(ObjNodes, ABuildThatStopsHalfWayLeavesNoNodes) {
    FreshDesigner designer;
    RecordedHost3D host;
    BuildMiniWardrobe();
    DesignObjects().Item(4).RealDim.h = 1e12F;  // the back cannot be built
    DesignObjects().Item(1).LPNODEDATA = 12345; // what a part held before stays
    EXPECT_THROW(CreateAllObjNodes(-1), std::overflow_error);
    // Every handle is back to what it held before the call, and the nodes already built before the
    // throw are gone.
    EXPECT_EQ(Nodes(), (std::vector<std::int32_t>{12345, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(morvi::NodeCount(), 0);
}

TEST(ObjNodes, DestroyAllObjNodesFreesEveryNodeAndLeavesTheLists) {
    FreshDesigner designer;
    RecordedHost3D host;
    BuildMiniWardrobe();
    CreateAllObjNodes(-1);
    host.ClearLog();
    DestroyAllObjNodes();
    // Seven Destroy3D calls, one per node, and nothing else is logged, so the lists are left
    // alone.
    EXPECT_EQ(Nodes(), std::vector<std::int32_t>(8, 0));
    EXPECT_EQ(morvi::NodeCount(), 0);
    for (const std::string& line : host.Log())
        EXPECT_EQ(line.rfind("Destroy3D(", 0), 0u) << line;
    EXPECT_EQ(host.Log().size(), 7u);
}

TEST(ObjNodes, RedrawLeavesOutTheGroupAndHiddenDoors) {
    FreshDesigner designer;
    RecordedHost3D host;
    BuildMiniWardrobe();
    CreateAllObjNodes(0);
    CollectObjGroup(7); // the additional shelf and its supports
    host.ClearLog();

    EditorState().ShowDoorsFL = false;
    RedrawAllObjects(1, false);
    // With doors hidden and the group left out, door 5, its knob 6 and the group's shelf 7 are
    // skipped, and part 8 has no node.
    EXPECT_EQ(ListsCalled(host.Log()), (std::vector<std::string>{"1", "2", "3", "4"}));
    host.ClearLog();
    // The second argument brings the group back in, while the hidden door and its knob stay out.
    RedrawAllObjects(1, true);
    EXPECT_EQ(ListsCalled(host.Log()), (std::vector<std::string>{"1", "2", "3", "4", "7"}));
    host.ClearLog();
    EditorState().ShowDoorsFL = true;
    // Mode 2 calls each list twice, once per scene, and with doors shown every part with a node is
    // drawn.
    RedrawAllObjects(2, true);
    EXPECT_EQ(ListsCalled(host.Log()),
              (std::vector<std::string>{"1", "1", "2", "2", "3", "3", "4", "4", "5", "5", "6", "6",
                                        "7", "7"}));
}

TEST(ObjNodes, TheGroupIsTheRootAndTheRootsChildren) {
    FreshDesigner designer;
    BuildMiniWardrobe();
    CollectObjGroup(6); // the knob: its door is the root
    EXPECT_EQ(Members(), (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(EditorState().CurObj, 5);
    EXPECT_TRUE(IsInObjGroup(6));
    EXPECT_FALSE(IsInObjGroup(7));
    // An upright with no children makes a group of just itself.
    CollectObjGroup(1);
    EXPECT_EQ(Members(), (std::vector<std::int32_t>{1}));
    GroupList().Clear();
    EXPECT_FALSE(IsInObjGroup(1));
    // Only eight parts exist, so key 9 throws.
    EXPECT_THROW(CollectObjGroup(9), std::out_of_range);

    // A group grows as needed: a tube with 25 parts hanging on it.
    std::int32_t tube = *KeyNumber(AddTube(0, 400, 1800, 626, 30, 30, 0));
    for (int i = 0; i < 25; ++i)
        AddTubeSockets(1, tube);
    // Collecting from the last socket finds the tube as root, giving 26 slots with that socket in
    // the last one.
    CollectObjGroup(tube + 25);
    EXPECT_EQ(GroupList().Count(), 26);
    EXPECT_EQ(GroupList().Slot(26), tube + 25);
    EXPECT_TRUE(IsInObjGroup(tube + 21));
}

TEST(ObjNodes, KeyNumbersAndParentPositions) {
    // Only leading digits count: "7.9x" stops at the dot and "x" gives 0.
    EXPECT_EQ(KeyNumberOf("12"), 12);
    EXPECT_EQ(KeyNumberOf("7.9x"), 7);
    EXPECT_EQ(KeyNumberOf("x"), 0);
    // A position given as text or as a 16-bit integer reads the same, and an empty Variant gives
    // 0.
    EXPECT_EQ(PartPosition(Variant("5")), 5);
    EXPECT_EQ(PartPosition(Variant(std::int16_t{5})), 5);
    EXPECT_EQ(PartPosition(Variant()), 0);
}

} // namespace
