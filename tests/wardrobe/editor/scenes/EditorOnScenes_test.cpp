/*
 * Drives BrimoEditor directly over a HeadlessEditorView of 640 by 480 pixels, with no Qt form
 * involved. It checks that mouse points map onto the design's front plane, that inserting,
 * dragging, picking and deleting a shelf work, that a door opens by the mouse's height, that
 * hiding the doors changes picking, that the camera slides within limits, and that closing with OK
 * saves a design holding the original parts. The fixture generates the design and then calls Load
 * and Resize. It calls Unload before resetting scenes, nodes and construction parameters, and
 * scenetest::ShownAt turns design points into view pixels through the editor's camera.
 */
#include <gtest/gtest.h>

#include <QPointF>
#include <vector>

#include "platform/bridge/ConstructionParams.h"
#include "platform/bridge/Node3D.h"
#include "platform/bridge/TransferBuffer.h"
#include "platform/scene/Scene.h"
#include "tests/support/SceneImages.h"
#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "tests/wardrobe/generator/DoorGrid.h"
#include "wardrobe/editor/BrimoEditor.h"
#include "wardrobe/editor/HeadlessEditorView.h"
#include "wardrobe/model/DesignStream.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/ObjNodes.h"
#include "wardrobe/model/ObjTypeCodes.h"

using namespace wardrobe;
namespace T = ObjTypeCodes;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

class EditorOnScenes : public ::testing::Test {
protected:
    EditorOnScenes() {
        morvi::ResetNodes();
        morvi::ResetConstructionParams();
        doorgrid::Generate({doorgrid::Row(1, 0, 60, doorgrid::kLeft), doorgrid::Row(8, 0, 80)},
                           "250", "145");
        ShowDoorsFlag() = std::int16_t{1};
        editor_.Load();
        editor_.Resize();
    }
    ~EditorOnScenes() override {
        editor_.Unload();
        morvi::ResetScenes();
        morvi::ResetNodes();
        morvi::ResetConstructionParams();
    }

    // The view point where the design point (X, front plane, z) shows.
    QPointF MouseAt(double X, double z) const {
        // The front plane is taken at Y 600.
        return scenetest::ShownAt(editor_.Camera(), kWidth, kHeight, X, 600, z);
    }
    void MoveMouse(double X, double z) {
        QPointF at = MouseAt(X, z);
        editor_.ViewMouseMove(0, 0, at.x(), at.y());
    }
    // Clicks the middle of the part's front face.
    void ClickOn(const BRMOBJ& part) {
        QPointF at = scenetest::ShownAt(
            editor_.Camera(), kWidth, kHeight, part.Position.X + part.RealDim.l / 2,
            part.Position.Y + part.RealDim.w, part.Position.z + part.RealDim.h / 2);
        editor_.ViewMouseDown(kLeftButton, 0, at.x(), at.y());
    }
    // Returns the position of the first part of the type, or 0 when there is none.
    static std::int32_t Find(std::int16_t type) {
        for (std::int32_t p = 1; p <= DesignObjects().Count(); ++p) {
            if (DesignObjects().Item(p).ObjType == type)
                return p;
        }
        return 0;
    }

    FreshDesigner designer_;
    // The editor's window as the tests need it: both scenes on made-up handles, a fixed size.
    HeadlessEditorView view_{kWidth, kHeight, 11, 12};
    BrimoEditor editor_{view_};
};

TEST_F(EditorOnScenes, TheMouseMapsOntoTheFrontPlane) {
    ASSERT_TRUE(morvi::SceneOpen(morvi::kViewScene)) << morvi::SceneFault();
    for (double X : {0.0, 700.0, 1400.0}) {
        for (double z : {200.0, 1000.0, 2400.0}) {
            QPointF at = MouseAt(X, z);
            double x = 0;
            double designZ = 0;
            editor_.ViewPointToDesign(at.x(), at.y(), x, designZ);
            // Each of the nine points must map back within 8 mm in both X and z.
            EXPECT_NEAR(x, X, 8) << X << " " << z;
            EXPECT_NEAR(designZ, z, 8) << X << " " << z;
        }
    }
}

