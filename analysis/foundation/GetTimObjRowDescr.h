#pragma once
// The one-line description of a register object that the recipe-choice and sub-structure
// dialogs show: the captions of its six class codes and its sizes,
// "Ντουλάπια, Κρεμαστά,  , Ομάδα Β1, Σετ, Λευκό (60x58,5x72) (1,8)".
#include <string>

namespace morvi {
class Recordset;
} // namespace morvi

namespace analysis {

// The description of the current row of a TIMOBJ recordset (TOBJ_CA ... TOBJ_SA, TOBJ_L,
// TOBJ_W, TOBJ_H, TOBJ_STAU). Captions come from GetParamText: code 0 gives a blank, a code
// beyond its list (or beyond 16 bits) "?????". Sizes are single-precision number texts with the
// system's decimal separator.
std::string GetTimObjRowDescr(const morvi::Recordset& row);

// The same for a row of design-object columns (OBJ_CA ... OBJ_SA, OBJ_L, OBJ_W, OBJ_H, OBJ_ST).
std::string GetObjRowDescr(const morvi::Recordset& row);

} // namespace analysis
