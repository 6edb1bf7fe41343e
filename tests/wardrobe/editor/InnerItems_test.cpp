/*
 * Tests how the wardrobe editor inserts, deletes, picks and puts back inner items, judged by the
 * design's part list, the editor state and the controls the editor fills. Each test builds parts
 * with the fixture's helpers and calls editor methods as events would. It then compares part
 * types, keys, parent ids and tags by position. Two replacement hosts steer the 3D layer: one
 * decides which part a click finds, the other fires events while an image is shown. Any host or UI
 * a test installs with SetHost3D or SetUi is set back to null afterwards, so later tests do not
 * use an object that is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/scene/Host3D.h"
#include "platform/scene/Host3DLibraries.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/wardrobe/editor/EditorFixture.h"
#include "wardrobe/editor/PartsList.h"
#include "wardrobe/model/GeneratedParts.h"
#include "wardrobe/model/InnerFittings.h"
#include "wardrobe/model/ObjNodes.h"
#include "wardrobe/model/ObjTypeCodes.h"

using namespace wardrobe;
namespace T = ObjTypeCodes;

namespace {

class InnerItems : public EditorFixture {
protected:
    // Lists the ObjType of every design part in list order, so a whole design can be checked in
    // one expectation.
    static std::vector<std::int16_t> Types() {
        std::vector<std::int16_t> types;
        for (const BRMOBJ& p : DesignObjects())
            types.push_back(p.ObjType);
        return types;
    }
    // Walks positions 1 to Count() and also checks that the collection's KeyAt agrees with each
    // part's own Key, so a renumbering that updates only one of them fails here.
    static std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        for (std::int32_t p = 1; p <= Count(); ++p) {
            EXPECT_EQ(DesignObjects().KeyAt(p), Part(p).Key);
            keys.push_back(Part(p).Key);
        }
        return keys;
    }
};

TEST_F(InnerItems, EachKindComesWithItsHardware) {
    // Three areas 600 wide at X 0, 625 and 1250, all with their bottom at z 121.
    AddArea(0, 121, 600, 2000);
    AddArea(625, 121, 600, 2000);
    AddArea(1250, 121, 600, 2000);
    // Each kind with every part one insertion adds, in list order; the shelf brings a fyrami line
    // and two screw lines.
    const struct {
        std::int16_t type;
        std::vector<std::int16_t> added;
    } cases[] = {
        {T::Shelf, {T::Shelf, T::Fyrami, T::FyramiScrew, T::FyramiScrew}},
        {T::Tube, {T::Tube, T::TubeSockets}},
        {T::ExtraShelf, {T::ExtraShelf, T::ShelfSupports}},
        {T::ShelfUnit40, {T::ShelfUnit40, T::Fyrami, T::FyramiScrew}},
        {T::Lift, {T::Lift}},
        {T::WireBasket100, {T::WireBasket100}},
        {T::Filler110, {T::Filler110}},
    };
    for (const auto& c : cases) {
        // The item lands at position 1 every round only because DelLastNewObject at the end of the
        // loop empties the design again.
        const std::int32_t item = Insert(c.type);
        EXPECT_EQ(item, 1);
        EXPECT_EQ(Types(), c.added) << c.type;
        // A fresh item is both pending placement and the last new object.
        EXPECT_EQ(EditorNumber(EditorState().InsertPending), 1);
        EXPECT_EQ(EditorNumber(EditorState().LastNewObj), 1);
        EXPECT_GT(Part(1).LPNODEDATA, 0);
        // For the 40 shelf unit, the fyrami line and the screw line each count 16, and the screws
        // are 12 long.
        if (c.type == T::ShelfUnit40) {
            EXPECT_EQ(Part(2).NoofObjs, 16);
            EXPECT_EQ(Part(3).NoofObjs, 16);
            EXPECT_EQ(Part(3).GenDim.l, 12);
        }
        // Removes the item together with its hardware and clears the pending flag, so the next
        // case starts from nothing.
        editor_.DelLastNewObject();
        EXPECT_EQ(Count(), 0);
        EXPECT_EQ(EditorNumber(EditorState().InsertPending), 0);
    }
}

TEST_F(InnerItems, AnItemWhoseStartIsRefusedWaitsAtItsFactoryPlace) {
    // With no area, the start place is refused, but the item stays pending at X 0.5 and z 0.
    const std::int32_t item = Insert(T::DrawerUnit4S80); // no area at all
    EXPECT_EQ(Part(item).Position.X, 0.5F);
    EXPECT_EQ(Part(item).Position.z, 0);
    EXPECT_FALSE(editor_.PlacementAccepted());
    EXPECT_EQ(EditorNumber(EditorState().InsertPending), 1);
}

TEST_F(InnerItems, AnUnknownKindCreatesNothingAndSaysSo) {
    // The scripted UI records messages instead of showing them; it is removed again before any
    // assertion can stop the test.
    morvi::ScriptedUi ui;
    morvi::SetUi(&ui);
    Insert(T::Shelf);
    // A type the editor has no item for: one error message is shown, the insert type drops to 0,
    // and the pending shelf with its four parts stays selected.
    EditorState().InsertObjType = 107;
    editor_.InsertNewObject();
    morvi::SetUi(nullptr);
    ASSERT_EQ(ui.Record().size(), 1U);
    EXPECT_EQ(ui.Record()[0].text, "Error: User ObjID");
    EXPECT_EQ(EditorState().InsertObjType.Number(), 0);
    EXPECT_EQ(EditorState().CurObj, 1);
    EXPECT_EQ(Count(), 4);
}

// Ten parts: 1 to 4 carcass, 5 a shelf with 6 and 7, 8 a tube, 9 an additional shelf and its
// supports 10; the parts' Tags are their old keys.
void BuildTenParts() {
    // Positions 1 to 4 are the carcass, which deletion and picking leave alone.
    AddEndUpright(-25, 0, 0, 25, 597, 2369, 0);
    AddEndUpright(600, 0, 0, 25, 597, 2369, 0);
    AddBottomPanel(0, 0, 96, 626, 597, 25, 0);
    AddBackPanel(0, 0, 121, 613, 8, 2248, 0);
    AddShelf(0, 0, 500, 626, 570, 25, 0);
    // Hardware names its parent by key: "5" is the shelf and, further down, "9" is the additional
    // shelf.
    AddFyrami(4, "5");
    AddFyramiScrews(4, 12, "5");
    AddTube(0, 200, 1500, 626, 100, 100, 0);
    AddExtraShelf(0, 0, 1000, 400, 500, 25, 0);
    AddShelfSupports(4, "9");
    // Each tag records the part's key before any change, so a test can follow a part through
    // renumbering.
    for (BRMOBJ& p : DesignObjects())
        p.Tag = "was " + p.Key;
}

TEST_F(InnerItems, DeletingRenumbersKeysAndParentsAndKeepsEveryTag) {
    BuildTenParts();
    // Builds drawing nodes for every part, so LPNODEDATA can be checked afterwards.
    CreateAllObjNodes(-1);
    EditorState().CurObj = 5;
    // Deleting the shelf at 5 removes its hardware at 6 and 7 as well. Parts 8, 9 and 10 become 5,
    // 6 and 7, and the supports' parent follows from "9" to "6".
    editor_.DeleteUserItem(0, -1);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(Types(),
              (std::vector<std::int16_t>{1, 1, 3, 4, T::Tube, T::ExtraShelf, T::ShelfSupports}));
    EXPECT_EQ(PartPosition(Part(7).ParentId), 6);
    EXPECT_EQ(Part(7).ParentId.Text(), "6");
    EXPECT_EQ(Part(5).Tag, "was 8");
    EXPECT_EQ(Part(7).Tag, "was 10");
    EXPECT_EQ(Part(1).Tag, "was 1");
    // The deleted part was selected, so the selection is cleared.
    EXPECT_EQ(EditorState().CurObj, 0);
    EXPECT_GT(Part(5).LPNODEDATA, 0);
    // The surviving tube keeps its node, drawn at its real length.
    EXPECT_EQ(Part(5).DrawDim.l, Part(5).RealDim.l);
}

TEST_F(InnerItems, ChildrenThatDoNotFollowTheirParentKeepTheirParent) {
    BuildTenParts();
    // The supports now name the tube. After the deletion the tube is at 5 and the supports at 7
    // still name it, by its new key.
    Part(10).ParentId = "8"; // the tube's, with the additional shelf between them
    EditorState().CurObj = 5;
    editor_.DeleteUserItem(0, -1);
    EXPECT_EQ(Part(7).ParentId.Text(), "5");
    EXPECT_EQ(Part(5).ObjType, T::Tube);
}

// Four deletions that must not happen: a carcass part, no selection, an insertion pending, and
// position 11 past the ten parts.
TEST_F(InnerItems, DeletingDoesNothingWhilePendingForCarcassPartsOrWithoutASelection) {
    BuildTenParts();
    EditorState().CurObj = 3;
    editor_.DeleteUserItem(0, -1);
    EditorState().CurObj = 0;
    editor_.DeleteUserItem(0, -1);
    EditorState().CurObj = 5;
    EditorState().InsertPending = std::int16_t{1};
    editor_.DeleteUserItem(0, -1);
    EditorState().CurObj = 11;
    EditorState().InsertPending = std::int16_t{0};
    editor_.DeleteUserItem(0, -1);
    EXPECT_EQ(Count(), 10);
}

// The real libraries, but a pick that finds the part of the colour asked for.
class PickingHost : public morvi::Host3DLibraries {
public:
    // Ignores the coordinates and returns whatever the test put in picked; 0 finds nothing.
    std::int32_t PickObj(std::int32_t /*x*/, std::int32_t /*y*/) override { return picked; }
    std::int32_t picked = 0;
};

