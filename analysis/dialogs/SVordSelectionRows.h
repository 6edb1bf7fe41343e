#pragma once
// What the sub-structure items dialog VordSVORDSelection shows and answers, without the form:
// one grid row per sub-structure item (kind and description of its target), the ticks that a
// remembered answer presets, and the answer text read back from the ticks.
#include <string>
#include <string_view>
#include <vector>

namespace morvi {
class Recordset;
} // namespace morvi

namespace analysis {

// Kinds of a sub-structure item's target (SVORD_REDIR_TYPE).
enum SVordItemRedirType : int {
    kRedirMaterial = 0,       // a VORD row, one material line
    kRedirSubStructure = 1,   // an SVORD row
    kRedirRegisterObject = 2, // a TIMOBJ row
};

// Column 2: "Υλικό", "Ημιέτοιμο", "Αντικ.Μητρώου"; "" for any other kind.
std::string SVordItemKindCaption(int redirType);

// Column 3: the description of the target by its kind (AnalFindDescrVORD, AnalFindDescrSVORD,
// AnalFindDescrTIMOBJ); "" for any other kind.
std::string SVordItemTargetDescr(int redirType, int targetId);

// Columns 2 and 3 of one grid row.
struct SVordGridRow {
    std::string kind;
    std::string descr;
    bool operator==(const SVordGridRow&) const = default;
};

// One grid row per SVORD_ITEM row, from the recordset's first row on; the recordset is left
// after its last row.
std::vector<SVordGridRow> SVordGridRows(morvi::Recordset& items);

// The ticks that a remembered answer presets on a grid of `rowCount` rows: row j is ticked when
// character j of the answer is "1". Characters beyond the grid tick nothing: an answer kept
// for a sub-structure that has since lost items never reaches past its rows.
std::vector<bool> RememberedTicks(std::string_view answer, int rowCount);

// The answer text: one "1" (ticked) or "0" per row.
std::string TicksAnswer(const std::vector<bool>& ticks);

} // namespace analysis
