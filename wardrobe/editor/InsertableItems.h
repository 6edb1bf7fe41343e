#pragma once
// The inner items the user can insert, as the editor's item list offers them, in order. An
// item's key is "K" and its object type ("K102"); the icon names a picture of the list.
#include <array>
#include <cstdint>
#include <string>

namespace wardrobe {

struct InsertableItem {
    std::int16_t objType;
    const char* text;
    const char* icon;
};

inline constexpr int kInsertableItemCount = 19;

// Items 1 to 19 at index 0 to 18.
const std::array<InsertableItem, kInsertableItemCount>& InsertableItems();

// "K" and the object type.
std::string InsertableItemKey(const InsertableItem& item);

// The number a list key holds after its first character ("K104" gives 104; 0 for none).
double InsertableKeyType(const std::string& key);

} // namespace wardrobe
