#pragma once
// The names of the door material codes 1 to 5; slot 0 is empty.
#include <array>
#include <cstdint>
#include <string>

namespace wardrobe {

inline constexpr std::array<const char*, 6> kDoorMaterialNames = {
    "", "Βακελίτης", "Μελαμίνη", "MDF με καΐτια", "MDF", "---"};

// The name of a door material code; "" outside 1 to 5.
std::string DoorMaterialNames(std::int16_t code);

} // namespace wardrobe
