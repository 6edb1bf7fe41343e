#pragma once
// One row of the door-openings grid: one door opening with its type, model, width, side and
// finish, as the dialog shows it and the generator reads it. Columns of the grid:
//   1 the type's name, 2 the models (door material names), 3 the width in cm (a list of the
//   type's standard widths; the text is the width), 4 the side ("Αριστερή", "Δεξιά") or the
//   fixed text "---", 5 (hidden) the type id, 6 the finishes of the chosen model's material.
// Choices are 0-based positions in their lists, -1 for none.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wardrobe {

inline constexpr const char* kNoSideText = "---";

struct DoorGridRow {
    std::string TypeName;              // column 1
    std::vector<std::string> Models;   // column 2
    int ModelChoice = -1;              //
    std::vector<std::string> Widths;   // column 3
    std::string WidthText;             //
    bool HasSide = false;              // column 4: a side list, else the fixed "---"
    int SideChoice = -1;               //
    std::string TypeIdText;            // column 5
    std::vector<std::string> Finishes; // column 6
    int FinishChoice = -1;             //

    // The text of column 4: the chosen side, "" when none is chosen, "---" without a side list.
    std::string SideText() const;

    bool operator==(const DoorGridRow&) const = default;
};

inline const std::vector<std::string>& SideEntries() {
    static const std::vector<std::string> entries = {"Αριστερή", "Δεξιά"};
    return entries;
}

// A new row of the door type (1 to 8) with the first model, width and finish chosen and the
// left side when the type has a side. Throws std::out_of_range for another id.
DoorGridRow NewDoorGridRow(std::int16_t typeId);

// The finishes of a door material: each entry of its colour list as its three texts, trimmed
// and joined by one blank each.
std::vector<std::string> FinishEntries(std::int16_t material);

// The material code of the model (0-based choice) of a door type; 0 when there is no such model.
std::int16_t ModelMaterial(std::int16_t typeId, int modelChoice);

// A cell's text as a number: the number it begins with, rounded half to even, as a 16-bit
// integer; 0 when it begins with none. Nothing when the number does not fit 16 bits.
std::optional<std::int16_t> CellNumber(const std::string& text);

} // namespace wardrobe
