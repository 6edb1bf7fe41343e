#pragma once
// The four carcass types of the carcass-type picker, and the picker's answer. The type decides
// how much of the overall length the carcass takes before the door openings (type 4: 100 mm,
// the others 20 mm).
#include <array>
#include <optional>
#include <string>

namespace wardrobe {

struct CarcassTypeItem {
    const char* Key;     // "N1" to "N4"
    const char* Text;    // "Τύπος 1" to "Τύπος 4"
    const char* Picture; // "brimotype1" to "brimotype4"
};

inline constexpr std::array<CarcassTypeItem, 4> kCarcassTypeItems = {{
    {"N1", "Τύπος 1", "brimotype1"},
    {"N2", "Τύπος 2", "brimotype2"},
    {"N3", "Τύπος 3", "brimotype3"},
    {"N4", "Τύπος 4", "brimotype4"},
}};

inline constexpr const char* kCancelTag = "CANCEL";

// The picker's tag for taking the item at a position 1 to 4: its decimal text.
std::string CarcassTypeTag(int position);

// The item of a carcass type 1 to 4; the first item (the designed "Τύπος 1") for any other
// number.
const CarcassTypeItem& CarcassTypeItemOf(double type);

// The carcass type a tag chooses: 1 to 4 for "1" to "4"; nothing for "CANCEL" and any other tag
// (a picker closed by its frame).
std::optional<int> CarcassTypeOfTag(const std::string& tag);

} // namespace wardrobe
