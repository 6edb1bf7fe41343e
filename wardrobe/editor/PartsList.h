#pragma once
// The editor's parts list: one row per kind and size of part with the number of pieces, its note
// or material and its nominal size, rebuilt from the design's parts. Equal rows (same name,
// finished size, note and nominal size) merge into the first, counts added; rows sort by the
// part's list-order code, then by name, then by finished size.
#include <cstdint>
#include <string>
#include <vector>

namespace wardrobe {

// The columns of one row, as the grid shows them (numbers as their decimal texts).
struct PartsListRow {
    std::string name;     // 1 "Περιγραφή"
    std::string count;    // 2 "Αριθ."
    std::string realSize; // 3 "Διαστ.Α", hidden: the finished size
    std::string note;     // 4 "-"
    std::string nominal;  // 5 "Διαστ.Β"
    std::string position; // 6 hidden: an upright's position
    std::int32_t id = 0;  // 7 hidden: the list-order code

    bool operator==(const PartsListRow&) const = default;
};

inline constexpr int kPartsListColumns = 7;

// The header texts and widths (average characters) of columns 1 to 7 (index 0 to 6); columns 6
// and 7 keep the grid's own header.
struct PartsListColumn {
    const char* header;
    double width;
    bool hidden;
};
const std::vector<PartsListColumn>& PartsListColumns();

// The merge key of a row: columns 1, 3, 4 and 5 trimmed and joined.
std::string PartsListKey(const PartsListRow& row);

// The parts list of BRMOBJECTS, merged and sorted.
std::vector<PartsListRow> FillPartsList();

} // namespace wardrobe
