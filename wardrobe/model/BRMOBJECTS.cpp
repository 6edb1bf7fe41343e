/*
 * Adds and removes parts while keeping a hint for the next free key number. NextKey fills the hint
 * by scanning the parts, Add moves it on only when parts come in unbroken order, and every removal
 * or clear drops it.
 */
#include "wardrobe/model/BRMOBJECTS.h"

#include <memory>
#include <vector>

#include "wardrobe/model/NewObjKey.h"

namespace wardrobe {

std::string BRMOBJECTS::Add(const std::string& key) {
    auto part = std::make_unique<BRMOBJ>();
    part->Key = key;
    const std::int32_t countBefore = Count();
    Append(key, std::move(part));
    // The hint follows only when every number up to the count was taken and the new part takes
    // the next one.
    const bool follows = nextKeyHint_ == countBefore + 1 && KeyNumber(key) == nextKeyHint_;
    // With 3 parts and a hint of 4, adding "4" makes the hint 5, while adding "7" drops it to 0.
    nextKeyHint_ = follows ? Count() + 1 : 0;
    return key;
}

std::int32_t BRMOBJECTS::NextKey() const {
    if (nextKeyHint_ != 0) {
        return nextKeyHint_;
    }
    const std::int32_t count = Count();
    // Only 1 to count can be the lowest free number, so higher numbers are not marked and slot 0
    // stays unused.
    std::vector<bool> taken(static_cast<std::size_t>(count) + 1, false);
    for (const BRMOBJ& part : *this) {
        const std::optional<std::int32_t> number = KeyNumber(part.Key);
        if (number && *number >= 1 && *number <= count) {
            taken[static_cast<std::size_t>(*number)] = true;
        }
    }
    std::int32_t next = count + 1;
    for (std::int32_t k = 1; k <= count; ++k) {
        if (!taken[static_cast<std::size_t>(k)]) {
            next = k;
            break;
        }
    }
    nextKeyHint_ = next;
    return next;
}

void BRMOBJECTS::Remove(std::int32_t position) {
    // A removal can free a number below the hint, so the hint is dropped.
    nextKeyHint_ = 0;
    KeyedList<BRMOBJ>::Remove(position);
}

void BRMOBJECTS::Remove(std::string_view key) {
    nextKeyHint_ = 0;
    KeyedList<BRMOBJ>::Remove(key);
}

void BRMOBJECTS::Clear() {
    nextKeyHint_ = 0;
    KeyedList<BRMOBJ>::Clear();
}

} // namespace wardrobe
