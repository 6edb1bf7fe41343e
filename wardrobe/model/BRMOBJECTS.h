#pragma once
// The keyed collection of a wardrobe's parts, in the order they were added. A part's key is the
// decimal text of its position ("1", "2", ...); see NewObjKey.
#include <cstdint>
#include <string>
#include <string_view>

#include "wardrobe/model/BRMOBJ.h"
#include "wardrobe/model/KeyedList.h"

namespace wardrobe {

class BRMOBJECTS : public KeyedList<BRMOBJ> {
public:
    // Makes a new part whose Key is `key`, files it at the end under that key (an empty key files
    // it without one) and answers the key. A key already in use throws and adds nothing.
    std::string Add(const std::string& key);

    // The number for the key of the next part: the lowest k from 1 to Count() that no part's Key
    // reads as (KeyNumber), else Count() + 1. The answer is kept as a hint: when the next part is
    // added under it while every number below it is taken (as when parts are made one after
    // another), the next answer follows without looking at the parts again. Any other Add, a
    // Remove or a Clear drops the hint. A part's Key is the key it was filed under; code that
    // renumbers parts builds a new collection.
    std::int32_t NextKey() const;

    void Remove(std::int32_t position);
    void Remove(std::string_view key);
    void Clear();

private:
    mutable std::int32_t nextKeyHint_ = 0; // NextKey() as the parts stand; 0 when not known
};

} // namespace wardrobe
