#pragma once
// The keyed collection of a wardrobe's placement areas, in the order they were added.
#include <string>

#include "wardrobe/model/AREA_DATA.h"
#include "wardrobe/model/KeyedList.h"

namespace wardrobe {

class AREAS : public KeyedList<AREA_DATA> {
public:
    // Makes a new area of these values, files it at the end under `key` (an empty key files it
    // without one) and answers it. A key already in use throws and adds nothing.
    AREA_DATA& Add(float X, float Y, float l, float w, const std::string& key);
};

} // namespace wardrobe
