/*
 * Reads the part at a key and its door from the current design into the rule's values. Then it
 * plays the rule's steps on the current 3D host as moves and turns about the z axis.
 */
#include "wardrobe/model/ApplyObjPlacement.h"

#include "platform/scene/Host3D.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/ObjNodes.h"

namespace wardrobe {

PlacementValues PlacementValuesOf(std::int32_t key) {
    const BRMOBJECTS& objects = DesignObjects();
    const BRMOBJ& part = objects.Item(key);
    // A ParentId that names position 0 makes the part its own door; any other position reads the
    // door from that part.
    const BRMOBJ& door =
        PartPosition(part.ParentId) == 0 ? part : objects.Item(PartPosition(part.ParentId));
    PlacementValues values;
    values.pX = part.Position.X;
    values.pY = part.Position.Y;
    values.pz = part.Position.z;
    values.l = part.RealDim.l;
    values.objType = part.ObjType;
    values.vp = part.MovRotCurVal;
    values.lrSet = part.LRSet;
    values.doorObjType = door.ObjType;
    values.dX = door.Position.X;
    values.L = door.RealDim.l;
    values.DL = door.DrawDim.l;
    values.doorType = door.doortype.Number();
    values.v = door.MovRotCurVal;
    values.doorLrSet = door.LRSet;
    return values;
}

void ApplyObjPlacement(std::int32_t key) {
    morvi::Host3D& host = morvi::CurrentHost3D();
    // The steps run in the order given, because moves and turns on a matrix do not commute.
    for (const PlacementStep& step : PlacementSteps(PlacementValuesOf(key))) {
        if (step.kind == PlacementStep::Kind::Rotate)
            host.OGL_Rotatef(step.x, 0, 0, 1);
        else
            host.OGL_Translatef(step.x, step.y, step.z);
    }
}

} // namespace wardrobe
