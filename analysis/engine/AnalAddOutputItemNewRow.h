#pragma once
// The row that the output pass adds when AnalyshOutputCollection holds no row under an item's
// row key: a copy of the work item under that key, and for a material line that is not packed
// its length, quantity and cost put in the row's form.
#include <cstdint>
#include <memory>
#include <string_view>

#include "analysis/foundation/AnalyshClass.h"

namespace analysis {

// Adds the row of the work item at the 1-based position under the row key and answers it;
// nullptr when the position holds no item or the key is taken.
//  - design objects, catalogue objects and notes: an exact copy apart from key;
//  - material line, grouping allowed and grouping type 1 or 2: colfun1 the total length
//    (length times quantity), quantity 1, TimhFun written back as a number text;
//  - material line, grouping allowed and another type: the copy as it is;
//  - material line, grouping not allowed: TimhFun written back as a number text.
std::shared_ptr<AnalyshClass> AnalAddOutputItemNewRow(std::int32_t position,
                                                      std::string_view rowKey);

// The same for an item at hand.
std::shared_ptr<AnalyshClass> AddOutputRow(const AnalyshClass& item, std::string_view rowKey);

// A number text written back in the system's form ("12.50" gives "12,5").
std::string NormalisedNumberText(std::string_view text);

} // namespace analysis