// The ten parts in one area, their nodes built, and a pick that finds the part asked for.
class PickedItems : public InnerItems {
protected:
    // The host is installed before anything is built, and only the shelf, the tube and the
    // additional shelf are put in area 1.
    PickedItems() {
        morvi::SetHost3D(&host_);
        AddArea(0, 121, 600, 2248);
        BuildTenParts();
        for (std::int32_t p : {5, 8, 9})
            Part(p).AreaKey = 1;
        CreateAllObjNodes(-1);
    }
    // Uninstalls the host before the member holding it is destroyed.
    ~PickedItems() override { morvi::SetHost3D(nullptr); }
    // A left click on the part at the position.
    void Pick(std::int32_t position) {
        // The pick result is ten times the part's position, so position 9 is reported as 90.
        host_.picked = 10 * position;
        editor_.ViewMouseDown(kLeftButton, 0, 100, 100);
    }

    PickingHost host_;
};

TEST_F(PickedItems, APickedInnerItemBecomesTheLastPartWithItsChildren) {
    // The additional shelf is already last with its supports, so the order stays; it becomes
    // current and the last new object, and its supports keep a count of 4.
    Pick(9); // the additional shelf
    EXPECT_EQ(Types(), (std::vector<std::int16_t>{1, 1, 3, 4, T::Shelf, T::Fyrami, T::FyramiScrew,
                                                  T::Tube, T::ExtraShelf, T::ShelfSupports}));
    EXPECT_EQ(EditorState().CurObj, 9);
    EXPECT_EQ(EditorNumber(EditorState().LastNewObj), 9);
    EXPECT_EQ(PartPosition(Part(10).ParentId), 9);
    EXPECT_EQ(Part(10).NoofObjs, 4);
    EXPECT_EQ(Part(9).Tag, "was 9");
    EXPECT_EQ(GroupList().Count(), 2);
    // The shelf moves to the end with fresh hardware fitted to its area, now two screw lines. The
    // tube moves up to 5 and the shelf lands at 8, as their tags show.
    Pick(5); // the shelf moves behind the others, its lines with it
    EXPECT_EQ(Types(),
              (std::vector<std::int16_t>{1, 1, 3, 4, T::Tube, T::ExtraShelf, T::ShelfSupports,
                                         T::Shelf, T::Fyrami, T::FyramiScrew, T::FyramiScrew}));
    EXPECT_EQ(PartPosition(Part(7).ParentId), 6);
    EXPECT_EQ(Part(5).Tag, "was 8");
    EXPECT_EQ(Part(8).Tag, "was 5");
    EXPECT_EQ(EditorState().CurObj, 8);
    EXPECT_EQ(editor_.Controls().Properties.size(), 4U);
    // Clicking the selected part again clears the selection.
    Pick(8); // the selected part again: the selection goes
    EXPECT_EQ(EditorState().CurObj, 0);
}

