/*
 * Builds every sized inner fitting through one routine, AddFitting, driven by one constant
 * FittingKind row per kind, so the public Add functions differ only in the row they pass. MakePart
 * files the new part and answers its key. AddFitting then fills sizes, position, length limits, 3D
 * code and product codes from the row and the arguments. Tube sockets and shelf supports go
 * through MakeCountedPart instead.
 */
#include "wardrobe/model/InnerFittings.h"

#include <cstdint>
#include <optional>

#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/ObjTypeCodes.h"
#include "wardrobe/model/PartFactory.h"

namespace wardrobe {

namespace {

// What sets one kind of sized item apart. A fixed size replaces the argument; `cut` is taken
// off l for the finished length.
struct FittingKind {
    std::int16_t objType;
    std::int16_t id;
    // Taken off RealDim.l only, and GenDim.l keeps l: a shelf with l = 800 is 774 finished and 800
    // nominal.
    double cut;
    std::optional<double> width;      // finished and nominal w
    std::optional<double> realHeight; // finished h
    std::optional<double> genHeight;  // nominal h
    // Stored as 255 when on, 0 when off.
    bool autosize;
    // MinL and MaxL are stored as given. For drawer units, baskets and ShelfUnit40 both are equal,
    // which pins one length, such as 424 for the 45 kinds.
    std::int32_t minL;
    std::int32_t maxL;
    // Written to D3d.
    std::int16_t node;
    // Chooses a copy of CurrentProductSet() over an empty Prodset.
    bool carcassColour;
};

using namespace ObjTypeCodes;
// Marks a size that is taken from the argument rather than fixed.
constexpr std::nullopt_t kArg = std::nullopt;

// Fields follow the struct order: objType, id, cut, width, realHeight, genHeight, autosize, minL,
// maxL, node, carcassColour.
constexpr FittingKind kShelf{Shelf, 5, 26, kArg, kArg, kArg, true, 374, 1174, 1260, true};
constexpr FittingKind kTube{Tube, 23, 26, kArg, kArg, kArg, true, 200, 1500, 167, false};
// Width follows w. The heights are fixed at 536 finished and 540 nominal, so h goes unread.
constexpr FittingKind kLift{Lift, 24, 26, kArg, 536, 540, true, 460, 1200, 454, false};
// Drawer units have no cut, so RealDim.l and GenDim.l are both l. Autosize is off and the height
// is fixed at 540.
constexpr FittingKind kDrawer3S45{DrawerUnit3S45, 8, 0, kArg, 540, 540, false, 424, 424, 521, true};
constexpr FittingKind kDrawer3S70{DrawerUnit3S70, 8, 0, kArg, 540, 540, false, 674, 674, 521, true};
constexpr FittingKind kDrawer3S80{DrawerUnit3S80, 8, 0, kArg, 540, 540, false, 774, 774, 521, true};
constexpr FittingKind kDrawer4S45{DrawerUnit4S45, 8, 0, kArg, 540, 540, false, 424, 424, 477, true};
constexpr FittingKind kDrawer4S70{DrawerUnit4S70, 8, 0, kArg, 540, 540, false, 674, 674, 477, true};
constexpr FittingKind kDrawer4S80{DrawerUnit4S80, 8, 0, kArg, 540, 540, false, 774, 774, 477, true};
// Same as kShelf except for the shorter limits, 174 to 374.
constexpr FittingKind kExtraShelf{ExtraShelf, 5, 26, kArg, kArg, kArg, true, 174, 374, 1260, true};
constexpr FittingKind kShelfUnit40{ShelfUnit40, 8,   0,   kArg, kArg, kArg,
                                   false,       400, 400, 1299, true};
// Baskets cut 26 like shelves, but they never autosize and carry no product codes.
constexpr FittingKind kBasket45{WireBasket45, 23,  26,  kArg, kArg, kArg,
                                false,        424, 424, 1272, false};
constexpr FittingKind kBasket70{WireBasket70, 23,  26,  kArg, kArg, kArg,
                                false,        674, 674, 1272, false};
constexpr FittingKind kBasket80{WireBasket80, 23,  26,  kArg, kArg, kArg,
                                false,        774, 774, 1272, false};
constexpr FittingKind kBasket90{WireBasket90, 23,  26,  kArg, kArg, kArg,
                                false,        874, 874, 1272, false};
constexpr FittingKind kBasket100{WireBasket100, 23,  26,  kArg, kArg, kArg,
                                 false,         974, 974, 1272, false};
// A shelf row with a raised lower limit, 424 instead of 374.
constexpr FittingKind kDrawerTop{DrawerUnitTop, 5,   26,   kArg, kArg, kArg,
                                 true,          424, 1174, 1260, true};
// Width is fixed at 25 on both sizes and height at 540. With l = 150 the filler is 124 finished
// and 150 nominal, and it is allowed from 50 to 150.
constexpr FittingKind kFiller54{Filler54, 5, 26, 25, 540, 540, true, 50, 150, 1260, true};
constexpr FittingKind kFiller110{Filler110, 5, 26, 25, 1080, 1080, true, 50, 150, 1260, true};

std::string AddFitting(const FittingKind& kind, double X, double Y, double z, double l, double w,
                       double h, const Variant& parent) {
    NewPart made = MakePart(kind.objType, kind.id, parent);
    BRMOBJ& part = made.part;
    // One width feeds both RealDim and GenDim.
    const double width = kind.width.value_or(w);
    part.RealDim = Size(l - kind.cut, width, kind.realHeight.value_or(h));
    part.GenDim = Size(l, width, kind.genHeight.value_or(h));
    // Only X is shifted, by half a millimetre. Y and z are stored as passed.
    part.Position = At(X + 0.5, Y, z);
    part.Autosize = kind.autosize ? 255 : 0;
    part.MinL = kind.minL;
    part.MaxL = kind.maxL;
    part.D3d = kind.node;
    // FollowS32 on, AllowLR off and LRSet 2 are the same for every kind.
    part.FollowS32 = 255;
    part.AllowLR = 0;
    part.LRSet = 2;
    // Board items copy the carcass colour. Bought-in items get an empty set.
    part.ProdInfo = kind.carcassColour ? CurrentProductSet() : Prodset{};
    return made.key;
}

} // namespace

std::string AddShelf(double X, double Y, double z, double l, double w, double h,
                     const Variant& parent) {
    return AddFitting(kShelf, X, Y, z, l, w, h, parent);
}

std::string AddTube(double X, double Y, double z, double l, double w, double h,
                    const Variant& parent) {
    return AddFitting(kTube, X, Y, z, l, w, h, parent);
}

std::string AddLift(double X, double Y, double z, double l, double w, double h,
                    const Variant& parent) {
    return AddFitting(kLift, X, Y, z, l, w, h, parent);
}

std::string AddDrawerUnit3S45(double X, double Y, double z, double l, double w, double h,
                              const Variant& parent) {
    return AddFitting(kDrawer3S45, X, Y, z, l, w, h, parent);
}

std::string AddDrawerUnit3S70(double X, double Y, double z, double l, double w, double h,
                              const Variant& parent) {
    return AddFitting(kDrawer3S70, X, Y, z, l, w, h, parent);
}

std::string AddDrawerUnit3S80(double X, double Y, double z, double l, double w, double h,
                              const Variant& parent) {
    return AddFitting(kDrawer3S80, X, Y, z, l, w, h, parent);
}

std::string AddDrawerUnit4S45(double X, double Y, double z, double l, double w, double h,
                              const Variant& parent) {
    return AddFitting(kDrawer4S45, X, Y, z, l, w, h, parent);
}

std::string AddDrawerUnit4S70(double X, double Y, double z, double l, double w, double h,
                              const Variant& parent) {
    return AddFitting(kDrawer4S70, X, Y, z, l, w, h, parent);
}

std::string AddDrawerUnit4S80(double X, double Y, double z, double l, double w, double h,
                              const Variant& parent) {
    return AddFitting(kDrawer4S80, X, Y, z, l, w, h, parent);
}

std::string AddExtraShelf(double X, double Y, double z, double l, double w, double h,
                          const Variant& parent) {
    return AddFitting(kExtraShelf, X, Y, z, l, w, h, parent);
}

std::string AddShelfUnit40(double X, double Y, double z, double l, double w, double h,
                           const Variant& parent) {
    return AddFitting(kShelfUnit40, X, Y, z, l, w, h, parent);
}

std::string AddWireBasket45(double X, double Y, double z, double l, double w, double h,
                            const Variant& parent) {
    return AddFitting(kBasket45, X, Y, z, l, w, h, parent);
}

std::string AddWireBasket70(double X, double Y, double z, double l, double w, double h,
                            const Variant& parent) {
    return AddFitting(kBasket70, X, Y, z, l, w, h, parent);
}

std::string AddWireBasket80(double X, double Y, double z, double l, double w, double h,
                            const Variant& parent) {
    return AddFitting(kBasket80, X, Y, z, l, w, h, parent);
}

std::string AddWireBasket90(double X, double Y, double z, double l, double w, double h,
                            const Variant& parent) {
    return AddFitting(kBasket90, X, Y, z, l, w, h, parent);
}

std::string AddWireBasket100(double X, double Y, double z, double l, double w, double h,
                             const Variant& parent) {
    return AddFitting(kBasket100, X, Y, z, l, w, h, parent);
}

std::string AddDrawerUnitTop(double X, double Y, double z, double l, double w, double h,
                             const Variant& parent) {
    return AddFitting(kDrawerTop, X, Y, z, l, w, h, parent);
}

std::string AddFiller54(double X, double Y, double z, double l, double w, double h,
                        const Variant& parent) {
    return AddFitting(kFiller54, X, Y, z, l, w, h, parent);
}

std::string AddFiller110(double X, double Y, double z, double l, double w, double h,
                         const Variant& parent) {
    return AddFitting(kFiller110, X, Y, z, l, w, h, parent);
}

std::string AddTubeSockets(double count, const Variant& parent) {
    // Counted under id 23 with the false flag. No sizes or position are written here.
    return MakeCountedPart(ObjTypeCodes::TubeSockets, 23, count, parent, false).key;
}

std::string AddShelfSupports(double count, const Variant& parent) {
    return MakeCountedPart(ObjTypeCodes::ShelfSupports, 23, count, parent, false).key;
}

} // namespace wardrobe
