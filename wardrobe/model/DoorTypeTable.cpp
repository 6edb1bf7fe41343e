/*
 * Builds the door-type rows once, on first use, and serves them by type id.
 */
#include "wardrobe/model/DoorTypeTable.h"

#include <stdexcept>
#include <vector>

namespace wardrobe {

namespace {

// Copies the width and model lists into the fixed arrays with at(). A list longer than 12 widths
// or 6 models throws std::out_of_range during the first Rows() call. WidthCount and ModelCount
// come from the list sizes.
DoorTypeRec Row(const char* name, std::int16_t id, std::int16_t minLeaf, std::int16_t maxLeaf,
                std::int16_t minTotal, std::int16_t maxTotal,
                const std::vector<std::int16_t>& widths, std::int16_t side,
                const std::vector<DoorModel>& models) {
    DoorTypeRec row;
    row.TypeName = name;
    row.TypeId = id;
    row.MinLeafWidth = minLeaf;
    row.MaxLeafWidth = maxLeaf;
    row.MinTotalWidth = minTotal;
    row.MaxTotalWidth = maxTotal;
    row.WidthCount = static_cast<std::int16_t>(widths.size());
    for (std::size_t i = 0; i < widths.size(); ++i) {
        row.Widths.at(i) = widths[i];
    }
    row.SideChoice = side;
    row.ModelCount = static_cast<std::int16_t>(models.size());
    for (std::size_t i = 0; i < models.size(); ++i) {
        row.Models.at(i) = models[i];
    }
    return row;
}

const std::vector<DoorTypeRec>& Rows() {
    // Rows must stay in TypeId order. DoorTypeTable indexes by id - 1 and never compares TypeId,
    // so a reordered row would be served under the wrong id. The list's length must also match
    // DoorTypeCount.
    static const std::vector<DoorTypeRec> rows = {
        Row("Ανοιγ.Μονόφυλλη", 1, 30, 60, 30, 60, {30, 35, 40, 45, 50, 60}, -1,
            {{1, 0}, {2, -1}, {4, -1}}),
        Row("Ανοιγ.Δίφυλλη", 2, 30, 60, 60, 120, {60, 70, 80, 90, 100, 120}, 0,
            {{1, 0}, {2, -1}, {4, -1}}),
        Row("Συρόμενη Δίφυλλη", 3, 70, 120, 140, 240, {140, 160, 180, 200, 240}, -1,
            {{2, -1}, {3, 0}, {4, -1}}),
        Row("Συρόμενη Τρίφυλλη", 4, 70, 120, 210, 360, {210, 240, 270, 300, 360}, 0,
            {{2, 0}, {3, 0}, {4, 0}}),
        Row("Σπαστή Δίφυλλη", 5, 30, 50, 60, 100, {60, 70, 80, 90, 100}, -1, {{2, 0}, {1, 0}}),
        Row("Φυσαρμόνικα (4Π)", 6, 30, 40, 120, 160, {120, 140, 160}, 0, {{2, 0}, {1, 0}}),
        Row("Φυσαρμόνικα (6Π)", 7, 30, 40, 180, 240, {180, 210, 240}, 0, {{2, 0}, {1, 0}}),
        Row("Χωρίς Πόρτα", 8, 30, 120, 30, 120, {30, 35, 40, 45, 50, 60, 70, 80, 90, 100, 120}, 0,
            {{5, 0}}),
    };
    return rows;
}

} // namespace

const DoorTypeRec& DoorTypeTable(std::int16_t typeId) {
    // Checked against DoorTypeCount, not against the vector's size.
    if (typeId < 1 || typeId > DoorTypeCount) {
        throw std::out_of_range("no door type " + std::to_string(typeId));
    }
    // Id 3 gives index 2, the row whose TypeId is 3.
    return Rows()[static_cast<std::size_t>(typeId - 1)];
}

} // namespace wardrobe
