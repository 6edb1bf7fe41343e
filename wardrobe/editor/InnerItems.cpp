// Inserting and deleting the inner items of the wardrobe in the editor.
#include <algorithm>
#include <iterator>
#include <map>

#include "platform/scene/Host3D.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiService.h"
#include "wardrobe/editor/BrimoEditor.h"
#include "wardrobe/model/CopyObj.h"
#include "wardrobe/model/Create3DObjNode.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/DrawObj.h"
#include "wardrobe/model/GeneratedParts.h"
#include "wardrobe/model/InnerFittings.h"
#include "wardrobe/model/NewObjKey.h"
#include "wardrobe/model/ObjNodes.h"
#include "wardrobe/model/ObjTypeCodes.h"

namespace wardrobe {

namespace T = ObjTypeCodes;

namespace {

using Factory = std::string (*)(double, double, double, double, double, double, const Variant&);

// What InsertNewObject makes of each kind: the factory with Y, l, w, h (X, z and the parent 0),
// and the hardware lines that come with it.
struct NewItemKind {
    std::int16_t type;
    Factory factory;
    double Y, l, w, h;
    double fyrami;      // connector fittings (with as many 12-mm screws), 0 for none
    double tubeSockets; // 0 for none
    double supports;    // shelf supports, 0 for none
};

// Finds the table row whose type equals the requested number; an unknown type gives null, which
// InsertNewObject reports and turns back.
const NewItemKind* FindKind(double type) {
    static const NewItemKind kinds[] = {
        {T::Shelf, AddShelf, 0, 1000, 570, 25, 4, 0, 0},
        {T::Tube, AddTube, 200, 1000, 100, 100, 0, 2, 0},
        {T::Lift, AddLift, 200, 1000, 120, 0, 0, 0, 0},
        {T::DrawerUnit3S45, AddDrawerUnit3S45, 13, 450, 510, 0, 0, 0, 0},
        {T::DrawerUnit3S70, AddDrawerUnit3S70, 13, 700, 510, 0, 0, 0, 0},
        {T::DrawerUnit3S80, AddDrawerUnit3S80, 13, 800, 510, 0, 0, 0, 0},
        {T::DrawerUnit4S45, AddDrawerUnit4S45, 13, 450, 510, 0, 0, 0, 0},
        {T::DrawerUnit4S70, AddDrawerUnit4S70, 13, 700, 510, 0, 0, 0, 0},
        {T::DrawerUnit4S80, AddDrawerUnit4S80, 13, 800, 510, 0, 0, 0, 0},
        {T::ExtraShelf, AddExtraShelf, 0, 1000, 500, 25, 0, 0, 4},
        {T::ShelfUnit40, AddShelfUnit40, 0, 400, 520, 1446, 16, 0, 0},
        {T::WireBasket45, AddWireBasket45, 0, 450, 500, 130, 0, 0, 0},
        {T::WireBasket70, AddWireBasket70, 0, 700, 500, 130, 0, 0, 0},
        {T::WireBasket80, AddWireBasket80, 0, 800, 500, 130, 0, 0, 0},
        {T::WireBasket90, AddWireBasket90, 0, 900, 500, 130, 0, 0, 0},
        {T::WireBasket100, AddWireBasket100, 0, 1000, 500, 130, 0, 0, 0},
        {T::DrawerUnitTop, AddDrawerUnitTop, 0, 1000, 520, 25, 0, 0, 0},
        {T::Filler54, AddFiller54, 488, 100, 0, 0, 0, 0, 0},
        {T::Filler110, AddFiller110, 488, 100, 0, 0, 0, 0, 0},
    };
    auto found = std::find_if(std::begin(kinds), std::end(kinds),
                              [type](const NewItemKind& kind) { return kind.type == type; });
    return found != std::end(kinds) ? found : nullptr;
}

// Zeroing the handle makes a second call on the same part destroy nothing.
void DestroyNode(BRMOBJ& part) {
    if (part.LPNODEDATA > 0) {
        morvi::CurrentHost3D().Destroy3D(part.LPNODEDATA);
        part.LPNODEDATA = 0;
    }
}

std::int32_t BuildNode(const BRMOBJ& part, std::int32_t key) {
    return Create3DObjNode(key, Variant(part.D3d), part.Position.X, part.Position.Y,
                           part.Position.z, part.RealDim.l, part.RealDim.w, part.RealDim.h, 0, -1);
}

// Removes the children of the part at `parent` (they follow it), the part itself too when asked.
void RemoveWithChildren(std::int32_t parent, bool withParent) {
    BRMOBJECTS& objects = DesignObjects();
    // Scans from the end down to the parent, so each removal shifts only positions already
    // visited, and parts before the parent are never checked. The parent goes last and still
    // stands at its position. Later parts keep their keys, since nothing is renumbered here.
    for (std::int32_t i = objects.Count(); i >= parent && i >= 1; --i) {
        BRMOBJ& part = objects.Item(i);
        if (PartPosition(part.ParentId) == parent) {
            DestroyNode(part);
            objects.Remove(i);
        }
    }
    if (withParent && parent >= 1 && parent <= objects.Count()) {
        DestroyNode(objects.Item(parent));
        objects.Remove(parent);
    }
}

// The same kind of value as `like` (a key text or a number) naming `number`.
Variant KeyValueLike(const Variant& like, std::int32_t number) {
    // Text parents stay key texts and numeric parents stay numbers.
    return like.IsText() ? Variant(KeyText(number)) : Variant::Long(number);
}

// Renumbers the parts by their positions: keys, parents through the map of old to new keys, and
// the nodes and view lists of the parts whose key changed. Every member is kept, Tag included.
void RenumberByPosition() {
    // First maps each old key number to the part's position, then gives every part its position as
    // key and its parent's new key. Example: with the part keyed 3 removed, key 4 stands at
    // position 3 and becomes 3, and a child of 4 becomes a child of 3. Parents missing from the
    // map stay as they were.
    BRMOBJECTS& objects = DesignObjects();
    std::map<std::int32_t, std::int32_t> newKey;
    for (std::int32_t p = 1; p <= objects.Count(); ++p)
        newKey[KeyNumberOf(objects.Item(p).Key)] = p;
    morvi::Host3D& host = morvi::CurrentHost3D();
    BRMOBJECTS renumbered;
    for (std::int32_t p = 1; p <= objects.Count(); ++p) {
        BRMOBJ& part = objects.Item(p);
        const bool moved = KeyNumberOf(part.Key) != p;
        part.Key = KeyText(p);
        const std::int32_t parent = PartPosition(part.ParentId);
        if (auto found = newKey.find(parent); parent != 0 && found != newKey.end())
            part.ParentId = KeyValueLike(part.ParentId, found->second);
        // Only a part that has a 3D kind and changed key gets its node rebuilt under the new
        // number.
        if (moved && part.D3d > 0) {
            DestroyNode(part);
            part.LPNODEDATA = BuildNode(part, p);
        }
        if (part.D3d == 0) { // no list of a removed part stays under this number
            host.OGL_MakeCurrent(morvi::kViewScene);
            host.OGL_NewList(p);
            host.OGL_EndList();
        }
        BRMOBJ& copy = renumbered.Item(renumbered.Add(part.Key));
        CopyObj(part, copy);
    }
    objects = std::move(renumbered);
}

} // namespace

// Key values are read the same way as a part's ParentId.
std::int32_t EditorNumber(const Variant& value) {
    return PartPosition(value);
}

void BrimoEditor::InsertNewObject() {
    EditorStatus& state = EditorState();
    morvi::CurrentHost3D().ShowBuffer();
    // The insertion is marked pending with no placement accepted yet, before the kind is even
    // looked up.
    state.InsertPending = std::int16_t{1};
    placementAccepted_ = false;
    const NewItemKind* kind = FindKind(state.InsertObjType.Number());
    // For an unknown kind, InsertObjType is reset to 0 and CurObj goes back to the last new item
    // before the message.
    if (kind == nullptr) {
        state.InsertObjType = std::int16_t{0};
        state.CurObj = EditorNumber(state.LastNewObj);
        morvi::Ui().MsgBox("Error: User ObjID", morvi::MsgButtons::Ok, "");
        return;
    }
    // The factory makes the item at X 0 and z 0 with parent 0 and returns its key, under which the
    // kind's hardware lines are added; only the item gets a node here.
    const std::string key = kind->factory(0, kind->Y, 0, kind->l, kind->w, kind->h, 0);
    state.LastNewObj = key;
    // The last new item is now a fresh one, so no picked item is waiting to go back.
    pickedGroup_.clear();
    pickedItem_ = 0;
    if (kind->fyrami > 0) {
        AddFyrami(kind->fyrami, key);
        AddFyramiScrews(kind->fyrami, 12, key);
    }
    if (kind->tubeSockets > 0)
        AddTubeSockets(kind->tubeSockets, key);
    if (kind->supports > 0)
        AddShelfSupports(kind->supports, key);

    const std::int32_t number = KeyNumberOf(key);
    BRMOBJ& part = DesignObjects().Item(number);
    part.LPNODEDATA = BuildNode(part, number);
    state.CurObj = number;
    BuildSelectionLists(number);

    double x = 0;
    double z = 0;
    // The item starts in area 1 at the first area's X and Y (0 and 0 without areas); the scene is
    // cleared and redrawn here only when that placement is refused.
    if (DesignAreas().Count() > 0) {
        x = DesignAreas().Item(1).X;
        z = DesignAreas().Item(1).Y;
    }
    part.AreaKey = 1;
    if (MoveCurObjectTo(x, 0, z) == 0) {
        morvi::Host3D& host = morvi::CurrentHost3D();
        host.ClearScene(0);
        host.ClearScene2Pick(0);
        RedrawAllObjects(kDrawBoth, false);
        host.ShowBuffer();
        host.OGL_MakeCurrent(morvi::kViewScene);
        host.OGL_DepthMask(0);
        host.OGL_Flush();
        host.OGL_MakeCurrent(morvi::kViewScene);
        host.OGL_DepthMask(-1);
        host.OGL_Flush();
    }
    view_.FocusView();
}

void BrimoEditor::DelLastNewObject() {
    EditorStatus& state = EditorState();
    const std::int32_t last = EditorNumber(state.LastNewObj);
    if (last != 0)
        RemoveWithChildren(last, true);
    // A picked item is restored only while it was still the last part, so its removal leaves the
    // count one below its position: a picked item at 18 with children at 19 and 20 leaves 17 parts
    // and comes back as 18 to 20.
    if (last != 0 && last == pickedItem_ && last == DesignObjects().Count() + 1)
        AddGroupAtEnd(pickedGroup_); // a picked item goes back to where it stood
    pickedGroup_.clear();
    pickedItem_ = 0;
    state.LastNewObj = std::int16_t{0};
    state.CurObj = 0;
    state.InsertPending = std::int16_t{0};
    morvi::CurrentHost3D().ShowBuffer();
}

// Keeps the last new item and removes only its children, without renumbering.
void BrimoEditor::DelLastNewObjectChilds() {
    const std::int32_t last = EditorNumber(EditorState().LastNewObj);
    if (last != 0)
        RemoveWithChildren(last, false);
}

// Draws each group member without the highlight flag that Highlight uses, skipping positions past
// the end and members without a node; with no selection it only shows the buffer.
void BrimoEditor::DrawLastNewObject() {
    if (EditorState().CurObj > 0) {
        const SelectionGroup& group = GroupList();
        for (std::int32_t slot = 1; slot <= group.Count(); ++slot) {
            const std::int32_t member = group.Slot(slot);
            if (member <= DesignObjects().Count() && DesignObjects().Item(member).LPNODEDATA > 0)
                DrawObj(member, kDrawBoth, false);
        }
    }
    morvi::CurrentHost3D().ShowBuffer();
}

// DelChildsOnly is not read. Nothing is deleted while InsertPending is 1, without a valid CurObj,
// or for a part whose ObjType is below 100. The part and its children are found by key number,
// which equals position, scanning from the end.
void BrimoEditor::DeleteUserItem(std::int16_t /*DelChildsOnly*/, std::int16_t redrawfl) {
    EditorStatus& state = EditorState();
    const std::int32_t k = state.CurObj;
    BRMOBJECTS& objects = DesignObjects();
    if (EditorNumber(state.InsertPending) == 1 || k < 1 || k > objects.Count() ||
        objects.Item(k).ObjType < 100)
        return;
    controls_.Pointer = ViewPointer::Hourglass;
    pickedGroup_.clear(); // keys change: no picked item can go back
    pickedItem_ = 0;
    for (std::int32_t i = objects.Count(); i >= 1; --i) {
        BRMOBJ& part = objects.Item(i);
        if (KeyNumberOf(part.Key) == k || PartPosition(part.ParentId) == k) {
            DestroyNode(part);
            objects.Remove(i);
        }
    }
    RenumberByPosition();
    // With redrawfl 0, CurObj and the hourglass pointer stay as they are and nothing is redrawn.
    if (redrawfl != 0) {
        state.CurObj = 0;
        RedoDrawObjects();
        controls_.Pointer = ViewPointer::Default;
    }
}

} // namespace wardrobe