// The real libraries, but every shown image lets the window's events in (as a message box or a
// slow drawing might): each tries to leave the editor.
class ReenteringHost : public morvi::Host3DLibraries {
public:
    // Every display call first tries a command click and a right-button press, as if events ran
    // during the drawing.
    std::int32_t ShowBuffer() override {
        if (editor != nullptr) {
            editor->CommandClick(0);
            editor->ViewMouseDown(kRightButton, 0, 0, 0);
        }
        return Host3DLibraries::ShowBuffer();
    }
    BrimoEditor* editor = nullptr;
};

TEST_F(InnerItems, NoEventRunsInsideAnother) {
    ReenteringHost host;
    morvi::SetHost3D(&host);
    AddArea(0, 121, 600, 2248);
    host.editor = &editor_;
    // Entering insert mode draws and so fires the re-entrant events. The empty tag, the view still
    // shown and the item still pending show that both were ignored.
    editor_.ToolbarClick("InsertNew", true);
    host.editor = nullptr;
    morvi::SetHost3D(nullptr);
    EXPECT_EQ(editor_.Tag(), "");
    EXPECT_FALSE(view_.hidden);
    EXPECT_EQ(EditorNumber(EditorState().InsertPending), 1); // not cancelled by the right button
    // The same command click made outside a drawing does take effect.
    editor_.CommandClick(1);
    EXPECT_EQ(editor_.Tag(), "BACK");
    EXPECT_TRUE(view_.hidden);
}

