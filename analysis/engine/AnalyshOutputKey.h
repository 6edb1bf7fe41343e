#pragma once
// The item key (AnalyshOutputKey) of a work item: its kind's name followed by tagged values of
// exactly the fields that must agree for two items to share one row of a print list. The output
// pass joins item keys into row keys ("own key" + "root" + the shown ancestors' keys); the
// result tree splits a row key again at its first "root".
//
//   design object     TRANSOBJ CA SC GR SG AS SA L W H ST MD CT CL HD
//   catalogue object  TIMOBJ CR (the design object's position) and the fourteen values above
//   material line     VORD DESCR MD CT, the colour part, [CL again when grouped], then for
//                     k = 1 to 5: CHk colhdrk, CFk colfunk ("ΧΧΧ" for CF1 when grouped), CTk
//                     colftrk
//   note              NOTE NAME IDX (its own position)
//   any other kind    the empty text
//
// The colour part is "CL0" at print position 4 in the edition "VELDA", else "CL" and the
// colour. Sizes are the shortest text of the single-precision value with the system's decimal
// separator; whole numbers plain decimal digits; texts as stored, except that a lower-case
// "root" inside a text is written "ROOT": keys compare without regard to letter case, so the
// rows stay the same, and the first "root" of a row key is always the separator.
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/foundation/AnalyshClass.h"
#include "analysis/foundation/AnalyshCollection.h"

namespace analysis {

inline constexpr std::string_view kRootKey = "root";
// The value of CF1 in the key of a material line whose lines are grouped.
inline constexpr std::string_view kGroupedLengthMark = "ΧΧΧ";

// The item key of the item at a 1-based position of the work list, for a print position (1 to
// 53). Position 0 gives "root" without reading the list; a position that holds no item gives
// the empty text.
std::string AnalMakeItemKey(std::int32_t position, std::int16_t printPosition);

// The item key of an item that stands at `position` of its list.
std::string ItemKeyOf(const AnalyshClass& item, std::int32_t position, std::int16_t printPosition);

// Whether the collection holds an item under the key (letter case ignored); false for the
// empty key.
bool AnalKeyExists(std::string_view key, const AnalyshCollection& collection);

} // namespace analysis
