#include "wardrobe/plugin/PlaceObjectNode.h"

#include <cmath>

#include "platform/scene/Host3D.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/HostCall.h"
#include "wardrobe/model/ObjNodes.h"
#include "wardrobe/model/ObjTypeCodes.h"

namespace wardrobe {

namespace {

constexpr double kPi = 3.14; // the angle's pi, as the host model's doors have always turned

// What the placement reads of a part, its door and the design.
struct Placement {
    std::int32_t node = 0;
    const BRMOBJ* part = nullptr; // P
    const BRMOBJ* door = nullptr; // D: the part's door leaf, or the part itself

    double X() const { return part->Position.X; }
    double XD() const { return door->Position.X; }
    double lD() const { return door->RealDim.l; }
    double lDD() const { return door->DrawDim.l; }
    double lP() const { return part->RealDim.l; }
    std::int16_t vD() const { return door->MovRotCurVal; }
    std::int16_t vP() const { return part->MovRotCurVal; }
    // s: 0.2 mm per step of the part's own opening value.
    double s() const { return static_cast<std::int16_t>(20 * vP()) / 100.0; }
    // c: the fold compensation of a folding or accordion leaf.
    double c(int k) const { return k * (lP() - lP() * std::cos(OpeningAngle(vD()))); }
};

double ClosingAngle(std::int16_t v) {
    return static_cast<std::int16_t>(-85 * v) / 100.0 * kPi / 180.0;
}

void Move(std::int32_t node, double dx, double dy, double dz) {
    MovePoints(node, dx, dy, dz);
}

void Turn(std::int32_t node, double angle) {
    morvi::Host3D& host = morvi::CurrentHost3D();
    host.T3dMovePointsTo(node, 0, 0, 0, std::sin(angle), std::cos(angle));
    host.T3dRotateNormals(node, std::sin(angle), std::cos(angle));
}

// A turn about the far edge of the door leaf (x = lDD of the node's own frame).
void HingeRightTurn(const Placement& p, double angle) {
    Move(p.node, -p.lDD(), 0, 0);
    Turn(p.node, angle);
    Move(p.node, p.lDD(), 0, 0);
}

// A turn about the door's own X (the hinge of a left-hinged leaf).
void HingeLeftTurn(const Placement& p, double angle) {
    Move(p.node, p.X() - p.XD(), 0, 0);
    Turn(p.node, angle);
    Move(p.node, p.XD() - p.X(), 0, 0);
}

void Place(const Placement& p, double x) {
    Move(p.node, x, p.part->Position.Y, p.part->Position.z);
}

void PlaceHinged(const Placement& p) {
    if (p.door->LRSet == 1) {
        HingeLeftTurn(p, OpeningAngle(p.vD()));
        Place(p, p.X() + p.s());
    } else {
        HingeRightTurn(p, ClosingAngle(p.vD()));
        Place(p, p.X() - p.s());
    }
}

void PlaceTwoLeafSliding(const Placement& p) {
    const double slide = p.vD() * p.lD() / 100;
    Place(p, p.door->LRSet == 1 ? p.X() - slide : p.X() + slide);
}

// The middle leaf of three goes out to one side, comes back and goes out to the other; its
// second and third stretches follow the part's own opening value.
void PlaceThreeLeafSliding(const Placement& p) {
    const std::int16_t vD = p.vD();
    switch (p.door->LRSet) {
    case 1:
        Place(p, p.X() + vD * p.lD() / 100);
        return;
    case 2:
        if (vD <= 33) {
            const auto w = static_cast<std::int16_t>(3 * vD);
            Place(p, p.X() - w * p.lD() / 100);
        } else if (vD <= 66) {
            const auto w = static_cast<std::int16_t>(199 - 3 * p.vP());
            Place(p, p.X() - w * p.lD() / 100);
        } else if (vD <= 100) {
            const auto w = static_cast<std::int16_t>(3 * p.vP() - 198);
            Place(p, p.X() + w * p.lD() / 100);
        }
        return;
    default:
        Place(p, p.X() - vD * p.lD() / 100);
    }
}

// A knob of a folding door takes its side from the part it hangs on, one step further up when
// that part hangs on another.
void PlaceFoldingKnob(const Placement& p, const BRMOBJECTS& parts) {
    const BRMOBJ* holder = &parts.Item(PartPosition(p.part->ParentId));
    if (PartPosition(holder->ParentId) != 0)
        holder = &parts.Item(PartPosition(holder->ParentId));
    if (holder->LRSet == 3) {
        HingeRightTurn(p, ClosingAngle(p.vD()));
        Place(p, p.X() - p.s());
    } else if (holder->LRSet == 1) {
        HingeLeftTurn(p, OpeningAngle(p.vD()));
        Place(p, p.X() + p.s());
    }
}

void PlaceFolding(const Placement& p, const BRMOBJECTS& parts) {
    if (p.part->ObjType == ObjTypeCodes::Knob) {
        PlaceFoldingKnob(p, parts);
        return;
    }
    switch (p.part->LRSet) {
    case 1:
        Turn(p.node, OpeningAngle(p.vD()));
        Place(p, p.X() + p.s());
        return;
    case 2:
        HingeRightTurn(p, ClosingAngle(p.vD()));
        Place(p, p.X() - p.c(2) + p.s());
        return;
    case 3:
        Turn(p.node, OpeningAngle(p.vD()));
        Place(p, p.X() + p.c(2) - p.s());
        return;
    case 4:
        HingeRightTurn(p, ClosingAngle(p.vD()));
        Place(p, p.X() - p.s());
        return;
    default:
        return;
    }
}

void PlaceAccordion(const Placement& p) {
    switch (p.part->LRSet) {
    case 1:
        Turn(p.node, OpeningAngle(p.vD()));
        Place(p, p.X());
        return;
    case 2:
        HingeRightTurn(p, ClosingAngle(p.vD()));
        Place(p, p.X() - p.c(2));
        return;
    case 3:
        Turn(p.node, OpeningAngle(p.vD()));
        Place(p, p.X() - p.c(2));
        return;
    case 4:
        HingeRightTurn(p, ClosingAngle(p.vD()));
        Place(p, p.X() - p.c(4));
        return;
    default:
        return;
    }
}

void PlaceDoorPart(const Placement& p, const BRMOBJECTS& parts) {
    const double type = p.door->doortype.Number();
    if (type == 1 || type == 2)
        PlaceHinged(p);
    else if (type == 3)
        PlaceTwoLeafSliding(p);
    else if (type == 4)
        PlaceThreeLeafSliding(p);
    else if (type == 5)
        PlaceFolding(p, parts);
    else if (type == 6)
        PlaceAccordion(p);
    else
        Place(p, p.X());
}

// The wardrobe's X runs from -25 to 10 x SectionsTotal; the host's from 0 to the object's DimX.
void ToHostCoordinates(std::int32_t node) {
    morvi::Host3D& host = morvi::CurrentHost3D();
    host.T3dMultPointsTo(node, -1, 1, 1);
    host.T3dMultNormals(node, -1, 1, 1);
    Move(node, HostLong(10 * DesignParams().SectionsTotal.Number()), 0, 0);
    host.T3dReversePoints(node);
}

} // namespace

double OpeningAngle(std::int16_t v) {
    return static_cast<std::int16_t>(85 * v) / 100.0 * kPi / 180.0;
}

void PlaceObjectNode(std::int32_t position, std::int32_t node) {
    const BRMOBJECTS& parts = DesignObjects();
    Placement p;
    p.node = node;
    p.part = &parts.Item(position);
    const std::int32_t doorPosition = PartPosition(p.part->ParentId);
    p.door = doorPosition == 0 ? p.part : &parts.Item(doorPosition);
    if (p.door->ObjType != ObjTypeCodes::Door)
        Place(p, p.X());
    else
        PlaceDoorPart(p, parts);
    ToHostCoordinates(node);
}

} // namespace wardrobe
