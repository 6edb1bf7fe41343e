// The placement engine of the editor: where an inner item may stand and how long it is.
#include <cmath>

#include "platform/numbers/NumberText.h"
#include "platform/scene/Host3D.h"
#include "platform/scene/Scene.h"
#include "wardrobe/editor/BrimoEditor.h"
#include "wardrobe/editor/PlacementRules.h"
#include "wardrobe/model/Create3DObjNode.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/DrawObj.h"
#include "wardrobe/model/GeneratedParts.h"
#include "wardrobe/model/NewObjKey.h"
#include "wardrobe/model/ObjNodes.h"
#include "wardrobe/model/ObjTypeCodes.h"

namespace wardrobe {

using morvi::DoubleText;
namespace T = ObjTypeCodes;

namespace {

// Kinds fitted into the free span between other items.
bool FitsFreeSpan(std::int16_t type) {
    // These kinds are sized to the free span left between other items instead of taking the whole
    // area width.
    return type == T::Tube || type == T::Filler54 || type == T::ExtraShelf ||
           type == T::DrawerUnitTop || type == T::WireBaskets || type == T::Filler110;
}

// Kinds that stand 7 mm below the grid line.
bool Lowered(std::int16_t type) {
    return type == T::Filler54 || type == T::DrawerUnitTop || type == T::Filler110;
}

// Kinds whose length, node and fittings are set again on every placement.
bool AlwaysResized(std::int16_t type) {
    // AlterLastNewObj rebuilds these kinds even when their length has not changed.
    return type == T::Tube || type == T::Shelf || type == T::Filler54 || type == T::ExtraShelf ||
           type == T::WireBaskets || type == T::Filler110;
}

const AREA_DATA* AreaAt(std::int32_t areaid) {
    const AREAS& areas = DesignAreas();
    // Area positions are 1-based; any id outside 1 to Count gives nullptr.
    return areaid >= 1 && areaid <= areas.Count() ? &areas.Item(areaid) : nullptr;
}

// Whether p stands in the way of the part being placed at height z (height h) in the area.
bool IsObstacle(const BRMOBJ& p, std::int32_t cur, const AREA_DATA& area, double z, double h) {
    // Carcass parts (type 99 or less), the part being placed itself, and parts whose parent's
    // position is the placed part never block it.
    if (p.ObjType <= 99 || KeyNumberOf(p.Key) == cur || PartPosition(p.ParentId) == cur)
        return false;
    const pos& at = p.Position;
    // Only parts lying wholly inside the area's width and at or above its bottom are considered.
    if (at.X < area.X || at.z < area.Y || at.X + p.RealDim.l > area.X + area.l)
        return false;
    const double top = at.z + p.RealDim.h;
    // For a part at z 100 with h 200 (top 300), placing at z 150 is blocked because 150 lies
    // inside it. Placing at z 50 with h 100 is also blocked, because the top end at 150 falls
    // inside the part.
    return (at.z <= z && z <= top) || (z < at.z && z + h > at.z && z + h <= top);
}

// The length AlterLastNewObj gives the part; a kind that needs its area keeps its length when
// the area is missing.
float NewLength(const BRMOBJ& part, std::int16_t areaid) {
    const float l = part.RealDim.l;
    if (part.Autosize == 0)
        return part.MinL != 0 ? static_cast<float>(part.MinL) : l;
    switch (part.ObjType) {
    case T::Filler54:
    case T::ExtraShelf:
    case T::Filler110:
        // For example, a length of 900 with MaxL 800 becomes 800; shorter lengths stay.
        return l > static_cast<float>(part.MaxL) ? static_cast<float>(part.MaxL) : l;
    case T::Tube:
    case T::WireBaskets:
        // A length below MinL is raised to MinL.
        return l < static_cast<float>(part.MinL) ? static_cast<float>(part.MinL) : l;
    default:
        break;
    }
    const AREA_DATA* area = AreaAt(areaid);
    if (area == nullptr)
        return l;
    const bool lessOne =
        part.ObjType == T::Shelf || part.ObjType == T::Lift || part.ObjType == T::DrawerUnitTop;
    // With an area 800 long, a shelf, lift or drawer-unit top gets 799 and other kinds get 800.
    return lessOne ? area->l - 1 : area->l;
}

// A shelf's connector screws by the place of its area among the areas.
void AddShelfScrews(std::int16_t areaid, const Variant& shelf) {
    const std::int32_t count = DesignAreas().Count();
    // The only area, the first, the last and a middle area each call AddFyramiScrews differently;
    // the first and last areas use the same two calls in mirrored order.
    if (areaid == 1 && count == 1) {
        AddFyramiScrews(2, 15, shelf);
        AddFyramiScrews(2, 15, shelf);
    } else if (areaid == 1) {
        AddFyramiScrews(2, 15, shelf);
        AddFyramiScrews(2, 12, shelf);
    } else if (areaid == count) {
        AddFyramiScrews(2, 12, shelf);
        AddFyramiScrews(2, 15, shelf);
    } else {
        AddFyramiScrews(4, 12, shelf);
    }
}

} // namespace

// The first group list is drawn with the depth mask at 0, and the mask is set back to -1
// afterwards, so the mask is restored even though the highlight draws without it.
void BrimoEditor::DrawHighlight() {
    morvi::Host3D& host = morvi::CurrentHost3D();
    host.OGL_MakeCurrent(morvi::kViewScene);
    host.OGL_DepthMask(0);
    host.OGL_LoadIdentity();
    DrawObj(kFirstGroupList, kDrawBoth, true);
    host.OGL_Flush();
    host.OGL_MakeCurrent(morvi::kViewScene);
    host.OGL_DepthMask(-1);
    host.OGL_Flush();
}

// Returns -1 when the current part is placed and 0 when placement is refused or CurObj names no
// part; on refusal Refuse restores the part. The y argument is ignored.
std::int16_t BrimoEditor::MoveCurObjectTo(double x, double /*y*/, double z) {
    const std::int32_t cur = EditorState().CurObj;
    if (cur < 1 || cur > DesignObjects().Count())
        return 0;
    BRMOBJ& part = DesignObjects().Item(cur);
    const double h = part.RealDim.h;
    // This full copy is taken before any change, so Refuse can put dimensions, position and area
    // back.
    const BRMOBJ clone = part;
    const bool savedAccepted = placementAccepted_;
    // The flag stays false while the attempt runs; Refuse restores the saved value, and only an
    // accepted placement sets it true.
    placementAccepted_ = false;

    std::int16_t areaid = 0;
    // The pointer must lie in an area, probed with a box 10 wide and h + 50 tall.
    if (!FindAreaContaining(x, z, 10, h + 50, areaid))
        return Refuse(part, clone, savedAccepted);
    controls_.Pointer = ViewPointer::Arrow;
    morvi::CurrentHost3D().ShowBuffer();
    const AREA_DATA area = DesignAreas().Item(areaid);
    const bool autosize = part.Autosize != 0;
    const std::int16_t type = part.ObjType;

    // Autosized kinds that do not fit a free span snap to the area's left edge and the grid line,
    // and take the whole area length.
    if (autosize && !FitsFreeSpan(type)) {
        x = area.X;
        z = Snap(z);
        part.RealDim.l = area.l;
    }
    if (autosize && Lowered(type)) {
        // For example, z 100 snaps to 96 and stands at 89.
        z = Snap(z) - 7;
        part.RealDim.l = area.l;
    }
    // The label shows the coordinates before the free-span search moves them.
    controls_.Label2 = "(" + DoubleText(x) + ",  " + DoubleText(z) + ")";
    if (autosize && FitsFreeSpan(type)) {
        float start = area.X;
        float len = area.l;
        bool found = false;
        // Every obstacle may narrow the span in turn; found is set when any of them clips it.
        for (const BRMOBJ& p : DesignObjects()) {
            if (IsObstacle(p, cur, area, z, h) &&
                ClipFreeSpan(start, len, p.Position.X, p.RealDim.l, static_cast<float>(x)) ==
                    kSpanClipped)
                found = true;
        }
        if (found && len <= 2) // no room left between the obstacles
            return Refuse(part, clone, savedAccepted);
        if (found) {
            // The part is inset by 1 at each end of the span: span start 100, length 300 gives x
            // 101 and length 298. This inset is why a length of 2 or less is refused.
            x = start + 1;
            part.RealDim.l = len - 2;
        } else {
            z = Snap(z);
            x = area.X;
            part.RealDim.l = area.l;
        }
    }
    // NewLength may change the length again here, for example by capping it at MaxL, so l is read
    // only after this call.
    AlterLastNewObj(areaid);

    const float l = part.RealDim.l;
    if (autosize) {
        part.Position.X = static_cast<float>(x);
        part.Position.z =
            static_cast<float>(Lowered(type) ? 32 * std::floor((z + 7) / 32 + 0.5) - 7 : Snap(z));
    } else {
        // Fixed-length parts go to the left edge, the centre or the right edge by the third of the
        // area the pointer is in. For example, area X 0 and l 900 with a part 300 long at x 500
        // gives ratio 0.56, so X is 300.
        const double free = area.l - l;
        const double ratio = (x - area.X) / area.l;
        double X = area.X + free;
        if (ratio < 0.33)
            X = area.X;
        else if (ratio <= 0.66)
            X = area.X + free / 2;
        part.Position.X = static_cast<float>(X);
        part.Position.z = static_cast<float>(Snap(z) - 7);
    }
    part.AreaKey = areaid;

    std::int16_t within = 0;
    // The placed rectangle must fit inside an area and meet no other inner part. Touching counts
    // as meeting, so a part flush against another is refused.
    const bool accepted = FindAreaContaining(part.Position.X, part.Position.z, l, h, within) &&
                          FindOverlappingItem(part.Position.X, part.Position.z, l, h, cur) == 0;
    if (!accepted)
        return Refuse(part, clone, savedAccepted);
    DrawHighlight();
    placementAccepted_ = true;
    return -1;
}

// Restores the part from the clone and the acceptance flag to its saved value. It then rebuilds
// the part's node for the restored area and redraws, and always returns 0.
std::int16_t BrimoEditor::Refuse(BRMOBJ& part, const BRMOBJ& clone, bool savedAccepted) {
    placementAccepted_ = savedAccepted;
    part.DrawDim = clone.DrawDim;
    part.GenDim = clone.GenDim;
    part.Position = clone.Position;
    // The last accepted length stays, also for the kinds sized to their free span.
    part.RealDim = clone.RealDim;
    part.AreaKey = clone.AreaKey;
    AlterLastNewObj(part.AreaKey);
    DrawHighlight();
    return 0;
}

// Sets the length of the part at CurObj from NewLength, and makes the generated length 26 more;
// for example, 799 gives 825.
void BrimoEditor::AlterLastNewObj(std::int16_t areaid) {
    const std::int32_t cur = EditorState().CurObj;
    if (cur < 1 || cur > DesignObjects().Count())
        return;
    BRMOBJ& part = DesignObjects().Item(cur);
    const float n = NewLength(part, areaid);
    // When the length has not changed, the rebuild is skipped, except for the AlwaysResized kinds.
    if (n == part.RealDim.l && !AlwaysResized(part.ObjType))
        return;
    part.RealDim.l = n;
    part.GenDim.l = n + 26;
    if (part.ObjType == T::Shelf) {
        // A shelf's fittings are removed and added again, so the screw calls match its current
        // area.
        const Variant shelf = KeyText(EditorNumber(EditorState().LastNewObj));
        DelLastNewObjectChilds();
        AddFyrami(4, shelf);
        AddShelfScrews(areaid, shelf);
    }
    morvi::Host3D& host = morvi::CurrentHost3D();
    // Any old node is destroyed before the new one is created; 0 means the part has no node.
    if (part.LPNODEDATA > 0) {
        host.Destroy3D(part.LPNODEDATA);
        part.LPNODEDATA = 0;
    }
    part.LPNODEDATA =
        Create3DObjNode(KeyNumberOf(part.Key), Variant(part.D3d), part.Position.X, part.Position.Y,
                        part.Position.z, part.RealDim.l, part.RealDim.w, part.RealDim.h, 0, -1);
    // The selection lists are rebuilt, because the part's node has just been replaced.
    BuildSelectionLists(cur);
}

} // namespace wardrobe
