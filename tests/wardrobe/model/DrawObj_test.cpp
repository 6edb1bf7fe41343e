/*
 * Checks that DrawObj sends one part's list to the view scene, the pick scene or both, with
 * colours chosen by object type, and that a selection group is drawn only into the view scene. The
 * fixture builds the mini wardrobe and its nodes, then clears the recording host's log, so each
 * expected log holds just the calls under test. BuildSelectionLists has to run before DrawObj is
 * asked for the group's lists, which are numbered from 30000.
 */
#include "wardrobe/model/DrawObj.h"

#include <gtest/gtest.h>

#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "tests/wardrobe/fixtures/MiniWardrobe.h"
#include "tests/wardrobe/fixtures/RecordedHost3D.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/InnerFittings.h"
#include "wardrobe/model/NewObjKey.h"
#include "wardrobe/model/ObjNodes.h"

using namespace wardrobe;

namespace {

// The mini wardrobe with its nodes (no lists), and an empty log.
class DrawObjTest : public ::testing::Test {
protected:
    // The log is cleared last, so the calls made while creating nodes never reach the
    // expectations.
    void SetUp() override {
        keys_ = BuildMiniWardrobe();
        CreateAllObjNodes(0);
        host_.ClearLog();
    }
    // Dereferences KeyNumber's result unchecked, so it holds only for keys that yield a number.
    std::int32_t Key(const std::string& key) const { return *KeyNumber(key); }

    FreshDesigner designer_;
    RecordedHost3D host_;
    MiniWardrobeKeys keys_;
};

TEST_F(DrawObjTest, DrawsAPartIntoTheViewThePickOrBothScenes) {
    std::int32_t bottom = Key(keys_.bottom);
    // Mode 0 draws into the view scene, 1 into the pick scene and 2 into both, view first, as the
    // expected log shows.
    DrawObj(bottom, 0, false);
    DrawObj(bottom, 1, false);
    DrawObj(bottom, 2, false);
    const std::string view = "OGL_MakeCurrent(0)\n"
                             "Ogl_SetColor(9744073)\n" // 201, 174, 148
                             "OGL_LoadIdentity()\n"
                             "OGL_Translatef(-0.5, 0, 96)\n"
                             "OGL_CallList(3)\n";
    // The pick colour 30 is ten times the bottom's list number 3, the same rule PickColour follows
    // below.
    const std::string pick = "OGL_MakeCurrent(1)\n"
                             "Ogl_SetColor(30)\n"
                             "OGL_LoadIdentity()\n"
                             "OGL_Translatef(-0.5, 0, 96)\n"
                             "OGL_CallList(3)\n";
    EXPECT_EQ(host_.LogText(), view + pick + view + pick);
}

TEST_F(DrawObjTest, ColoursPartsByTheirObjectType) {
    EXPECT_EQ(ViewColour(5), 255 + 256 * 128 + 65536 * 128);
    for (std::int16_t carcass : {1, 2, 3, 4, 33, 17, 10, 9})
        EXPECT_EQ(ViewColour(carcass), 201 + 256 * 174 + 65536 * 148);
    for (std::int16_t handle : {16, 30, 15})
        EXPECT_EQ(ViewColour(handle), 255);
    for (std::int16_t green : {109, 102, 104})
        EXPECT_EQ(ViewColour(green), 28 + 256 * 155 + 65536 * 28);
    for (std::int16_t grey : {105, 103, 119, 0})
        EXPECT_EQ(ViewColour(grey), 150 + 256 * 150 + 65536 * 150);
    // Ten times the argument in both cases: 12 gives 120 and 30 gives 300, written as 44 + 256.
    EXPECT_EQ(PickColour(12), 120);
    EXPECT_EQ(PickColour(30), 44 + 256 * 1);
}

TEST_F(DrawObjTest, TheGroupIsHighlightedInTheViewSceneOnly) {
    BuildSelectionLists(Key(keys_.handle)); // the door's group: door, then its knob
    // Collecting from the handle roots the group at its door, which becomes CurObj.
    EXPECT_EQ(EditorState().CurObj, Key(keys_.door));
    host_.ClearLog();
    // With the group flag set, mode 1 draws nothing, because the highlight is kept out of the pick
    // scene.
    DrawObj(30000, 1, true);
    EXPECT_TRUE(host_.Log().empty());
    DrawObj(30000, 2, true);
    // Each group list is drawn without setting a colour and moved to its part's position. It is
    // then turned about a pivot: translate to the pivot, rotate by the negated angle about z, and
    // translate back.
    EXPECT_EQ(host_.LogText(), "OGL_MakeCurrent(0)\n"
                               "OGL_LoadIdentity()\n"
                               "OGL_Translatef(-11, 600, 96)\n"
                               "OGL_Translatef(0, 0, 0)\n"
                               "OGL_Rotatef(-0, 0, 0, 1)\n"
                               "OGL_Translatef(0, 0, 0)\n"
                               "OGL_CallList(30000)\n"
                               "OGL_LoadIdentity()\n"
                               "OGL_Translatef(-530, 618, 1000)\n"
                               "OGL_Translatef(519, 0, 0)\n"
                               "OGL_Rotatef(-0, 0, 0, 1)\n"
                               "OGL_Translatef(-519, 0, 0)\n"
                               "OGL_CallList(30001)\n");
}

TEST(BuildSelectionLists, AMemberWithoutANodeKeepsItsSlotAndGetsNoList) {
    FreshDesigner designer;
    RecordedHost3D host;
    std::int32_t tube = *KeyNumber(AddTube(0, 400, 1800, 626, 30, 30, 0));
    AddTubeSockets(2, tube); // no node
    AddShelf(0, 0, 1500, 626, 500, 25, tube);
    CreateAllObjNodes(0);
    host.ClearLog();
    // Key 3 is the shelf, which hangs on the tube, so the group is the tube, its sockets and the
    // shelf, in slots 1 to 3.
    BuildSelectionLists(3);
    ExpectGoldenLog(host.LogText(), "selection-lists-three-members.txt");
    host.ClearLog();
    DrawObj(30000, 0, true);
    std::vector<std::string> lists;
    for (const std::string& line : host.Log())
        if (line.rfind("OGL_CallList(", 0) == 0)
            lists.push_back(line);
    // Slot 2 has no node, so its number 30001 is skipped while the shelf in slot 3 keeps 30002.
    EXPECT_EQ(lists, (std::vector<std::string>{"OGL_CallList(30000)", "OGL_CallList(30002)"}));
    EXPECT_EQ(morvi::NodeCount(), 2); // the selection boxes are gone
}

} // namespace
