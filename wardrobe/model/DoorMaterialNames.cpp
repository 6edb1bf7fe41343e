/*
 * Looks up a door material's name by its code, giving "" for any code outside the table.
 */
#include "wardrobe/model/DoorMaterialNames.h"

namespace wardrobe {

std::string DoorMaterialNames(std::int16_t code) {
    // Codes -1 or 6 both give "".
    if (code < 0 || code >= static_cast<std::int16_t>(kDoorMaterialNames.size())) {
        return "";
    }
    return kDoorMaterialNames[static_cast<std::size_t>(code)];
}

} // namespace wardrobe
