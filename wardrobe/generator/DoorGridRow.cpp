/*
 * Builds and reads the dialog's grid rows from the door-type table. NewDoorGridRow fills a row's
 * model, width and finish lists from the type record and chooses the first of each. FinishEntries
 * turns a material's colour list into finish texts, and ModelMaterial maps a model choice to its
 * material code. CellNumber turns cell text into the integers the dialog sums and locks by.
 */
#include "wardrobe/generator/DoorGridRow.h"

#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"
#include "wardrobe/model/DoorMaterialNames.h"
#include "wardrobe/model/DoorTypeTable.h"
#include "wardrobe/model/ProductSets.h"

namespace wardrobe {

using morvi::ReadNumber;
using morvi::RoundHalfEven;
using morvi::ToInteger16;
using morvi::Trim;

std::string DoorGridRow::SideText() const {
    if (!HasSide) {
        return kNoSideText;
    }
    // A choice outside the side list gives an empty text.
    if (SideChoice < 0 || SideChoice >= static_cast<int>(SideEntries().size())) {
        return "";
    }
    return SideEntries()[static_cast<std::size_t>(SideChoice)];
}

DoorGridRow NewDoorGridRow(std::int16_t typeId) {
    const DoorTypeRec& type = DoorTypeTable(typeId);
    DoorGridRow row;
    row.TypeName = type.TypeName;
    for (std::int16_t m = 0; m < type.ModelCount; ++m) {
        row.Models.push_back(
            DoorMaterialNames(type.Models.at(static_cast<std::size_t>(m)).MaterialCode));
    }
    row.ModelChoice = 0;
    for (std::int16_t w = 0; w < type.WidthCount; ++w) {
        row.Widths.push_back(std::to_string(type.Widths.at(static_cast<std::size_t>(w))));
    }
    // The first standard width, or an empty text for a type without widths.
    row.WidthText = row.Widths.empty() ? "" : row.Widths.front();
    row.HasSide = type.SideChoice != 0;
    row.SideChoice = row.HasSide ? 0 : -1;
    row.TypeIdText = std::to_string(typeId);
    // The finishes belong to model 0, which matches the model chosen above.
    row.Finishes = FinishEntries(ModelMaterial(typeId, 0));
    row.FinishChoice = 0;
    return row;
}

std::vector<std::string> FinishEntries(std::int16_t material) {
    std::vector<std::string> entries;
    // Materials outside 1 to 5 have no colour list, so the result is empty.
    if (material < 1 || material > 5) {
        return entries;
    }
    const ProdSetList& list = DoorColourTables(material);
    for (std::int16_t k = 1; k <= list.Count(); ++k) {
        const ProdSetRec& entry = list.Entry(k);
        entries.push_back(Trim(entry.text1) + " " + Trim(entry.text2) + " " + Trim(entry.text3));
    }
    return entries;
}

std::int16_t ModelMaterial(std::int16_t typeId, int modelChoice) {
    // Range checks come before the table lookups, so bad input gives 0 instead of an exception.
    if (typeId < 1 || typeId > DoorTypeCount) {
        return 0;
    }
    const DoorTypeRec& type = DoorTypeTable(typeId);
    if (modelChoice < 0 || modelChoice >= type.ModelCount) {
        return 0;
    }
    return type.Models.at(static_cast<std::size_t>(modelChoice)).MaterialCode;
}

std::optional<std::int16_t> CellNumber(const std::string& text) {
    // Example: "45.5" gives 46 and "44.5" gives 44, because halves round to the even neighbour.
    return ToInteger16(RoundHalfEven(ReadNumber(text)));
}

} // namespace wardrobe
