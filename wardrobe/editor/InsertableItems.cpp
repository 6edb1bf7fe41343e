/*
 * Holds the fixed list of inner items the editor offers and converts between an item and its list
 * key. Each entry pairs an object type with a caption and an icon name, and the key is "K"
 * followed by the object type.
 */
#include "wardrobe/editor/InsertableItems.h"

#include "platform/numbers/NumberText.h"

namespace wardrobe {

const std::array<InsertableItem, kInsertableItemCount>& InsertableItems() {
    // This is a function-local static, so it is built once on the first call. Its order is the
    // list order, and several entries share an icon, as the three 3Σ drawer units all use K4.
    static const std::array<InsertableItem, kInsertableItemCount> items = {{
        {102, "Ράφι 25mm", "K1"},
        {101, "Σωλήνας", "K2"},
        {103, "Ασανσέρ", "K3"},
        {104, "Συρτ.Εσωτ.(3Σ) 45cm", "K4"},
        {112, "Συρτ.Εσωτ.(3Σ) 70cm", "K4"},
        {114, "Συρτ.Εσωτ.(3Σ) 80cm", "K4"},
        {105, "Συρτ.Εσωτ.(4Σ) 45cm", "K5"},
        {113, "Συρτ.Εσωτ.(4Σ) 70cm", "K5"},
        {115, "Συρτ.Εσωτ.(4Σ) 80cm", "K5"},
        {109, "Καπάκι Συρταριέρας", "K1"},
        {106, "Καταφραγή Υψ54", "K1"},
        {124, "Καταφραγή Υψ110", "K1"},
        {108, "Ράφι Προσθ. 20cm", "K1"},
        {117, "Ραφιέρα 40cm", "K6"},
        {119, "Συρμ. καλάθι 45cm", "K7"},
        {120, "Συρμ. καλάθι 70cm", "K7"},
        {121, "Συρμ. καλάθι 80cm", "K7"},
        {122, "Συρμ. καλάθι 90cm", "K7"},
        {123, "Συρμ. καλάθι 100cm", "K7"},
    }};
    return items;
}

std::string InsertableItemKey(const InsertableItem& item) {
    // For example, object type 104 gives "K104"; InsertableKeyType reads that back as 104.
    return "K" + std::to_string(item.objType);
}

double InsertableKeyType(const std::string& key) {
    // An empty key returns 0 before substr(1) runs; for a longer key everything after the first
    // character is read, so "K104" passes "104".
    return key.empty() ? 0 : morvi::ReadNumber(std::string_view(key).substr(1));
}

} // namespace wardrobe
