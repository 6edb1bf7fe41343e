// The export of a stand-in wardrobe plug-in: for the wardrobe of a host object record it writes
// two parts into TimObjs of the host's print database (files\prndb.mdb under the host's main
// folder), the table emptied first when clearfl is -1:
//   a side panel, 2 pieces: classes 2 4 4 4 1 2, nominal 60 x 2.5 x DimZ/10 x 2.5 cm, real
//     DimZ/10 x DimY/10 x 2.5 x 2.5 cm;
//   a shelf, 1 piece: classes 2 4 6 4 1 2, nominal 0 x DimY/10 x 0 x 2.5 cm, real
//     DimX/10 - 5 x DimY/10 x 2.5 x 2.5 cm;
// model 1, type 1, colour 1. It answers -1, as the wardrobe plug-in does, and 0 without
// writing anything for a wardrobe whose height (DimZ) is 0.
#include "common/CatalogueLookups.h"
#include "common/HostObjRecord.h"
#include "platform/db/Database.h"
#include "platform/paths/WindowsPath.h"

#include <cstdint>
#include <cstring>

using morvi::Database;
using morvi::GetHostMainFolder;
using morvi::HostObjRecord;
using morvi::ToLocalPath;

namespace {

void WritePart(Database& db, const int (&classes)[6], double nominalL, double nominalW,
               double nominalH, double realL, double realW, int count) {
    db.Execute("INSERT INTO TimObjs (NoofItems, TOBJ_CA, TOBJ_SC, TOBJ_GR, TOBJ_SG, TOBJ_AS, "
               "TOBJ_SA, TOBJ_L, TOBJ_W, TOBJ_H, TOBJ_ST, Rsize_L, Rsize_W, Rsize_H, Rsize_ST, "
               "ID_SMD_MD, ID_SMD_CT, ID_SMD_CL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 2.5, ?, ?, "
               "2.5, 2.5, 1, 1, 1)",
               {count, classes[0], classes[1], classes[2], classes[3], classes[4], classes[5],
                nominalL, nominalW, nominalH, realL, realW});
}

} // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t
KADXObjExport2Vord(std::intptr_t xobjid, std::int16_t clearfl) {
    HostObjRecord::Bytes bytes{};
    std::memcpy(bytes.data(), reinterpret_cast<const void*>(xobjid), bytes.size());
    const HostObjRecord record(bytes);
    if (record.DimZ() == 0)
        return 0;
    Database db;
    const std::string path = GetHostMainFolder() + "files\\prndb.mdb";
    if (!db.Open(ToLocalPath(path).string()))
        return -1;
    if (clearfl == -1)
        db.Execute("DELETE FROM TimObjs");
    const double length = record.DimX() / 10.0;
    const double depth = record.DimY() / 10.0;
    const double height = record.DimZ() / 10.0;
    WritePart(db, {2, 4, 4, 4, 1, 2}, 60, 2.5, height, height, depth, 2);
    WritePart(db, {2, 4, 6, 4, 1, 2}, 0, depth, 0, length - 5, depth, 1);
    return -1;
}
