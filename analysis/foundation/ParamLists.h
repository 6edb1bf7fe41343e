#pragma once
// Captions of the catalogue's parameter codes: the lists of CatalogueDbState::ParamLists, one
// per kind of ParamCodeTables, filled by OpenCatalogueDb.
#include <string>

namespace analysis {

// Reads the kind's TIMPARAM rows of the current catalogue, for the catalogue's parameter
// language (always 0: rows of other languages are never read), in TPAR_CODE order, into the
// kind's list. A failed query leaves the list empty and answers false (LastError of the
// catalogue database tells why). Used by OpenCatalogueDb.
bool LoadParamList(int kind);

// The caption of a code of a kind: " " for code 0; "?????" for a code below 0 or above the
// number of the kind's rows (so for every code but 0 of a kind without rows, and for every code
// while the catalogue is closed or of a kind outside 0 to 17); else TPAR_DESR of the code-th
// row, with "*" in front when its TPAR_ST is not True (a retired entry). The list's current row
// is left on that row.
std::string GetParamText(int kind, int code);

} // namespace analysis
