#pragma once
// The keyed collection of a wardrobe's parts, in the order they were added. A part's key is the
// decimal text of its position ("1", "2", ...); see NewObjKey.
#include <string>

#include "wardrobe/model/BRMOBJ.h"
#include "wardrobe/model/KeyedList.h"

namespace wardrobe {

class BRMOBJECTS : public KeyedList<BRMOBJ> {
public:
    // Makes a new part whose Key is `key`, files it at the end under that key (an empty key files
    // it without one) and answers the key. A key already in use throws and adds nothing.
    std::string Add(const std::string& key);
};

} // namespace wardrobe
