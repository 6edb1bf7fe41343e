/*
 * Turns a part's values and its door's values into translate and rotate steps. Parts that hang on
 * no door leaf get one translate. For a door, the door type picks the branch: hinged, sliding,
 * three-leaf, folding or accordion. Each branch reads the clamped opening and the Motion derived
 * from it.
 */
#include "wardrobe/model/DoorMotionRules.h"

#include <algorithm>
#include <cmath>

#include "wardrobe/model/ObjTypeCodes.h"

namespace wardrobe {
namespace {

// The cosine in MotionOf uses this 3.14, so K2 and K4 at a given opening depend on it.
constexpr double kPi = 3.14; // the rule's own pi

using Steps = std::vector<PlacementStep>;
using PS = PlacementStep;

std::int16_t Opening(std::int16_t value) {
    return std::clamp<std::int16_t>(value, 0, 100);
}

// The derived values of the door's opening and the part's length.
struct Motion {
    double S = 0;  // sideways shift of a hinged or folding leaf
    double A = 0;  // turning angle in degrees
    double K2 = 0; // x compensation of a folding leaf
    double K4 = 0;
};

Motion MotionOf(const PlacementValues& p, std::int16_t v) {
    Motion m;
    // With v at most 100 the int16 casts never truncate, so S is 0.2 v and A is 0.85 v; v = 50
    // gives S = 10 and A = 42.5 degrees.
    m.S = std::int16_t(20 * v) / 100.0;
    m.A = std::int16_t(85 * v) / 100.0;
    double c = std::cos(m.A * kPi / 180);
    // For a part 500 long at v = 100 (A = 85), cos is about 0.088, so K2 is about 912 and K4 about
    // 1824.
    m.K2 = 2 * (p.l - p.l * c);
    m.K4 = 4 * (p.l - p.l * c);
    return m;
}

// Turns about the door's own origin: every part of the door turns with the leaf.
Steps TurnAboutDoor(const PlacementValues& p, double x, double A) {
    // Moves to the part's place, shifts by the part's offset from the door's X, turns, and shifts
    // back, so every part of the door pivots about the door's origin.
    return {PS::T(float(x), p.pY, p.pz), PS::T(p.pX - p.dX, 0, 0), PS::R(float(-A)),
            PS::T(p.dX - p.pX, 0, 0)};
}

// Turns about the far edge of the part's own node.
Steps TurnAboutFarEdge(const PlacementValues& p, double x, double A) {
    return {PS::T(float(x), p.pY, p.pz), PS::T(-p.DL, 0, 0), PS::R(float(A)), PS::T(p.DL, 0, 0)};
}

Steps Hinged(const PlacementValues& p, const Motion& m) {
    if (p.doorLrSet == 1)
        return TurnAboutDoor(p, -double(p.pX) - m.S, m.A);
    return TurnAboutFarEdge(p, -double(p.pX) + m.S, m.A);
}

Steps Sliding(const PlacementValues& p, std::int16_t v) {
    // The leaf slides v percent of the door's length; v = 50 on a door 1200 long slides 600, with
    // the sign set by the door's LRSet.
    float slide = float(v) * p.L / 100;
    return {PS::T(p.doorLrSet == 1 ? -p.pX + slide : -p.pX - slide, p.pY, p.pz)};
}

Steps ThreeLeaf(const PlacementValues& p, std::int16_t v, std::int16_t vp) {
    auto slid = [&](std::int16_t factor) { return float(factor) * p.L / 100; };
    float x = -p.pX + slid(vp);
    if (p.doorLrSet == 1) {
        x = -p.pX - slid(vp);
    } else if (p.doorLrSet == 2) {
        // With door LRSet 2, v up to 33 slides 3v percent. Above that, the part's own vp is read;
        // vp = 50 gives 199 - 150 = 49 percent.
        if (v <= 33)
            x = -p.pX + slid(std::int16_t(3 * v));
        else if (v <= 66)
            x = -p.pX + slid(std::int16_t(199 - 3 * vp));
        else
            x = -p.pX - slid(std::int16_t(3 * vp - 198));
    }
    return {PS::T(x, p.pY, p.pz)};
}

// An lr outside 1 to 4 returns no steps at all, not even the translate to the part's place.
Steps Folding(const PlacementValues& p, const Motion& m, int lr) {
    double x = -double(p.pX);
    switch (lr) {
    case 1:
        return TurnAboutDoor(p, x - m.S, m.A);
    case 2:
        return TurnAboutFarEdge(p, x - m.S + m.K2, m.A);
    case 3:
        return {PS::T(float(x + m.S - m.K2), p.pY, p.pz), PS::R(float(-m.A))};
    case 4:
        return TurnAboutFarEdge(p, x + m.S, m.A);
    default:
        return {};
    }
}

// A folding door's knob follows the door's LRSet, not its own: 1 uses scheme 1, 3 or 4 uses scheme
// 4, and any other value places it nowhere.
Steps FoldingHandle(const PlacementValues& p, const Motion& m) {
    if (p.doorLrSet == 1)
        return Folding(p, m, 1);
    if (p.doorLrSet == 3 || p.doorLrSet == 4)
        return Folding(p, m, 4);
    return {};
}

// Chosen by the part's own LRSet; the fourth panel compensates by K4, twice the K2 of panels 2 and
// 3.
Steps Accordion(const PlacementValues& p, const Motion& m) {
    double x = -double(p.pX);
    switch (p.lrSet) {
    case 1:
        return {PS::T(-p.pX, p.pY, p.pz), PS::R(float(-m.A))};
    case 2:
        return TurnAboutFarEdge(p, x + m.K2, m.A);
    case 3:
        return {PS::T(float(x + m.K2), p.pY, p.pz), PS::R(float(-m.A))};
    case 4:
        return TurnAboutFarEdge(p, x + m.K4, m.A);
    default:
        return {};
    }
}

} // namespace

std::vector<PlacementStep> PlacementSteps(const PlacementValues& p) {
    // Returned for non-door parts and for door types outside 1 to 6.
    Steps still{PS::T(-p.pX, p.pY, p.pz)};
    if (p.doorObjType != ObjTypeCodes::Door)
        return still;
    std::int16_t v = Opening(p.v);
    std::int16_t vp = Opening(p.vp);
    Motion m = MotionOf(p, v);
    // doortype is compared as a double, so a value such as 1.5 matches no branch and gets the
    // still placement.
    const double t = p.doorType;
    if (t == 1 || t == 2)
        return Hinged(p, m);
    if (t == 3)
        return Sliding(p, v);
    if (t == 4)
        return ThreeLeaf(p, v, vp);
    // Only a knob reads the door's LRSet here; every other part on a folding door uses its own
    // LRSet.
    if (t == 5)
        return p.objType == ObjTypeCodes::Knob ? FoldingHandle(p, m) : Folding(p, m, p.lrSet);
    if (t == 6)
        return Accordion(p, m);
    return still;
}

} // namespace wardrobe
