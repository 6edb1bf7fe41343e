/*
 * Implements the placement geometry: snapping to the 32-mm grid, finding the first area that holds
 * a rectangle, finding the first inner part a rectangle meets, and narrowing a free span around
 * one obstacle. Areas and parts are scanned by their 1-based positions in the design's
 * collections.
 */
#include "wardrobe/editor/PlacementRules.h"

#include <cmath>

#include "wardrobe/model/DesignerState.h"

namespace wardrobe {
namespace {

// Types up to this value are carcass parts and are never reported as overlapping.
constexpr std::int16_t kLastCarcassType = 99;

// Whether [a, b] meets [c, d], ends included.
bool Meets(double a, double b, double c, double d) {
    // The third test covers [a, b] wholly enclosing [c, d]; shared ends meet, so [0, 10] meets
    // [10, 20].
    return (c <= a && a <= d) || (c <= b && b <= d) || (a <= c && b >= d);
}

} // namespace

double Snap(double v) {
    return 32 * std::floor(v / 32 + 0.5);
}

bool FindAreaContaining(double x, double y, double l, double h, std::int16_t& areaid) {
    const AREAS& areas = DesignAreas();
    for (std::int32_t i = 1; i <= areas.Count(); ++i) {
        const AREA_DATA& a = areas.Item(i);
        // The area's w serves as its height here, measured up from Y.
        if (x >= a.X && x + l <= a.X + a.l && y >= a.Y && y + h <= a.Y + a.w) {
            areaid = static_cast<std::int16_t>(i);
            return true;
        }
    }
    return false;
}

std::int32_t FindOverlappingItem(double x, double z, double l, double h, std::int32_t except) {
    const BRMOBJECTS& objects = DesignObjects();
    for (std::int32_t i = 1; i <= objects.Count(); ++i) {
        const BRMOBJ& p = objects.Item(i);
        if (i == except || p.ObjType <= kLastCarcassType)
            continue;
        if (Meets(x, x + l, p.Position.X, p.Position.X + p.RealDim.l) &&
            Meets(z, z + h, p.Position.z, p.Position.z + p.RealDim.h))
            return i;
    }
    return 0;
}

std::int16_t ClipFreeSpan(float& start, float& len, float o, float ol, float r) {
    const float end = start + len;
    const float oEnd = o + ol;
    float newStart = start;
    float newEnd = end;
    if (o <= start && oEnd >= end)
        return kSpanCovered;
    // An obstacle ending exactly at the span's start counts as apart.
    if (o <= start && oEnd <= start)
        return kSpanApart;
    if (o <= start) {
        newStart = oEnd;
    } else if (o <= end && oEnd <= end) {
        // For span [100, 500] and obstacle [200, 300]: r 240 lies at or before the middle 250, so
        // the span becomes [100, 200]; r 260 gives [300, 500].
        if (r <= o + ol / 2)
            newEnd = o;
        else
            newStart = oEnd;
    } else if (o <= end) {
        // An obstacle that starts inside the span and runs past its end cuts the span's end back
        // to the obstacle's start.
        newEnd = o;
    } else {
        return kSpanApart;
    }
    start = newStart;
    len = newEnd - newStart;
    return kSpanClipped;
}

} // namespace wardrobe
