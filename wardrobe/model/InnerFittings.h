#pragma once
// Factories of the inner fittings the user places in the sections: nineteen sized items and two
// kinds of counted hardware that come with a tube and an additional shelf. Each adds one part to
// the design under the lowest free key, writes the defaults of its kind and answers the key.
// Sized items stand at X + 0.5, Y, z; their finished and nominal sizes, length limits, 3D code
// and product codes follow their kind (a copy of the carcass colour for board items, none for
// bought-in ones). Arguments are millimetres; `parent` is stored as passed.
#include <string>

#include "wardrobe/model/Variant.h"

namespace wardrobe {

std::string AddShelf(double X, double Y, double z, double l, double w, double h,
                     const Variant& parent);
std::string AddTube(double X, double Y, double z, double l, double w, double h,
                    const Variant& parent);
// Always 536 high (nominal 540): h is not read.
std::string AddLift(double X, double Y, double z, double l, double w, double h,
                    const Variant& parent);
// Drawer units: fixed size, 540 high whatever h is; finished length l, limits l - 26.
std::string AddDrawerUnit3S45(double X, double Y, double z, double l, double w, double h,
                              const Variant& parent);
std::string AddDrawerUnit3S70(double X, double Y, double z, double l, double w, double h,
                              const Variant& parent);
std::string AddDrawerUnit3S80(double X, double Y, double z, double l, double w, double h,
                              const Variant& parent);
std::string AddDrawerUnit4S45(double X, double Y, double z, double l, double w, double h,
                              const Variant& parent);
std::string AddDrawerUnit4S70(double X, double Y, double z, double l, double w, double h,
                              const Variant& parent);
std::string AddDrawerUnit4S80(double X, double Y, double z, double l, double w, double h,
                              const Variant& parent);
std::string AddExtraShelf(double X, double Y, double z, double l, double w, double h,
                          const Variant& parent);
std::string AddShelfUnit40(double X, double Y, double z, double l, double w, double h,
                           const Variant& parent);
std::string AddWireBasket45(double X, double Y, double z, double l, double w, double h,
                            const Variant& parent);
std::string AddWireBasket70(double X, double Y, double z, double l, double w, double h,
                            const Variant& parent);
std::string AddWireBasket80(double X, double Y, double z, double l, double w, double h,
                            const Variant& parent);
std::string AddWireBasket90(double X, double Y, double z, double l, double w, double h,
                            const Variant& parent);
std::string AddWireBasket100(double X, double Y, double z, double l, double w, double h,
                             const Variant& parent);
std::string AddDrawerUnitTop(double X, double Y, double z, double l, double w, double h,
                             const Variant& parent);
// Fillers: 25 thick and 540 (or 1080) high whatever w and h are.
std::string AddFiller54(double X, double Y, double z, double l, double w, double h,
                        const Variant& parent);
std::string AddFiller110(double X, double Y, double z, double l, double w, double h,
                         const Variant& parent);

// Counted hardware of a tube and of an additional shelf: `count` pieces, no size, no node.
std::string AddTubeSockets(double count, const Variant& parent);
std::string AddShelfSupports(double count, const Variant& parent);

} // namespace wardrobe
