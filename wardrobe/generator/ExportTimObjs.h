#pragma once
// The export of a wardrobe's parts to table TimObjs of the print database (files\prndb.mdb),
// where the analysis reads the wardrobes of a solution as catalogue items with sizes. For each
// part, the link table XOBJ_DERAZAVA25_LINK of the catalogue database names the register item
// (TIMOBJ) of the plug-in's current catalogue that serves the part's kind; the part gives one
// row joining the item's classification and nominal sizes with the part's own sizes in
// centimetres, its count and its product codes. A part whose kind has no such item gives none.
#include <cstdint>
#include <string>

#include "platform/db/DbValue.h"
#include "wardrobe/model/BRMOBJ.h"

namespace wardrobe {

// The kind a part is looked up under: 36 for a door of material 3 (MDF with grooves), 35 for a
// door of material 4 (MDF), else the part's ObjType.
std::int16_t LinkKind(const BRMOBJ& part);

// The four sizes a part is exported with (Rsize_L, Rsize_W, Rsize_H, Rsize_ST), taken from its
// nominal sizes in millimetres by its object type: a size in cm as a Single (1234 mm gives
// 123.4, bound through its shortest decimal text), a size in whole cm rounded half up as a
// Double (1105 mm gives 111), or the integer 0.
struct ExportSizes {
    morvi::DbValue L;
    morvi::DbValue W;
    morvi::DbValue H;
    morvi::DbValue ST;
};
ExportSizes ExportSizesOf(const BRMOBJ& part);

// Writes the current design's parts into TimObjs, after emptying the table when clearfl is not
// 0. The catalogue database is opened read-only. The clearing and every row are one
// transaction: when any step fails (a database that cannot be opened, a missing table, a row
// that cannot be written) the table stays as it was, the answer is false and `error` (when
// given) tells why. WardrobePrice is 0 afterwards whatever the outcome.
bool ExportTimObjs(std::int16_t clearfl, std::string* error = nullptr);

} // namespace wardrobe
