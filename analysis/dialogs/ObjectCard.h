#pragma once
// The object card of VordChooseObject without its window: the rows of a leaf, the handle
// positions, the three linked production-specification lists (model, type, colour), the sketch
// lookups and the answer of the dialog.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/sketch/RullDraw.h"

namespace morvi {
class Database;
} // namespace morvi

namespace analysis {

// The browser's answers. "ΟΚ" is written with the Greek capitals Omicron and Kappa.
inline constexpr const char* kChooseObjectOk = "\u039F\u039A";
inline constexpr const char* kChooseObjectCancel = "CANCEL";

// Sketch codes from this one on have no drawing in the sketch library.
inline constexpr long long kSketchCodeLimit = 284;

// The TIMOBJ rows of a leaf: "SELECT * FROM TIMOBJ" with the WHERE text of its key at the
// length level, code filter included (the text goes to LastSql first). Nothing on failure.
std::optional<morvi::Recordset> LoadObjCardRows(morvi::Database& db, std::string_view key,
                                                int timId, std::string_view codeFilter);

// A number of the card in the user's number format; "" for Null.
std::string CardNumberText(const morvi::DbValue& value);

// The handle positions (codes of parameter kind EA) that a TOBJ_HANDLE allows, in order;
// none for a value outside 1 to 6.
std::vector<int> HandlePositions(long long tobjHandle);

// One entry of a drop-down list and the id it carries.
struct ComboEntry {
    std::string text;
    int id = 0;
    bool operator==(const ComboEntry&) const = default;
};
// Adds the entry as the last one unless an entry carries the id already.
void AddComboItemOnce(std::vector<ComboEntry>& list, const std::string& text, int id);

enum class SpecList { Model, Type, Colour };

// What the specification lists take from the object's row.
struct ObjectSpecSource {
    long long idTimObj = 0; // ID_TIMOBJ
    long long smodel = 0;   // TOBJ_SMODEL: 0 the object's own TIMSMODEL_BP rows, else a set
};
ObjectSpecSource SpecSourceOf(const morvi::Recordset& row);

// The statement of a list: model ids of the object (or of its set); type ids of a model; colour
// ids of a model and type.
std::string SpecListStatement(SpecList list, const ObjectSpecSource& object, int timId, int modelId,
                              int typeId);
// The list's entries: each distinct id once, with its caption (parameter kind MD, CT or CL),
// id 0 as "ΧΩΡΙΣ ΜΟΝΤΕΛΟ", "ΧΩΡΙΣ ΤΥΠΟ" or "ΧΩΡΙΣ ΧΡΩΜΑ"; no rows (or a failed query) give that
// single entry with id 0. The statement's text goes to LastSql first.
std::vector<ComboEntry> LoadSpecEntries(morvi::Database& db, SpecList list,
                                        const ObjectSpecSource& object, int timId, int modelId,
                                        int typeId);
// The text of id 0 in a list.
std::string NoSpecText(SpecList list);

// The entry selected when a list is filled: the first whose id is lastId, else the first; -1
// for an empty list.
int PreselectIndex(const std::vector<ComboEntry>& entries, int lastId);

// The tag that "Επιλογή" gives: "ΟΚ" when the quantity's leading number is above 0, else
// "CANCEL".
std::string ChooseObjectTag(std::string_view quantityText);

// The rectangle a 2D sketch is drawn into: 0.1 and 0.9 of the picture's inner width and
// height, rounded to whole pixels, halves to even.
morvi::RullRect SketchRectangle(int innerWidth, int innerHeight);

// The record source of the sketch database's lookup.
std::string ScetchRecordSource(long long code, int kind);

// The row of table Scetches for a code and kind (0 a 2D sketch, 1 a 3D picture) in the sketch
// database `databaseName` (a Windows-style path). `ok` false when the database cannot be opened
// or queried; `found` whether the row exists, `picture` its Picture.
struct ScetchLookup {
    bool ok = false;
    bool found = false;
    std::string picture;
};
ScetchLookup LookupScetch(const std::string& databaseName, long long code, int kind);

// The local file of a 3D picture named by the sketch database, inside the pictures folder (a
// Windows-style path). A name that is empty, absolute, carries a drive, or climbs out of the
// folder (with ".." or through a link) is refused: nothing.
std::optional<std::filesystem::path> PictureFile(std::string_view picturesFolder,
                                                 std::string_view picture);

} // namespace analysis