TEST_F(InnerItems, EnterDropsOnlyAnAcceptedPendingItem) {
    AddArea(0, 121, 600, 2248);
    // Enter drops the accepted shelf (4 parts) and starts the next one (4 more), giving 8.
    editor_.ToolbarClick("InsertNew", true); // a shelf, the list's first item
    EXPECT_TRUE(editor_.PlacementAccepted());
    editor_.KeyUp(EditorKeys::Enter, 0);
    EXPECT_EQ(Count(), 8); // the dropped shelf and a further one pending
    EXPECT_EQ(EditorNumber(EditorState().InsertPending), 1);
    EXPECT_FALSE(editor_.PlacementAccepted()); // the new one overlaps the first at the start
    const std::int32_t pending = EditorState().CurObj;
    // The new shelf is not accepted, so Enter neither drops it nor changes the selection.
    editor_.KeyUp(EditorKeys::Enter, 0);
    EXPECT_EQ(Count(), 8);
    EXPECT_EQ(EditorState().CurObj, pending);
    EXPECT_EQ(EditorNumber(EditorState().LastNewObj), pending);
    editor_.ToolbarClick("InsertNew", false); // leaving removes the pending one
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(EditorNumber(EditorState().InsertPending), 0);
}

TEST_F(InnerItems, InsertAfterAnEnterWhereTheNextItemCannotStartLeavesNoHiddenItem) {
    AddArea(0, 121, 600, 2248);
    // Index 4 of the item list is a 3-drawer unit 45 wide.
    const int drawerUnit = 4; // "Συρτ.Εσωτ.(3Σ) 45cm" of the item list
    editor_.ToolbarClick(ToolbarKeys::InsertNew, true);
    editor_.ListItemClick(drawerUnit);
    ASSERT_TRUE(editor_.PlacementAccepted());
    editor_.KeyUp(EditorKeys::Enter, 0); // dropped; the next one finds the first at its start
    ASSERT_FALSE(editor_.PlacementAccepted());
    // Insert adds a second unit while the refused pending one is still there.
    editor_.KeyUp(EditorKeys::Insert, 0); // a further insertion, in insert mode
    EXPECT_EQ(Types(), (std::vector<std::int16_t>{T::DrawerUnit3S45, T::DrawerUnit3S45}));
    // Finishing with OK removes the refused pending unit, leaving the dropped one at the area's
    // bottom, key "1".
    editor_.CommandClick(0);
    EXPECT_EQ(editor_.Tag(), "OK");
    ASSERT_EQ(Types(), std::vector<std::int16_t>{T::DrawerUnit3S45});
    EXPECT_EQ(Part(1).Position.z, 121);
    EXPECT_EQ(Keys(), std::vector<std::string>{"1"});
}

