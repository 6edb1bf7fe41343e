// The editor's keyboard and mouse: picking, dragging a pending item, opening a door, and the
// keys that confirm, cancel, delete, step, jump and align inner items.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/numbers/NumberText.h"
#include "platform/scene/Host3D.h"
#include "platform/scene/Scene.h"
#include "wardrobe/editor/BrimoEditor.h"
#include "wardrobe/model/CopyObj.h"
#include "wardrobe/model/Create3DObjNode.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/DrawObj.h"
#include "wardrobe/model/NewObjKey.h"
#include "wardrobe/model/ObjNodes.h"
#include "wardrobe/model/ObjTypeCodes.h"

namespace wardrobe {

using morvi::DoubleText;
namespace T = ObjTypeCodes;

namespace {

// Bits of the shift mask for shift, control and alt; OnViewKeyUp ignores a key released while any
// of them is held.
constexpr int kModifierKeys = 1 | 2 | 4; // shift, control, alt

// Gives null for any position outside 1 to Count, so callers can pass CurObj when it is 0 or
// stands past the end after a removal.
BRMOBJ* PartAt(std::int32_t position) {
    BRMOBJECTS& objects = DesignObjects();
    return position >= 1 && position <= objects.Count() ? &objects.Item(position) : nullptr;
}

// The selected part when it stands in an area of AREAS.
BRMOBJ* SelectedInArea() {
    // Jump and AlignOrChangeArea index DesignAreas() with AreaKey, so a part with no area (AreaKey
    // below 1) or with a key past the last area gives null here.
    BRMOBJ* part = PartAt(EditorState().CurObj);
    if (part == nullptr || part->AreaKey < 1 || part->AreaKey > DesignAreas().Count())
        return nullptr;
    return part;
}

// Kinds that Left and Right align inside their area.
bool Aligned(std::int16_t type) {
    // These kinds snap to one of three slots of their area under Left and Right; every other kind
    // keeps its offset inside the area and only changes area.
    return type == T::Tube || type == T::DrawerUnit3S45 || type == T::DrawerUnit4S45 ||
           type == T::DrawerUnit3S70 || type == T::DrawerUnit4S70 || type == T::DrawerUnit3S80 ||
           type == T::DrawerUnit4S80 || type == T::WireBasket45;
}

} // namespace

// With redrawfl -1 DeleteUserItem clears CurObj, so when the view's own Delete is handled after
// this one, it finds nothing left to delete.
void BrimoEditor::OnKeyUp(int keyCode) {
    namespace K = EditorKeys;
    switch (keyCode) {
    case K::Backspace:
    case K::Delete:
        DeleteUserItem(0, -1);
        break;
    case K::Enter:
        Confirm();
        break;
    case K::Esc:
        // Esc acts as a right click: it leaves a pending insertion or redraws the design.
        OnMouseDown(kRightButton, 0, 0);
        break;
    case K::PageUp:
    case K::PageDown:
        Jump(keyCode == K::PageUp);
        break;
    case K::Left:
    case K::Right:
        AlignOrChangeArea(keyCode == K::Left);
        break;
    case K::Insert:
        if (controls_.InsertNew)
            StartInsertion();
        else
            LeaveInsertion();
        break;
    default:
        break;
    }
}

void BrimoEditor::OnViewKeyUp(int keyCode, int shift) {
    namespace K = EditorKeys;
    // Any modifier held makes the key do nothing; Up and Down step only with a part selected.
    if ((shift & kModifierKeys) != 0)
        return;
    if (keyCode == K::Backspace || keyCode == K::Delete)
        DeleteUserItem(0, -1);
    else if ((keyCode == K::Up || keyCode == K::Down) && EditorState().CurObj > 0)
        Step(keyCode == K::Up);
}

// Enter acts only on a selection that stands in an area. A pending item is committed only after
// some placement was accepted; it is then drawn without highlight, and another item of the same
// InsertObjType is inserted and dragged to the design point under view point (0, 0). Otherwise the
// selection is dropped and LastNewObj cleared.
void BrimoEditor::Confirm() {
    EditorStatus& state = EditorState();
    const BRMOBJ* selected = PartAt(state.CurObj);
    if (selected == nullptr || selected->AreaKey < 1)
        return;
    if (EditorNumber(state.InsertPending) == 1) {
        if (!placementAccepted_) // a pending item that never stood anywhere stays pending
            return;
        state.InsertPending = std::int16_t{0};
        DrawLastNewObject();
        state.CurObj = 0;
        GroupList().Clear();
        InsertNewObject();
        OnMouseMove(0, 0);
        return;
    }
    DrawLastNewObject();
    state.CurObj = 0;
    GroupList().Clear();
    state.LastNewObj = std::int16_t{0};
    pickedGroup_.clear(); // a picked item stays where it now stands
    pickedItem_ = 0;
}

void BrimoEditor::Step(bool up) {
    BRMOBJ* part = PartAt(EditorState().CurObj);
    if (part == nullptr)
        return;
    // Steps by 32 mm plus the part's S32Offset, passing the part's horizontal centre (half its
    // length past Position.X); at z 500 with offset 0, Up asks for 532 and Down for 468.
    const float x = part->RealDim.l / 2 + part->Position.X;
    const float shift = 32 + part->S32Offset;
    const float z = up ? part->Position.z + shift : part->Position.z - shift;
    MoveCurObjectTo(x, part->Position.Y, z);
}

void BrimoEditor::Jump(bool up) {
    BRMOBJ* part = SelectedInArea();
    if (part == nullptr)
        return;
    const AREA_DATA area = DesignAreas().Item(part->AreaKey);
    const double z0 = part->Position.z;
    // Each try is counted from the starting height z0, so a refused try does not move the base:
    // with z0 500 and step 32 the tries are 532, 564, 596 and on, until one is placed (r -1) or z
    // leaves the area's span from Y to Y plus w; the first z outside is still tried once.
    for (int n = 1;; ++n) {
        part = PartAt(EditorState().CurObj);
        if (part == nullptr)
            return;
        const double x = part->RealDim.l / 2 + part->Position.X;
        const double step = part->S32Offset + 32;
        if (step <= 0) // a step that goes nowhere would never leave the area
            return;
        const double z = up ? z0 + n * step : z0 - n * step;
        const std::int16_t r = MoveCurObjectTo(x, part->Position.Y, z);
        if (r != 0 || z < area.Y || z > area.Y + area.w)
            return;
    }
}

void BrimoEditor::AlignOrChangeArea(bool left) {
    BRMOBJ* part = SelectedInArea();
    if (part == nullptr)
        return;
    const AREAS& areas = DesignAreas();
    const std::int16_t key = part->AreaKey;
    const AREA_DATA& own = areas.Item(key);
    std::int16_t target = 0;
    double x = 0;
    if (Aligned(part->ObjType)) {
        const bool atLeft = std::fabs(part->Position.X - own.X) < 2.0F;
        const bool atRight =
            std::fabs((part->RealDim.l + part->Position.X) - (own.l + own.X)) < 2.0F;
        // Slot 1 is the area's left edge, slot 2 lies 45% of its length in and slot 3 lies 90% in.
        // A part within 2 mm of the left edge is in slot 1, within 2 mm of the right edge in slot
        // 3, else in slot 2; one that fills its area counts as 1 for Left and 3 for Right, so it
        // goes straight to the neighbouring area.
        int slot = atLeft && atRight ? (left ? 1 : 3) : atLeft ? 1 : atRight ? 3 : 2;
        // Left from slot 1 goes to slot 3 of the area before, Right from slot 3 to slot 1 of the
        // area after; at the first or last area target stays 0 and nothing moves.
        if (left && slot == 1) {
            if (key > 1) {
                target = static_cast<std::int16_t>(key - 1);
                slot = 3;
            }
        } else if (left) {
            target = key;
            --slot;
        } else if (slot == 3) {
            if (key < areas.Count()) {
                target = static_cast<std::int16_t>(key + 1);
                slot = 1;
            }
        } else {
            target = key;
            ++slot;
        }
        // Example: a target at X 1000 with l 1000 puts slot 1 at 1000, slot 2 at 1450 and slot 3
        // at 1900.
        if (target != 0)
            x = areas.Item(target).X + (slot - 1) * 0.45 * areas.Item(target).l;
    } else {
        if (left && key > 1)
            target = static_cast<std::int16_t>(key - 1);
        else if (!left && key < areas.Count())
            target = static_cast<std::int16_t>(key + 1);
        // Example: a part 300 mm into an area at X 0 goes 300 mm into the next area.
        if (target != 0)
            x = part->Position.X - own.X + areas.Item(target).X;
    }
    if (target != 0)
        MoveCurObjectTo(x, part->Position.Y, part->Position.z);
}

// A left click during a pending insertion commits it only when InsertPending is 1 and a placement
// was accepted, then starts another item. Any other left click while pending is ignored, and a
// left click picks only when nothing is pending. Other buttons redraw when nothing is pending and
// return to select mode when InsertPending is 1.
void BrimoEditor::OnMouseDown(int button, double x, double y) {
    EditorStatus& state = EditorState();
    controls_.Label2 = "(" + DoubleText(x) + "," + DoubleText(y) + ")";
    if ((button & kLeftButton) != 0) {
        if (EditorNumber(state.InsertPending) != 0) {
            if (EditorNumber(state.InsertPending) == 1 && placementAccepted_) {
                state.InsertPending = std::int16_t{0};
                DrawLastNewObject();
                state.CurObj = 0;
                GroupList().Clear();
                InsertNewObject();
            }
            return;
        }
        Pick(x, y);
        return;
    }
    if (EditorNumber(state.InsertPending) == 0) {
        state.InsertPending = std::int16_t{0};
        RedoDrawObjects();
    } else if (EditorNumber(state.InsertPending) == 1) {
        ReturnToSelectMode();
    }
}

void BrimoEditor::Pick(double x, double y) {
    EditorStatus& state = EditorState();
    morvi::Host3D& host = morvi::CurrentHost3D();
    host.OGL_MakeCurrent(morvi::kPickScene);
    // The pick scene is read with y counted from the bottom, hence ViewHeight minus y.
    const std::int32_t id =
        host.PickObj(static_cast<std::int32_t>(morvi::RoundHalfEven(x)),
                     view_.ViewHeight() - static_cast<std::int32_t>(morvi::RoundHalfEven(y)));
    // The id over ten, rounded half to even, is the part's position: 47 gives 5, 45 gives 4.
    const auto k = static_cast<std::int32_t>(morvi::RoundHalfEven(id / 10.0));
    // A click on nothing, on the part already selected or on an id past the end draws the group
    // without highlight and clears the selection.
    if (k == 0 || k == state.CurObj || PartAt(k) == nullptr) {
        DrawLastNewObject();
        state.CurObj = 0;
        return;
    }
    // CurObj is set before the take-up because DeleteUserItem removes the part at CurObj; the
    // take-up then moves CurObj to the item's new position.
    state.CurObj = k;
    if (PartAt(k)->ObjType > 99)
        TakeUpInnerItem(k);
    Highlight();
}

void BrimoEditor::TakeUpInnerItem(std::int32_t position) {
    EditorStatus& state = EditorState();
    BRMOBJECTS& objects = DesignObjects();
    // The item and its children leave the design and come back as its last parts; as they stood
    // is kept, so that they can go back there.
    std::vector<BRMOBJ> group{objects.Item(position)};
    std::copy_if(
        objects.begin(), objects.end(), std::back_inserter(group),
        [position](const BRMOBJ& part) { return PartPosition(part.ParentId) == position; });
    DeleteUserItem(0, -1);
    const std::int32_t item = AddGroupAtEnd(group);
    // DeleteUserItem clears pickedGroup_, so the saved group is stored only after it. Its copies
    // keep their old keys, which AddGroupAtEnd replaces if they go back.
    pickedGroup_ = std::move(group);
    pickedItem_ = item;
    const BRMOBJ& part = objects.Item(item);
    state.CurObj = item;
    state.LastNewObj = Variant::Long(item);
    MoveCurObjectTo(part.Position.X, part.Position.Y, part.Position.z);
}

// Each copy takes the next key after the current count, the item first; the children are
// reparented to the item's new key, and no copy keeps the original's node handle. With 20 parts, a
// group of three becomes 21, 22 and 23, the last two under 21. The item always gets a node, a
// child only when its D3d is above 0.
std::int32_t BrimoEditor::AddGroupAtEnd(std::vector<BRMOBJ> group) {
    BRMOBJECTS& objects = DesignObjects();
    const std::int32_t item = objects.Count() + 1;
    for (BRMOBJ& copy : group) {
        const std::int32_t key = objects.Count() + 1;
        copy.Key = KeyText(key);
        copy.LPNODEDATA = 0;
        if (key != item)
            copy.ParentId = KeyText(item);
        BRMOBJ& added = objects.Item(objects.Add(copy.Key));
        CopyObj(copy, added);
        if (key == item || added.D3d > 0)
            added.LPNODEDATA = Create3DObjNode(key, Variant(added.D3d), added.Position.X,
                                               added.Position.Y, added.Position.z, added.RealDim.l,
                                               added.RealDim.w, added.RealDim.h, 0, -1);
    }
    return item;
}

void BrimoEditor::Highlight() {
    morvi::Host3D& host = morvi::CurrentHost3D();
    controls_.Pointer = ViewPointer::Hourglass;
    BuildSelectionLists(EditorState().CurObj);
    // The whole design is redrawn, then the selection's group list is drawn again highlighted with
    // depth writing off, so the highlight leaves the depth buffer as the full redraw left it.
    host.ClearScene(0);
    host.ClearScene2Pick(0);
    RedrawAllObjects(kDrawBoth, false);
    host.ShowBuffer();
    host.OGL_MakeCurrent(morvi::kViewScene);
    host.OGL_DepthMask(0);
    DrawObj(kFirstGroupList, kDrawBoth, true);
    host.OGL_Flush();
    host.OGL_MakeCurrent(morvi::kViewScene);
    host.OGL_DepthMask(-1);
    host.OGL_Flush();
    ShowProperties();
    controls_.Pointer = ViewPointer::Default;
}

void BrimoEditor::ViewPointToDesign(double x, double y, double& designX, double& designZ) {
    morvi::Host3D& host = morvi::CurrentHost3D();
    host.OGL_LoadIdentity();
    std::int32_t wx = 0;
    std::int32_t wy = 0;
    std::int32_t wz = 0;
    host.OGL_gluUnProject(static_cast<std::int32_t>(morvi::RoundHalfEven(x)),
                          static_cast<std::int32_t>(morvi::RoundHalfEven(y)), 0, wx, wy, wz);
    // The view point is unprojected at depth 0, and world x and z are mapped through the camera's
    // first eye value. With eye 1500 and world x 0, designX is -3600, and each unit of world x
    // lowers it by 3.4 before flooring; world z 1500 gives designZ 1500, and world z 500 gives
    // 4900.
    const double e = camera_.Eye(0);
    designX =
        (1500 - e) * 3000 / 500 - std::floor((1500 - e) / 500 * 300 + 8100 - 3 * e + 3.4 * wx);
    designZ = std::floor((wz - 1500) / -1000.0 * 3400 + 1500);
}

void BrimoEditor::OnMouseMove(double x, double y) {
    const EditorStatus& state = EditorState();
    double designX = 0;
    double designZ = 0;
    ViewPointToDesign(x, y, designX, designZ);
    // Label2 shows the design point in centimetres. While InsertPending is 1 the selected item is
    // dragged there at Y 0. In move mode with nothing pending, a selected door opens to the
    // pointer's height.
    controls_.Label2 = "(" + DoubleText(designX / 10) + "," + DoubleText(designZ / 10) + ")";
    if (EditorNumber(state.InsertPending) != 0) {
        if (state.CurObj > 0 && EditorNumber(state.InsertPending) == 1) {
            const std::int16_t r = MoveCurObjectTo(designX, 0, designZ);
            controls_.Pointer = r == 0 ? ViewPointer::NoDrop : ViewPointer::Arrow;
        }
    } else if (controls_.MoveItem) {
        const BRMOBJ* part = PartAt(state.CurObj);
        if (part != nullptr && part->ObjType == T::Door)
            OpenDoor(y);
    }
    view_.FocusView();
}

void BrimoEditor::OpenDoor(double y) {
    const double height = view_.ViewHeight();
    // The opening runs from 0 at 15% of the view's height to 100 at 85%: in a 480-pixel view y 72
    // gives 0, 240 gives 50 and 408 gives 100, and points beyond those are clamped.
    double v = (y - 0.15 * height) * 100 / (0.7 * height);
    v = v < 0 ? 0 : v > 100 ? 100 : v;
    const SelectionGroup& group = GroupList();
    const BRMOBJ* first = group.Count() > 0 ? PartAt(group.Slot(1)) : nullptr;
    if (first == nullptr)
        return;
    const double c = first->MovRotCurVal;
    // The group is redrawn only when the opening moved more than 2 from the first member's value,
    // or when it reached 0 or 100 while that member was not there yet, so small moves draw nothing
    // and the end stops are reached exactly.
    if (!((v == 100 && c != 100) || (v == 0 && c != 0) || std::fabs(c - v) > 2))
        return;
    morvi::Host3D& host = morvi::CurrentHost3D();
    host.ShowBuffer();
    host.OGL_MakeCurrent(morvi::kViewScene);
    host.OGL_DepthMask(0);
    for (std::int32_t slot = 1; slot <= group.Count(); ++slot) {
        host.OGL_LoadIdentity();
        if (BRMOBJ* member = PartAt(group.Slot(slot)))
            member->MovRotCurVal = static_cast<std::int16_t>(morvi::RoundHalfEven(v));
    }
    DrawObj(kFirstGroupList, kDrawBoth, true);
    host.OGL_Flush();
    host.OGL_MakeCurrent(morvi::kViewScene);
    host.OGL_DepthMask(-1);
    host.OGL_Flush();
}

} // namespace wardrobe
