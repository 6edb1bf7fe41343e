#pragma once
// Descriptions of catalogue rows by their id, for the sub-structure items dialog. Each runs one
// query on the open catalogue database, restricted to the current catalogue's TIM_ID, and
// records its statement in LastSql first. A row is found when the query gives at least one; a
// Null description reads as "".
#include <cstdint>
#include <string>

namespace analysis {

inline constexpr const char* kMaterialNotFoundDescr = "<Το υλικό δεν βρέθηκε στο μητρώο ειδών>";
inline constexpr const char* kRegisterObjectNotFoundDescr =
    "<Το αντικείμενο δεν βρέθηκε στο μητρώο ειδών>";
inline constexpr const char* kSubStructureNotFoundDescr =
    "<Το ημιέτοιμο δεν βρέθηκε στο μητρώο ειδών>";

// The VORD row with ID_VORD = id: the description of its material (AnalFindDescrYLIKO of its
// ID_YLIKO); kMaterialNotFoundDescr without a row.
std::string AnalFindDescrVORD(std::int32_t id);
// The YLIKO row with ID_YLIKO = id: its PER_YLIKO; kMaterialNotFoundDescr without a row.
std::string AnalFindDescrYLIKO(std::int32_t id);
// The TIMOBJ row with ID_TIMOBJ = id: its row description (GetTimObjRowDescr);
// kRegisterObjectNotFoundDescr without a row.
std::string AnalFindDescrTIMOBJ(std::int32_t id);
// The SVORD row with ID_SVORD = id: its PER_SVORD; kSubStructureNotFoundDescr without a row.
std::string AnalFindDescrSVORD(std::int32_t id);

} // namespace analysis
