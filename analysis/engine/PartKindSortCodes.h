#pragma once
// The sort codes of material rows by their description, which the edition "VELDA" writes into
// the print table at print position 2 so that a box's parts come in the order of their making:
// sides 1, bottoms 2, backs 3, rails 4, fixed parts 5, shelves 6, then doors, fronts and
// drawer parts from 99930, anything else 99999.
#include <cstdint>
#include <string_view>

namespace analysis {

// The code of a trimmed description, compared exactly.
std::int32_t PartKindSortCode(std::string_view description);

} // namespace analysis