TEST_F(EditorOnScenes, InsertDragPickDeleteOpenADoorAndLeave) {
    ASSERT_TRUE(morvi::SceneOpen(morvi::kViewScene)) << morvi::SceneFault();
    EXPECT_TRUE(editor_.Controls().SelectItem);
    std::vector<BRMOBJ> before;
    for (const BRMOBJ& part : DesignObjects())
        before.push_back(part);
    const std::int32_t parts = DesignObjects().Count();

    // Insert a shelf and drag it to 1000 mm in the second section.
    editor_.ToolbarClick(ToolbarKeys::InsertNew, true);
    EXPECT_TRUE(editor_.Controls().ListViewVisible);
    const std::int32_t shelf = EditorState().CurObj;
    ASSERT_EQ(DesignObjects().Item(shelf).ObjType, T::Shelf);
    const AREA_DATA second = DesignAreas().Item(2);
    MoveMouse(second.X + 300, 1000);
    EXPECT_TRUE(editor_.PlacementAccepted());
    // The dragged shelf snaps to the area's X and to z 992, not to the 1000 the mouse points at.
    EXPECT_EQ(DesignObjects().Item(shelf).Position.X, second.X);
    EXPECT_EQ(DesignObjects().Item(shelf).Position.z, 992);
    EXPECT_EQ(DesignObjects().Item(shelf).AreaKey, 2);
    MoveMouse(second.X + 300, 5000); // above the wardrobe: refused, the shelf stays
    // A refused spot sets the NoDrop pointer and leaves the shelf where it last fitted.
    EXPECT_EQ(editor_.Controls().Pointer, ViewPointer::NoDrop);
    EXPECT_EQ(DesignObjects().Item(shelf).Position.z, 992);
    editor_.KeyUp(EditorKeys::Enter, 0); // dropped; a further shelf follows the mouse
    editor_.ToolbarClick(ToolbarKeys::SelectItem, true);
    EXPECT_FALSE(editor_.Controls().InsertNew);
    // The dropped shelf brings its three companions; the follow-up shelf is discarded by select
    // mode.
    EXPECT_EQ(DesignObjects().Count(), parts + 4);

    // Pick it in the view, then delete it with its lines.
    ClickOn(DesignObjects().Item(shelf));
    EXPECT_EQ(EditorState().CurObj, shelf);
    ASSERT_FALSE(editor_.Controls().Properties.empty());
    EXPECT_EQ(editor_.Controls().Properties[0].value, "ΡΑΦΙ");
    // Both key handlers receive Delete; afterwards the shelf and its companions are gone and
    // nothing is selected.
    editor_.KeyUp(EditorKeys::Delete, 0);
    editor_.ViewKeyUp(EditorKeys::Delete, 0);
    EXPECT_EQ(DesignObjects().Count(), parts);
    EXPECT_EQ(EditorState().CurObj, 0);

    // Open the door in move mode by the mouse's height in the view.
    const std::int32_t door = Find(T::Door);
    ClickOn(DesignObjects().Item(door));
    EXPECT_EQ(EditorState().CurObj, door);
    editor_.ToolbarClick(ToolbarKeys::MoveItem, true);
    EXPECT_FALSE(editor_.Controls().SelectItem);
    // The door's opening follows the mouse's y as a share of the view height: y 0 gives 0, y 240
    // gives 50 and y 480 gives 100.
    editor_.ViewMouseMove(0, 0, 300, 0);
    EXPECT_EQ(DesignObjects().Item(door).MovRotCurVal, 0);
    editor_.ViewMouseMove(0, 0, 300, kHeight * 0.5);
    EXPECT_EQ(DesignObjects().Item(door).MovRotCurVal, 50);
    editor_.ViewMouseMove(0, 0, 300, kHeight * 0.5 + 3); // by 2 or less: not redrawn
    EXPECT_EQ(DesignObjects().Item(door).MovRotCurVal, 50);
    editor_.ViewMouseMove(0, 0, 300, kHeight);
    EXPECT_EQ(DesignObjects().Item(door).MovRotCurVal, 100);
    // Every part in the door's group opens together with it.
    for (std::int32_t slot = 1; slot <= GroupList().Count(); ++slot)
        EXPECT_EQ(DesignObjects().Item(GroupList().Slot(slot)).MovRotCurVal, 100);

    // Hide the doors: the view no longer picks the door.
    editor_.ToolbarClick(ToolbarKeys::ShowDoorsFL, false);
    QPointF at = MouseAt(DesignObjects().Item(door).Position.X + 300, 1500);
    // Picking uses a y measured from the bottom, hence kHeight - y; the door would answer as 10 *
    // door.
    const std::int32_t picked = morvi::PickObj(int(at.x()), kHeight - int(at.y()));
    EXPECT_NE(picked, 10 * door);
    EXPECT_GT(picked, 0); // the back panel behind it

    // The scene slides by 500 within its limits.
    EXPECT_EQ(editor_.Camera().Eye(0), 1500);
    editor_.ToolbarClick(ToolbarKeys::MoveSceneLeft, false);
    editor_.ToolbarClick(ToolbarKeys::MoveSceneLeft, false);
    editor_.ToolbarClick(ToolbarKeys::MoveSceneLeft, false);
    EXPECT_EQ(editor_.Camera().Eye(0), 500);
    EXPECT_EQ(editor_.Camera().LookAt(0), 500);
    for (int i = 0; i < 6; ++i)
        editor_.ToolbarClick(ToolbarKeys::MoveSceneRight, false);
    EXPECT_LT(editor_.Camera().Eye(0), DesignParams().LengthMm.Number() + 1000);
    // After six clicks to the right the eye stops within 500 below the design's length plus 1000.
    EXPECT_GE(editor_.Camera().Eye(0) + 500, DesignParams().LengthMm.Number() + 1000);

    editor_.CommandClick(0);
    EXPECT_EQ(editor_.Tag(), "OK");
    EXPECT_TRUE(view_.hidden);
    editor_.Unload();
    // Unloading clears ShowDoorsFlag.
    EXPECT_EQ(EditorNumber(ShowDoorsFlag()), 0);

    // The stored design holds the parts it held before, the door open.
    ASSERT_TRUE(SaveDesignToBuffer());
    // The live design is reset between the save and the load, so only the buffer can restore it.
    InitDesignerData();
    ASSERT_TRUE(LoadDesignFromBuffer());
    ASSERT_EQ(DesignObjects().Count(), parts);
    for (std::int32_t p = 1; p <= parts; ++p) {
        // The copy in before counts from 0, the design from 1.
        BRMOBJ expected = before[std::size_t(p - 1)];
        const BRMOBJ& stored = DesignObjects().Item(p);
        EXPECT_EQ(stored.ObjType, expected.ObjType) << p;
        EXPECT_EQ(stored.Position, expected.Position) << p;
        EXPECT_EQ(stored.RealDim, expected.RealDim) << p;
        EXPECT_EQ(stored.Tag, expected.Tag) << p;
    }
    EXPECT_EQ(DesignObjects().Item(door).MovRotCurVal, 100);
}

} // namespace
