/*
 * Holds a door leaf's opening to 0..100, so that 130 reads as 100.
 */
#include "wardrobe/model/BRMOBJ.h"

#include <algorithm>

namespace wardrobe {

std::int16_t DoorOpening(const BRMOBJ& part) {
    return std::clamp<std::int16_t>(part.MovRotCurVal, 0, 100);
}

} // namespace wardrobe
