/*
 * Makes an area from its four values and files it at the end under its key.
 */
#include "wardrobe/model/AREAS.h"

#include <memory>

namespace wardrobe {

AREA_DATA& AREAS::Add(float X, float Y, float l, float w, const std::string& key) {
    return Append(key, std::make_unique<AREA_DATA>(AREA_DATA{X, Y, l, w}));
}

} // namespace wardrobe
