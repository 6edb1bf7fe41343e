/*
 * Handles the wardrobe editor's window events and keeps the editor's controls state up to date for
 * the view. Each event handler opens an EventScope, so an event that arrives while another is
 * running is dropped, and the outermost scope refreshes the parts list, the properties and the
 * view when it ends. Load positions the camera, opens the scenes only when there is a window,
 * rebuilds every part's node under a progress label and enters select mode. Toolbar clicks switch
 * between the select, move and insert modes or shift the camera. Unload releases the scenes and
 * stores the doors flag again, and CommandClick records the answer tag and hides the window.
 */
#include "wardrobe/editor/BrimoEditor.h"

#include "platform/numbers/NumberText.h"
#include "platform/scene/Host3D.h"
#include "platform/scene/Scene.h"
#include "wardrobe/editor/InsertableItems.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/DrawObj.h"
#include "wardrobe/model/ObjNodes.h"

namespace wardrobe {

// Marks one event as running; an event that arrives meanwhile is dropped. The window is shown
// what changed, the parts list and the properties as they now are, when the outermost event
// ends.
class BrimoEditor::EventScope {
public:
    // entered_ is true only when no event was running, so only the outermost scope owns the flag.
    explicit EventScope(BrimoEditor& editor) : editor_(editor), entered_(!editor.inEvent_) {
        editor_.inEvent_ = true;
    }
    // Inner scopes leave the flag alone, so the refresh happens once, after the outermost event's
    // work, with the flag already cleared.
    ~EventScope() {
        if (!entered_)
            return;
        editor_.inEvent_ = false;
        editor_.ShowCurrentState();
        editor_.view_.Refresh();
    }
    // Copying is disabled so that only one scope can clear the flag and trigger the refresh.
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;
    bool Entered() const { return entered_; }

private:
    BrimoEditor& editor_;
    bool entered_;
};

BrimoEditor::BrimoEditor(EditorView& view) : view_(view) {}

void BrimoEditor::Load() {
    EventScope event(*this);
    // A Load that arrives during another event does nothing at all.
    if (!event.Entered())
        return;
    EditorStatus& state = EditorState();
    // Any nonzero stored flag counts as on; Unload writes it back as 1 or 0.
    state.ShowDoorsFL = EditorNumber(ShowDoorsFlag()) != 0;
    state.CurObj = 0;
    // The camera starts from its defaults, then the eye is set to (1500, 4000, 1500), looking at
    // (1500, 3500, 1500), with Z as up.
    camera_ = morvi::CAMERATYPE();
    camera_.SetEye(0, 1500);
    camera_.SetEye(1, 4000);
    camera_.SetEye(2, 1500);
    camera_.SetLookAt(0, 1500);
    camera_.SetLookAt(1, 3500);
    camera_.SetLookAt(2, 1500);
    camera_.SetUp(0, 0);
    camera_.SetUp(1, 0);
    camera_.SetUp(2, 1.0);
    camera_.SetNear(1000);
    camera_.SetSine(0.4997701);
    camera_.SetCosine(0.8661581);
    morvi::Host3D& host = morvi::CurrentHost3D();
    // A view without a window (a scripted session) draws nothing.
    scenesOpen_ = view_.ViewWindow() != 0;
    // Unload releases the scenes only when this flag is set, so a windowless session never
    // releases what it did not open.
    if (scenesOpen_) {
        host.InitScene(view_.ViewWindow());
        host.InitScene2Pick(view_.PickWindow());
    }
    // The old nodes are destroyed before every node is rebuilt; ProgressFlag stays -1 while the
    // build runs and returns to 0 afterwards.
    DestroyAllObjNodes();
    state.ProgressFlag = -1;
    const DesignParameters& p = DesignParams();
    // Example: a height of 2369 and SectionsTotal 60 give "BRIMO 25mm 2369 x 625", because 25 + 10
    // * 60 = 625.
    const std::string label =
        "BRIMO 25mm " + morvi::SingleText(static_cast<float>(p.S32Height.Number())) + " x " +
        morvi::SingleText(static_cast<float>(25 + 10 * p.SectionsTotal.Number()));
    view_.BuildAllNodes("Δημιουργία αντικειμένου", label, DesignObjects().Count());
    state.ProgressFlag = 0;
    // The first insertable item is preselected; all modes are released before select mode is
    // turned on, so only select mode is active.
    controls_.ListSelected = 1;
    ReleaseModes();
    controls_.SelectItem = true; // the editor opens in select mode
    FillPartsListGrid();
}

void BrimoEditor::Resize() {
    EventScope event(*this);
    if (event.Entered())
        ResizeScenes();
}

void BrimoEditor::ResizeScenes() {
    morvi::Host3D& host = morvi::CurrentHost3D();
    // The last pixel column and row serve as the viewport's right and bottom edges; both scenes
    // get the same viewport and camera.
    const int right = view_.ViewWidth() - 1;
    const int bottom = view_.ViewHeight() - 1;
    for (std::int32_t scene : {morvi::kViewScene, morvi::kPickScene}) {
        host.OGL_MakeCurrent(scene);
        host.OglSetViewPort(0, 0, right, bottom);
        host.SetCamera(camera_.Data());
    }
    // The view scene is made current again after the loop, so the clear, the redraw and ShowBuffer
    // act on it.
    host.OGL_MakeCurrent(morvi::kViewScene);
    host.ClearScene(1);
    host.ClearScene2Pick(0);
    RedrawAllObjects(kDrawBoth, true);
    host.ShowBuffer();
}

// This handler, like the other event handlers below, does its work only inside a newly entered
// scope.
void BrimoEditor::KeyUp(int keyCode, int /*shift*/) {
    EventScope event(*this);
    if (event.Entered())
        OnKeyUp(keyCode);
}

void BrimoEditor::ViewKeyUp(int keyCode, int shift) {
    EventScope event(*this);
    if (event.Entered())
        OnViewKeyUp(keyCode, shift);
}

void BrimoEditor::ViewMouseDown(int button, int /*shift*/, double x, double y) {
    EventScope event(*this);
    if (event.Entered())
        OnMouseDown(button, x, y);
}

void BrimoEditor::ViewMouseMove(int /*button*/, int /*shift*/, double x, double y) {
    EventScope event(*this);
    if (event.Entered())
        OnMouseMove(x, y);
}

// Paint opens no scope, so it still shows the buffer while another event is running.
void BrimoEditor::Paint() {
    morvi::CurrentHost3D().ShowBuffer();
}

// Unload opens no scope and triggers no refresh of the list or the properties.
void BrimoEditor::Unload() {
    if (scenesOpen_) {
        morvi::Host3D& host = morvi::CurrentHost3D();
        host.ReleaseScene(view_.ViewWindow());
        host.ReleaseScene2Pick(view_.PickWindow());
        scenesOpen_ = false;
    }
    ShowDoorsFlag() = Variant::Long(EditorState().ShowDoorsFL ? 1 : 0);
}

// The selection (CurObj) and the group list are cleared before the redraw, so nothing is drawn as
// selected; the parts list is then rebuilt.
void BrimoEditor::RedoDrawObjects() {
    morvi::Host3D& host = morvi::CurrentHost3D();
    host.ClearScene(1);
    host.ClearScene2Pick(0);
    EditorState().CurObj = 0;
    GroupList().Clear();
    RedrawAllObjects(kDrawBoth, true);
    host.ShowBuffer();
    FillPartsListGrid();
}

// The version is bumped on every call, even when the rows are unchanged; ShowCurrentState bumps it
// only when the rows change.
void BrimoEditor::FillPartsListGrid() {
    controls_.PartsList = FillPartsList();
    ++controls_.PartsListVersion;
}

void BrimoEditor::ShowCurrentState() {
    std::vector<PartsListRow> rows = FillPartsList();
    if (rows != controls_.PartsList) {
        controls_.PartsList = std::move(rows);
        ++controls_.PartsListVersion;
    }
    ShowProperties();
}

void BrimoEditor::ShowProperties() {
    // Without a selected part the panel keeps the part it showed last.
    auto rows = PropertyRowsOfCurObj();
    if (rows && *rows != controls_.Properties) {
        controls_.Properties = std::move(*rows);
        ++controls_.PropertiesVersion;
    }
}

// The pending insert object is deleted and the list hidden; InsertNew itself is left to the
// caller, which OnToolbarClick clears or sets as the case needs.
void BrimoEditor::LeaveInsertion() {
    EditorState().InsertPending = std::int16_t{0};
    DelLastNewObject();
    controls_.ListViewVisible = false;
    RedoDrawObjects();
    controls_.Pointer = ViewPointer::Default;
}

void BrimoEditor::ReleaseModes() {
    controls_.SelectItem = false;
    controls_.InsertNew = false;
    controls_.MoveItem = false;
}

// Leaves insertion the same way LeaveInsertion does, but also sets select mode as the only mode.
void BrimoEditor::ReturnToSelectMode() {
    EditorState().InsertPending = std::int16_t{0};
    DelLastNewObject();
    ReleaseModes();
    controls_.ListViewVisible = false;
    controls_.SelectItem = true;
    RedoDrawObjects();
    controls_.Pointer = ViewPointer::Default;
}

void BrimoEditor::StartInsertion() {
    // A pending item that never stood at an accepted place does not stay behind, hidden.
    if (EditorNumber(EditorState().InsertPending) == 1 && !placementAccepted_)
        DelLastNewObject();
    controls_.SelectItem = false;
    controls_.MoveItem = false;
    // A redraw is needed only when a part is selected, because RedoDrawObjects clears the
    // selection.
    if (EditorState().CurObj != 0)
        RedoDrawObjects();
    controls_.ListViewVisible = true;
    const auto& items = InsertableItems();
    const int selected = controls_.ListSelected;
    // ListSelected is 1-based: 1 picks InsertableItems()[0]. Any value outside
    // 1..kInsertableItemCount gives type 0.
    EditorState().InsertObjType =
        selected >= 1 && selected <= kInsertableItemCount
            ? InsertableKeyType(InsertableItemKey(items[static_cast<std::size_t>(selected - 1)]))
            : 0.0;
    InsertNewObject();
}

void BrimoEditor::ToolbarClick(const std::string& key, bool pressed) {
    EventScope event(*this);
    if (event.Entered())
        OnToolbarClick(key, pressed);
}

void BrimoEditor::OnToolbarClick(const std::string& key, bool pressed) {
    namespace K = ToolbarKeys;
    // Pressing select or move clears the other one and leaves any insertion; releasing it only
    // clears its own flag.
    if (key == K::SelectItem || key == K::MoveItem) {
        const bool select = key == K::SelectItem;
        (select ? controls_.SelectItem : controls_.MoveItem) = pressed;
        if (!pressed)
            return;
        if (controls_.InsertNew) {
            LeaveInsertion();
            controls_.InsertNew = false;
        }
        (select ? controls_.MoveItem : controls_.SelectItem) = false;
    } else if (key == K::InsertNew) {
        controls_.InsertNew = pressed;
        if (pressed)
            StartInsertion();
        else
            LeaveInsertion();
    } else if (key == K::DeleteItem) {
        DeleteUserItem(0, -1);
    } else if (key == K::ShowDoorsFL) {
        EditorState().ShowDoorsFL = pressed;
        RedoDrawObjects();
    } else if (key == K::MoveSceneLeft) {
        // Each move is 500 and is allowed only while the eye's X stays above 0 or below LengthMm +
        // 1000. From 1500 the eye can go left to 1000 and 500, but no further, since 0 is not
        // above 0.
        if (camera_.Eye(0) - 500 > 0)
            MoveScene(-500);
    } else if (key == K::MoveSceneRight) {
        if (camera_.Eye(0) + 500 < DesignParams().LengthMm.Number() + 1000)
            MoveScene(500);
    } else if (key == K::PrintOut) {
        view_.PrintPartsList();
    }
}

// The eye and the look-at point shift together, so the direction of view is unchanged;
// ResizeScenes then redraws with the new camera.
void BrimoEditor::MoveScene(std::int32_t by) {
    camera_.SetEye(0, camera_.Eye(0) + by);
    camera_.SetLookAt(0, camera_.LookAt(0) + by);
    ResizeScenes();
}

void BrimoEditor::ListItemClick(int index) {
    EventScope event(*this);
    if (!event.Entered() || index < 1 || index > kInsertableItemCount)
        return;
    controls_.ListSelected = index;
    const double type = InsertableKeyType(
        InsertableItemKey(InsertableItems()[static_cast<std::size_t>(index - 1)]));
    // Choosing the item already being inserted keeps the pending object; a different type replaces
    // it.
    if (type != EditorState().InsertObjType.Number()) {
        DelLastNewObject();
        EditorState().InsertObjType = type;
        InsertNewObject();
    }
    view_.FocusView();
}

void BrimoEditor::CommandClick(int index) {
    EventScope event(*this);
    // Index 0, 1 and 2 map to OK, BACK and CANCEL; any other index is ignored.
    if (!event.Entered() || index < 0 || index > 2)
        return;
    // A pending insertion is discarded before the window hides.
    if (EditorNumber(EditorState().InsertPending) == 1)
        ReturnToSelectMode();
    static const char* const answers[] = {"OK", "BACK", "CANCEL"};
    tag_ = answers[index];
    view_.HideWindow();
}

} // namespace wardrobe
