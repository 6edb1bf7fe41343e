/*
 * Links carcass types to their items and tags. A type's tag is its 1-based position written as
 * decimal text.
 */
#include "wardrobe/generator/CarcassTypeChoice.h"

namespace wardrobe {

std::string CarcassTypeTag(int position) {
    return std::to_string(position);
}

const CarcassTypeItem& CarcassTypeItemOf(double type) {
    for (std::size_t i = 0; i < kCarcassTypeItems.size(); ++i) {
        if (type == static_cast<double>(i + 1)) {
            return kCarcassTypeItems.at(i);
        }
    }
    // A type that is not a whole number from 1 to the item count, such as 0 or 2.5, gets the first
    // item.
    return kCarcassTypeItems.front();
}

std::optional<int> CarcassTypeOfTag(const std::string& tag) {
    for (int position = 1; position <= static_cast<int>(kCarcassTypeItems.size()); ++position) {
        if (tag == CarcassTypeTag(position)) {
            return position;
        }
    }
    return std::nullopt;
}

} // namespace wardrobe
