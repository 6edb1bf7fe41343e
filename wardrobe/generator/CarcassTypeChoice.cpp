#include "wardrobe/generator/CarcassTypeChoice.h"

namespace wardrobe {

std::string CarcassTypeTag(int position) {
    return std::to_string(position);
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
