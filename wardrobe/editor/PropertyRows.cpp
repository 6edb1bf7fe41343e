/*
 * Builds the rows the properties panel shows for the part at CurObj, each layout starting with the
 * part's name. A shelf adds its mounting height, length and an empty grey row. A door adds length,
 * height, material name and a finishes list, plus two list rows for material 3. Any other part
 * adds its height and length. The door's material and finish are looked up from the door-type and
 * colour tables by the codes held in its Variants.
 */
#include "wardrobe/editor/PropertyRows.h"

#include <cstdint>

#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/DoorMaterialNames.h"
#include "wardrobe/model/DoorTypeTable.h"
#include "wardrobe/model/ObjTypeCodes.h"
#include "wardrobe/model/ProductSets.h"

namespace wardrobe {

using morvi::SingleText;
using morvi::Trim;

namespace {

constexpr std::int16_t kFramedDoorMaterial = 3;

std::optional<std::int16_t> Code(const Variant& v) {
    // Returns nothing when the Variant's number does not convert to a 16-bit integer, so each
    // caller's check then fails.
    return morvi::ToInteger16(v.Number());
}

// A shelf's height above its area's bottom (and the 7 mm under the grid line); a shelf without
// an area shows its height as any other part does.
float MountingHeight(const BRMOBJ& shelf) {
    const AREAS& areas = DesignAreas();
    if (shelf.AreaKey < 1 || shelf.AreaKey > areas.Count())
        return shelf.Position.z;
    // For example, area Y 100 and shelf z 300 show 193.
    return shelf.Position.z - (areas.Item(shelf.AreaKey).Y + 7.0F);
}

// The name of the door's material when its type offers it; "" otherwise.
std::string DoorMaterialText(const BRMOBJ& door) {
    auto type = Code(door.doortype);
    auto material = Code(door.tmModel);
    // The type must lie within 1 to DoorTypeCount before the table is read.
    if (!type || !material || *type < 1 || *type > DoorTypeCount)
        return "";
    const DoorTypeRec& rec = DoorTypeTable(*type);
    for (int m = 0; m < rec.ModelCount; ++m) {
        // The material's name is shown only when one of the type's models uses that material code.
        if (rec.Models[static_cast<std::size_t>(m)].MaterialCode == *material)
            return DoorMaterialNames(*material);
    }
    return "";
}

// The finishes of the door's material, its own selected (else the first).
PropertyRow FinishRow(const BRMOBJ& door) {
    // The row starts as a grey list with choice 0; a material outside 1 to 5 leaves it with no
    // entries.
    PropertyRow row{"Μοντέλο", "", CellShade::Grey, true, {}, 0, false};
    auto material = Code(door.tmModel);
    if (!material || *material < 1 || *material > 5)
        return row;
    const ProdSetList& list = DoorColourTables(*material);
    const Prodset& own = door.ProdInfo;
    bool found = false;
    for (std::int16_t n = 1; n <= list.Count(); ++n) {
        const ProdSetRec& e = list.Entry(n);
        row.choices.push_back(Trim(e.text1) + " " + Trim(e.text2) + " " + Trim(e.text3));
        // An entry matches on all four of st, Md, CT and cl; the first match wins, and with none
        // the choice stays 0, the first entry.
        if (!found && e.st == own.st && e.Md == own.Md && e.CT == own.CT && e.cl == own.cl) {
            // Entries are 1-based, so entry n is choice n - 1.
            row.choice = n - 1;
            found = true;
        }
    }
    return row;
}

PropertyRow Plain(std::string caption, std::string value, CellShade shade,
                  bool greyThirdCell = false) {
    PropertyRow row;
    row.caption = std::move(caption);
    row.value = std::move(value);
    row.valueShade = shade;
    row.greyThirdCell = greyThirdCell;
    return row;
}

PropertyRow ListRow(std::vector<std::string> choices) {
    // List rows start at the first entry.
    return {"Διαμερίσματα", "", CellShade::Default, true, std::move(choices), 0, false};
}

} // namespace

std::optional<std::vector<PropertyRow>> PropertyRowsOfCurObj() {
    const std::int32_t cur = EditorState().CurObj;
    const BRMOBJECTS& objects = DesignObjects();
    if (cur < 1 || cur > objects.Count())
        return std::nullopt;
    const BRMOBJ& part = objects.Item(cur);
    std::vector<PropertyRow> rows;
    rows.push_back(Plain("Αντικείμενο", ObjTypeName(part.ObjType), CellShade::White));
    if (part.ObjType == ObjTypeCodes::Shelf) {
        rows.push_back(
            Plain("Ύψος τοποθέτησης", SingleText(MountingHeight(part)), CellShade::White));
        rows.push_back(Plain("Μήκος", SingleText(part.GenDim.l), CellShade::Grey));
        rows.push_back(Plain("Κάσωμα", "", CellShade::Grey));
    } else if (part.ObjType == ObjTypeCodes::Door) {
        rows.push_back(Plain("Μήκος", SingleText(part.GenDim.l), CellShade::Default, true));
        rows.push_back(Plain("Ύψος", SingleText(part.GenDim.h), CellShade::Default, true));
        rows.push_back(Plain("Τύπος", DoorMaterialText(part), CellShade::Grey));
        rows.push_back(FinishRow(part));
        // An empty code compares unequal to 3, so doors without a readable material get no extra
        // rows.
        if (Code(part.tmModel) == kFramedDoorMaterial) {
            rows.push_back(ListRow({"3", "4"}));
            rows.push_back(ListRow({"-", "+"}));
        }
    } else {
        rows.push_back(
            Plain("Ύψος τοποθέτησης", SingleText(part.Position.z), CellShade::White, true));
        rows.push_back(Plain("Μήκος", SingleText(part.GenDim.l), CellShade::Grey, true));
    }
    return rows;
}

} // namespace wardrobe
