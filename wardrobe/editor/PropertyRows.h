#pragma once
// What the properties panel shows of the selected part: a caption and a value a row, in one of
// three layouts (shelf, door, any other part). Display only: nothing is read back.
#include <optional>
#include <string>
#include <vector>

namespace wardrobe {

enum class CellShade { Default, White, Grey };

struct PropertyRow {
    std::string caption;
    std::string value; // the text of a plain value cell
    CellShade valueShade = CellShade::Default;
    bool isList = false;              // the value cell is a drop-down list
    std::vector<std::string> choices; // its entries
    int choice = -1;                  // the chosen entry, 0-based
    bool greyThirdCell = false;       // column 3 is a locked grey text cell

    bool operator==(const PropertyRow&) const = default;
};

// The rows for the part at CurObj; nothing when CurObj names no part (the panel keeps what it
// showed).
std::optional<std::vector<PropertyRow>> PropertyRowsOfCurObj();

} // namespace wardrobe
