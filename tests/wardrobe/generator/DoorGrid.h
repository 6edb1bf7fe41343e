#pragma once
// Door-openings grids for the generator's tests, written as the dialog fills them, and what the
// tests read of the design they give.
#include <string>
#include <vector>

#include "wardrobe/generator/CalculateParameters.h"
#include "wardrobe/generator/DoorGridRow.h"
#include "wardrobe/generator/GenerateWardrobe.h"
#include "wardrobe/model/DesignerState.h"

namespace doorgrid {

inline constexpr int kLeft = 0;
inline constexpr int kRight = 1;

// A row of the type with the model (0-based), width in cm, side (-1 keeps the type's default:
// left, or "---" without a side) and finish (0-based).
inline wardrobe::DoorGridRow Row(std::int16_t type, int model, int width, int side = -1,
                                 int finish = 0) {
    wardrobe::DoorGridRow row = wardrobe::NewDoorGridRow(type);
    row.ModelChoice = model;
    row.Finishes = wardrobe::FinishEntries(wardrobe::ModelMaterial(type, model));
    row.FinishChoice = finish;
    row.WidthText = std::to_string(width);
    if (side >= 0) {
        row.SideChoice = side;
    }
    return row;
}

// Generates the grid for a wardrobe of that height and length (cm) as Next does.
inline void Generate(const std::vector<wardrobe::DoorGridRow>& grid,
                     const std::string& height = "280", const std::string& length = "300") {
    wardrobe::CalculateParameters(height, length);
    wardrobe::GenerateWardrobe(grid);
}

// The design's parts of an object type, in order.
inline std::vector<const wardrobe::BRMOBJ*> PartsOf(std::int16_t type) {
    std::vector<const wardrobe::BRMOBJ*> parts;
    for (const wardrobe::BRMOBJ& part : wardrobe::DesignObjects()) {
        if (part.ObjType == type) {
            parts.push_back(&part);
        }
    }
    return parts;
}

// The object types of the design's parts, in order.
inline std::vector<std::int16_t> Types() {
    std::vector<std::int16_t> types;
    for (const wardrobe::BRMOBJ& part : wardrobe::DesignObjects()) {
        types.push_back(part.ObjType);
    }
    return types;
}

} // namespace doorgrid