TEST_F(PickedItems, InsertAfterAPickPutsThePickedItemBackAsItStood) {
    // Copies the shelf and its two hardware lines before the pick changes them.
    std::vector<BRMOBJ> before{Part(5), Part(6), Part(7)};
    Pick(5); // the shelf: taken up, fitted to its area, its lines made anew
    ASSERT_EQ(EditorState().CurObj, 8);
    ASSERT_NE(Part(8).RealDim.l, before[0].RealDim.l);
    // Insert puts the picked shelf back as it stood: ten parts again, with one screw line instead
    // of the two made by the pick.
    editor_.KeyUp(EditorKeys::Insert, 0); // "InsertNew" is up
    ASSERT_EQ(Count(), 10);
    EXPECT_EQ(Types(),
              (std::vector<std::int16_t>{1, 1, 3, 4, T::Tube, T::ExtraShelf, T::ShelfSupports,
                                         T::Shelf, T::Fyrami, T::FyramiScrew}));
    // Each part put back equals its saved copy except for its key, its node and, for the hardware,
    // a parent renamed to the shelf's new key "8".
    for (std::size_t i = 0; i < before.size(); ++i) {
        BRMOBJ& part = Part(8 + static_cast<std::int32_t>(i));
        EXPECT_EQ(part.LPNODEDATA > 0, i == 0) << i; // its lines of hardware have no node
        BRMOBJ expected = before[i];
        expected.Key = part.Key;
        expected.ParentId = i == 0 ? before[0].ParentId : Variant("8");
        expected.LPNODEDATA = part.LPNODEDATA;
        EXPECT_EQ(part, expected) << i;
    }
    EXPECT_EQ(Keys(),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // Putting the item back clears LastNewObj, so the second Insert adds nothing.
    EXPECT_EQ(EditorNumber(EditorState().LastNewObj), 0);
    editor_.KeyUp(EditorKeys::Insert, 0); // nothing is the last new item any more
    EXPECT_EQ(Count(), 10);

    // The tube is now at 5; once picked and deleted, the following Insert has nothing to restore.
    Pick(5); // the tube now: a picked item deleted is not put back
    ASSERT_EQ(Part(10).ObjType, T::Tube);
    editor_.KeyUp(EditorKeys::Delete, 0);
    editor_.KeyUp(EditorKeys::Insert, 0);
    EXPECT_EQ(Count(), 9);
    const std::vector<std::int16_t> types = Types();
    EXPECT_EQ(std::count(types.begin(), types.end(), T::Tube), 0);
}

TEST_F(PickedItems, ThePartsListAndPropertiesShowTheDesignAfterEveryEvent) {
    // From here on, every event must leave the parts list equal to a fresh FillPartsList.
    editor_.Load();
    Pick(5); // the shelf
    EXPECT_EQ(editor_.Controls().PartsList, FillPartsList());
    EXPECT_TRUE(std::any_of(editor_.Controls().PartsList.begin(),
                            editor_.Controls().PartsList.end(),
                            [](const PartsListRow& row) { return row.name == "ΡΑΦΙ"; }));
    ASSERT_FALSE(editor_.Controls().Properties.empty());
    EXPECT_EQ(editor_.Controls().Properties[0].value, "ΡΑΦΙ");
    // Esc clears the selection, but the properties keep the shelf.
    editor_.KeyUp(EditorKeys::Esc, 0); // nothing selected: the shelf stays shown
    ASSERT_FALSE(editor_.Controls().Properties.empty());
    EXPECT_EQ(editor_.Controls().Properties[0].value, "ΡΑΦΙ");
    editor_.ToolbarClick(ToolbarKeys::InsertNew, true); // the pending shelf, then select mode
    EXPECT_EQ(editor_.Controls().Properties[0].value, "ΡΑΦΙ");
    EXPECT_EQ(editor_.Controls().PartsList, FillPartsList());
    // Esc in insert mode switches to select mode; the pending shelf is still the one shown.
    editor_.KeyUp(EditorKeys::Esc, 0);
    EXPECT_TRUE(editor_.Controls().SelectItem);
    ASSERT_FALSE(editor_.Controls().Properties.empty());
    EXPECT_EQ(editor_.Controls().Properties[0].value, "ΡΑΦΙ"); // the pending shelf, shown last
    EXPECT_EQ(editor_.Controls().PartsList, FillPartsList());
}

TEST_F(PickedItems, WithoutASelectionThePropertiesKeepThePartShownLast) {
    // Finds the tube's current position, since picks reorder the parts; returns 0 if there is
    // none.
    const auto tube = [] {
        for (std::int32_t p = 1; p <= Count(); ++p) {
            if (Part(p).ObjType == T::Tube)
                return p;
        }
        return 0;
    };
    // Five ways to end a selection, each run against the same starting state.
    const struct {
        const char* way;
        std::function<void()> unselect;
    } ways[] = {
        {"Esc", [this] { editor_.KeyUp(EditorKeys::Esc, 0); }},
        {"Enter", [this] { editor_.KeyUp(EditorKeys::Enter, 0); }},
        {"a click on empty space",
         [this] {
             host_.picked = 0;
             editor_.ViewMouseDown(kLeftButton, 0, 100, 100);
         }},
        {"the selected part clicked again", [this] { Pick(EditorState().CurObj); }},
        {"a call with no selection",
         [this] {
             EditorState().CurObj = 0;
             editor_.ShowProperties();
         }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        // Picking an end upright and then the tube makes sure the shown rows really changed to the
        // tube's three.
        Pick(1); // an end upright, then the tube
        Pick(tube());
        const std::vector<PropertyRow> shown = editor_.Controls().Properties;
        const int version = editor_.Controls().PropertiesVersion;
        ASSERT_EQ(shown.size(), 3U);
        ASSERT_EQ(shown[0].value, ObjTypeName(T::Tube));
        // Each way must leave the rows and their version untouched, so the properties are not
        // refilled.
        w.unselect();
        EXPECT_EQ(EditorState().CurObj, 0);
        EXPECT_EQ(editor_.Controls().Properties, shown);
        EXPECT_EQ(editor_.Controls().PropertiesVersion, version);
    }
    // A new selection refills the rows with that part's own.
    Pick(3); // a part selected again shows its own
    EXPECT_EQ(editor_.Controls().Properties[0].value, ObjTypeName(T::BottomPanel));
}

} // namespace
