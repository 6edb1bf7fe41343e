#pragma once
// The door types the door-openings dialog offers, with their widths in centimetres, whether the
// user picks a side, and the door materials (models) each type comes in; the first model is the
// default. Flags are 16-bit: -1 true, 0 false.
#include <array>
#include <cstdint>
#include <string>

namespace wardrobe {

struct DoorModel {
    std::int16_t MaterialCode = 0; // door material code 1 to 5 (DoorMaterialNames)
    std::int16_t ModelFlag = 0;
};

struct DoorTypeRec {
    std::string TypeName;
    std::int16_t TypeId = 0;
    std::int16_t MinLeafWidth = 0;
    std::int16_t MaxLeafWidth = 0;
    std::int16_t MinTotalWidth = 0;
    std::int16_t MaxTotalWidth = 0;
    std::int16_t WidthCount = 0;
    std::array<std::int16_t, 12> Widths{}; // 1 to WidthCount used (at index 0 to WidthCount - 1)
    std::int16_t SideChoice = 0;
    std::int16_t ModelCount = 0;
    std::array<DoorModel, 6> Models{}; // 1 to ModelCount used (at index 0 to ModelCount - 1)
};

inline constexpr std::int16_t DoorTypeCount = 8;

// Rows 1 to DoorTypeCount, by door type id; throws std::out_of_range for any other id.
const DoorTypeRec& DoorTypeTable(std::int16_t typeId);

} // namespace wardrobe
