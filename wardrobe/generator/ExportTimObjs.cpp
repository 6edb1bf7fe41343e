/*
 * Writes the design's parts into the TimObjs table of the print database. An Export object opens
 * the catalogue database and then the print database, and prepares the link lookup. Inside one
 * transaction it optionally empties the table, prepares the insert, and then handles each part of
 * DesignObjects in turn: it looks up the catalogue item for the part's link kind and inserts one
 * row that joins the item's fields with the part's converted sizes and product codes. Write needs
 * a successful Open. ExportTimObjs calls Close whatever the outcome.
 */
#include "wardrobe/generator/ExportTimObjs.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/CatalogueDbPassword.h"
#include "common/CatalogueLookups.h"
#include "platform/db/DbTransaction.h"
#include "platform/db/Workspace.h"
#include "platform/paths/WindowsPath.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/ObjTypeCodes.h"

namespace wardrobe {

using morvi::CatalogueDbConnect;
using morvi::CurrentCatalogue;
using morvi::Database;
using morvi::DbParams;
using morvi::DbTransaction;
using morvi::DbValue;
using morvi::GetHostMainFolder;
using morvi::JoinWindowsPath;
using morvi::PreparedQuery;
using morvi::Recordset;
using morvi::ToLocalPath;
using morvi::Workspace;

namespace {

// Both paths are relative to the host's main folder. Open joins them with Windows separators and
// then turns them into local paths.
constexpr const char* kPrintDbFile = "files\\prndb.mdb";
constexpr const char* kCatalogueFile = "files\\QuellDB2.mdb";

// The two parameters are the link kind (USEID) and the current catalogue's TIM_ID. A link whose
// TIMOBJ row is missing comes back with null TIMOBJ fields, and the TIM_ID condition then drops
// it. WritePart reads only the first record, so when several links match, the rowid order makes
// the earliest one win.
constexpr const char* kLinkQuery =
    "SELECT XOBJ_DERAZAVA25_LINK.TYPEID, XOBJ_DERAZAVA25_LINK.USEID, TIMOBJ.* "
    "FROM XOBJ_DERAZAVA25_LINK LEFT JOIN TIMOBJ ON XOBJ_DERAZAVA25_LINK.TIMOBJ_ID = "
    "TIMOBJ.ID_TIMOBJ WHERE XOBJ_DERAZAVA25_LINK.USEID = ? AND TIMOBJ.TIM_ID = ? "
    "ORDER BY XOBJ_DERAZAVA25_LINK.rowid";

// There are eighteen placeholders, bound by position in WritePart in the same order as this column
// list.
constexpr const char* kInsertRow =
    "INSERT INTO TimObjs (NoofItems, TOBJ_CA, TOBJ_SC, TOBJ_GR, TOBJ_SG, TOBJ_AS, TOBJ_SA, "
    "TOBJ_L, TOBJ_W, TOBJ_H, TOBJ_ST, Rsize_L, Rsize_W, Rsize_H, Rsize_ST, ID_SMD_MD, ID_SMD_CT, "
    "ID_SMD_CL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// x/10: centimetres as a Single.
DbValue Cm(float mm) {
    // The division is done in float, so the value stays a Single: 1234 mm gives 123.4.
    return DbValue(mm / 10.0F);
}

// [x/10]: whole centimetres, halves up, as a Double.
DbValue WholeCm(float mm) {
    // The quotient is formed in float, then widened, raised by 0.5 and floored, so halves go up:
    // 1105 mm gives 110.5 and then 111.
    return DbValue(std::floor(static_cast<double>(mm / 10.0F) + 0.5));
}

DbValue Zero() {
    return DbValue(0);
}

bool AnyOf(std::int16_t code, std::initializer_list<std::int16_t> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Stores the reason only when the caller gave a place for it. It always answers false, so callers
// can return its result directly.
bool Fail(std::string* error, const std::string& why) {
    if (error != nullptr) {
        *error = why;
    }
    return false;
}

// The export's two databases and its prepared statements, for one call.
class Export {
public:
    // Opens the catalogue, then the print database, then prepares the link query against the
    // catalogue. It stops at the first failure and reports that object's own last error. Anything
    // already opened is left for Close.
    bool Open(std::string* error) {
        const std::string folder = GetHostMainFolder();
        catalogue_ =
            workspace_.OpenDatabase(ToLocalPath(JoinWindowsPath(folder, kCatalogueFile)).string(),
                                    true, CatalogueDbConnect());
        if (!catalogue_.IsOpen()) {
            return Fail(error, catalogue_.LastError());
        }
        print_ = workspace_.OpenDatabase(
            ToLocalPath(JoinWindowsPath(folder, kPrintDbFile)).string(), false, ";");
        if (!print_.IsOpen()) {
            return Fail(error, print_.LastError());
        }
        link_ = catalogue_.Prepare(kLinkQuery);
        if (!link_.IsPrepared()) {
            return Fail(error, link_.LastError());
        }
        return true;
    }

    // Each early return happens before Commit, so neither the clearing nor the rows written so far
    // are kept.
    bool Write(std::int16_t clearfl, std::string* error) {
        DbTransaction transaction(print_);
        if (!transaction.Active()) {
            return Fail(error, print_.LastError());
        }
        // A negative answer from Execute counts as failure. A clearfl of 0 keeps the existing rows
        // and appends after them.
        if (clearfl != 0 && print_.Execute("DELETE FROM TimObjs") < 0) {
            return Fail(error, print_.LastError());
        }
        insert_ = print_.Prepare(kInsertRow);
        if (!insert_.IsPrepared()) {
            return Fail(error, insert_.LastError());
        }
        // The current catalogue's id is read once and used in the lookup of every part.
        const std::int16_t catalogue = CurrentCatalogue().TIM_ID;
        // Parts are written in DesignObjects order, and the first part that fails ends the whole
        // export.
        for (const BRMOBJ& part : DesignObjects()) {
            // cppcheck-suppress useStlAlgorithm
            if (!WritePart(part, catalogue, error)) {
                return false;
            }
        }
        if (!transaction.Commit()) {
            return Fail(error, print_.LastError());
        }
        return true;
    }

    // Statements are released before their database, and the databases before the workspace. This
    // runs after a failed Open as well.
    void Close() {
        insert_ = PreparedQuery();
        link_ = PreparedQuery();
        print_.Close();
        catalogue_.Close();
        workspace_.Close();
    }

private:
    // A query that cannot run fails the export. An empty result, or a null item id, means the kind
    // has no catalogue item, and the part is skipped with success.
    bool WritePart(const BRMOBJ& part, std::int16_t catalogue, std::string* error) {
        std::optional<Recordset> link = link_.Open({LinkKind(part), catalogue});
        if (!link) {
            return Fail(error, link_.LastError());
        }
        if (link->Eof() || link->Field("ID_TIMOBJ").IsNull()) {
            return true;
        }
        const ExportSizes sizes = ExportSizesOf(part);
        // The item's TOBJ_STAU field fills the TOBJ_ST column. The count and the three product
        // codes come from the part itself.
        const DbParams row = {DbValue(part.NoofObjs),
                              link->Field("TOBJ_CA"),
                              link->Field("TOBJ_SC"),
                              link->Field("TOBJ_GR"),
                              link->Field("TOBJ_SG"),
                              link->Field("TOBJ_AS"),
                              link->Field("TOBJ_SA"),
                              link->Field("TOBJ_L"),
                              link->Field("TOBJ_W"),
                              link->Field("TOBJ_H"),
                              link->Field("TOBJ_STAU"),
                              sizes.L,
                              sizes.W,
                              sizes.H,
                              sizes.ST,
                              DbValue(part.ProdInfo.Md),
                              DbValue(part.ProdInfo.CT),
                              DbValue(part.ProdInfo.cl)};
        // Opening the insert statement with the bound row runs it once.
        if (!insert_.Open(row)) {
            return Fail(error, insert_.LastError());
        }
        return true;
    }

    Workspace workspace_{"wrkMain", "admin", ""};
    Database catalogue_;
    Database print_;
    PreparedQuery link_;
    PreparedQuery insert_;
};

} // namespace

// Only doors are remapped. A door whose tmModel is 3 is looked up as kind 36, and one whose
// tmModel is 4 as kind 35. Any other door, and every other part, is looked up under its own
// ObjType.
std::int16_t LinkKind(const BRMOBJ& part) {
    if (part.ObjType == ObjTypeCodes::Door) {
        if (part.tmModel == Variant(3)) {
            return 36;
        }
        if (part.tmModel == Variant(4)) {
            return 35;
        }
    }
    return part.ObjType;
}

// Each branch decides which of the part's l, w and h go to Rsize_L, W and H, and which of them are
// rounded to whole cm. For example, a type 5 part with h 2205, l 600 and w 18 gives 221, 60 and
// 1.8.
ExportSizes ExportSizesOf(const BRMOBJ& part) {
    const Dimensions& d = part.GenDim;
    const std::int16_t type = part.ObjType;
    if (type == 1 || type == 2) {
        return {Cm(d.h), Cm(d.w), Cm(d.l), Cm(d.st)};
    }
    if (type == 4) {
        return {Cm(d.h), Cm(d.l), Cm(d.w), Cm(d.st)};
    }
    if (type == 5) {
        return {WholeCm(d.h), Cm(d.l), Cm(d.w), Cm(d.st)};
    }
    if (type == 9) {
        return {WholeCm(d.h), Cm(d.w), Cm(d.l), Cm(d.st)};
    }
    if (type == 10) {
        return {Cm(d.l), Cm(d.h), Cm(d.w), Cm(d.st)};
    }
    if (type == 17) {
        return {WholeCm(d.l), Cm(d.h), Cm(d.w), Cm(d.st)};
    }
    if (type == 33) {
        return {WholeCm(d.w), Cm(d.l), Cm(d.h), Cm(d.st)};
    }
    if (type == 16) {
        return {WholeCm(d.h), Cm(d.w), Zero(), Zero()};
    }
    // These types export only their length, in whole cm. The range covers 19 to 29 inclusive.
    if (AnyOf(type, {11, 12, 13, 101, 103}) || (type >= 19 && type <= 29)) {
        return {WholeCm(d.l), Zero(), Zero(), Zero()};
    }
    if (AnyOf(type, {6, 7, 14, 15, 18, 116, 117})) {
        return {Zero(), Zero(), Zero(), Zero()};
    }
    if (AnyOf(type, {104, 105, 112, 113, 114, 115})) {
        return {Cm(d.l), Cm(d.w), Cm(d.h), Zero()};
    }
    // Every type not matched above exports l, w, h and st, each in cm.
    return {Cm(d.l), Cm(d.w), Cm(d.h), Cm(d.st)};
}

// Write runs only after Open succeeds, because of the &&. Close and the WardrobePrice reset run on
// success and on failure alike.
bool ExportTimObjs(std::int16_t clearfl, std::string* error) {
    Export exporter;
    const bool done = exporter.Open(error) && exporter.Write(clearfl, error);
    exporter.Close();
    WardrobePrice() = 0;
    return done;
}

} // namespace wardrobe
