/*
 * Links design parts to host 3D nodes. NodeCodeOf picks a code per object type. CreateAllObjNodes
 * builds a node for each part that has one and stores the handle in LPNODEDATA. DestroyAllObjNodes
 * releases those nodes, and RedrawAllObjects draws the parts that have them. CollectObjGroup and
 * IsInObjGroup keep the selection group, which is a root part plus the parts whose ParentId names
 * it.
 */
#include "wardrobe/model/ObjNodes.h"

#include <cmath>
#include <vector>

#include "platform/numbers/NumberText.h"
#include "platform/scene/Host3D.h"
#include "wardrobe/model/Create3DObjNode.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/DrawObj.h"
#include "wardrobe/model/ObjTypeCodes.h"

namespace wardrobe {

using morvi::ReadNumber;
using morvi::ToLong;
namespace {

// Parts of these types are skipped by redraw while ShowDoorsFL is off.
bool IsDoorPart(std::int16_t objType) {
    return objType == ObjTypeCodes::Door || objType == ObjTypeCodes::Knob ||
           objType == ObjTypeCodes::AluHandle;
}

// A node this call built, with what its part held before.
struct BuiltNode {
    std::int32_t position;
    std::int32_t node;
    std::int32_t before;
};

// Destroys the nodes in build order and puts back each part's LPNODEDATA from before the build.
void Unbuild(const std::vector<BuiltNode>& built) {
    for (const BuiltNode& b : built) {
        morvi::CurrentHost3D().Destroy3D(b.node);
        DesignObjects().Item(b.position).LPNODEDATA = b.before;
    }
}

} // namespace

std::optional<Variant> NodeCodeOf(std::int16_t objType) {
    using namespace ObjTypeCodes;
    switch (objType) {
    case EndUpright:
    case MiddleUpright:
        return Variant(1250);
    case BottomPanel:
        return Variant(1252);
    case BackPanel:
        return Variant(1253);
    case Door:
        // The door's code comes from DoorNodeCode rather than a fixed number.
        return DoorNodeCode();
    case SlidingLath:
    case Filler54:
    case Filler110:
        return Variant(1254);
    case Knob:
        return Variant(958);
    case AluHandle:
        return Variant(1256);
    case BaseStrip:
    case BaseCrossStrip:
        return Variant(1257);
    case SlidingBaseProfile:
    case AccordionBaseProfile:
    case FoldingBaseProfile:
        return Variant(1258);
    case SlidingTopProfile:
    case AccordionTopProfile:
    case FoldingTopProfile:
        return Variant(1259);
    case Tube:
        return Variant(167);
    case Shelf:
    case ExtraShelf:
    case DrawerUnitTop:
        return Variant(1260);
    case Lift:
        return Variant(454);
    case DrawerUnit3S45:
    case DrawerUnit3S70:
    case DrawerUnit3S80:
        return Variant(521);
    case DrawerUnit4S45:
    case DrawerUnit4S70:
    case DrawerUnit4S80:
        return Variant(477);
    case ShelfUnit40:
        return Variant(1299);
    case WireBasket45:
    case WireBasket70:
    case WireBasket80:
    case WireBasket90:
    case WireBasket100:
        return Variant(1272);
    // Types without a case, such as TubeSockets and ShelfSupports, get no node.
    default:
        return std::nullopt;
    }
}

std::int32_t KeyNumberOf(std::string_view key) {
    // Key text is read as a number and floored, so "12" gives 12. A result that does not fit 32
    // bits gives 0.
    return ToLong(std::floor(ReadNumber(key))).value_or(0);
}

std::int32_t PartPosition(const Variant& parentId) {
    // ParentId as a position. A value without a 32-bit form gives 0, which the grouping code
    // treats as no parent.
    return ToLong(parentId.Number()).value_or(0);
}

void CreateAllObjNodes(std::int32_t makeList, const NodeBuildProgress& progress) {
    BRMOBJECTS& objects = DesignObjects();
    const std::int32_t count = objects.Count();
    std::vector<BuiltNode> built;
    try {
        for (std::int32_t i = 1; i <= count; ++i) {
            // Progress is reported only when a callback is given and ProgressFlag is -1.
            if (progress && EditorState().ProgressFlag == -1)
                progress(i, count);
            BRMOBJ& part = objects.Item(i);
            std::optional<Variant> code = NodeCodeOf(part.ObjType);
            if (!code)
                continue;
            std::int32_t node = Create3DObjNode(KeyNumberOf(part.Key), *code, part.Position.X,
                                                part.Position.Y, part.Position.z, part.RealDim.l,
                                                part.RealDim.w, part.RealDim.h, 0, makeList);
            // The old handle is recorded before it is overwritten, so that Unbuild can restore it.
            built.push_back({i, node, part.LPNODEDATA});
            part.LPNODEDATA = node;
        }
    } catch (...) {
        Unbuild(built); // a build that stops half way hands nothing on
        throw;
    }
}

void DestroyAllObjNodes() {
    BRMOBJECTS& objects = DesignObjects();
    for (std::int32_t i = 1; i <= objects.Count(); ++i) {
        BRMOBJ& part = objects.Item(i);
        // Only positive handles are destroyed, and each is reset to 0 so a second call does
        // nothing.
        if (part.LPNODEDATA > 0) {
            morvi::CurrentHost3D().Destroy3D(part.LPNODEDATA);
            part.LPNODEDATA = 0;
        }
    }
}

void RedrawAllObjects(std::int32_t mode, bool includeGroup) {
    const BRMOBJECTS& objects = DesignObjects();
    const bool doorsShown = EditorState().ShowDoorsFL;
    for (std::int32_t i = 1; i <= objects.Count(); ++i) {
        const BRMOBJ& part = objects.Item(i);
        if (part.LPNODEDATA <= 0)
            continue;
        // The key number is used as the part's position, both for the group test and for DrawObj.
        std::int32_t key = KeyNumberOf(part.Key);
        if (!includeGroup && IsInObjGroup(key))
            continue;
        if (!doorsShown && IsDoorPart(part.ObjType))
            continue;
        DrawObj(key, mode, false);
    }
}

void CollectObjGroup(std::int32_t position) {
    const BRMOBJECTS& objects = DesignObjects();
    std::int32_t parent = PartPosition(objects.Item(position).ParentId);
    // A child selects its parent's family. A part with no parent becomes its own root.
    std::int32_t root = parent != 0 ? parent : position;
    EditorState().CurObj = root;
    SelectionGroup& group = GroupList();
    group.Clear();
    group.Add(root);
    for (std::int32_t p = 1; p <= objects.Count(); ++p) {
        // Only direct children of the root join the group. Grandchildren are not collected.
        if (PartPosition(objects.Item(p).ParentId) == root)
            group.Add(p);
    }
}

bool IsInObjGroup(std::int32_t position) {
    const SelectionGroup& group = GroupList();
    for (std::int32_t slot = 1; slot <= group.Count(); ++slot) {
        // Linear scan over the group's slots, counted from 1.
        if (group.Slot(slot) == position)
            return true;
    }
    return false;
}

} // namespace wardrobe
