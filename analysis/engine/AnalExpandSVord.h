#pragma once
// Expansion of a sub-structure into its items (SVORD_ITEM rows). Question type 1 takes every
// item; 2, 3 and 4 take the items of an answer remembered for this order or for all orders
// (FunVar and the registry value "SVORD3RECID" id "QTYPE3-1" under VordSVord), else ask the
// user in VordSVORDSelection, whose chosen frequency becomes the sub-structure's question type
// and says how the answer is remembered: 2 not, 3 for this order, 4 for all orders. An answer
// is one character per item in query order, "1" taken and "0" left out. The sub-structure
// leaves the work list once expanded.
//
// A remembered answer shorter than the items leaves the extra items out; one longer than the
// items belongs to an older form of the sub-structure: it is dropped and the question asked.
// An answer of more items than the registry holds (499) is remembered for this run only.
#include <cstdint>

namespace analysis {

// The sub-structure at AnalCurrentIndex. kAnalStop when the user stopped the question (the
// sub-structure is removed all the same) or a type-1 append was stopped (it stays); else 0.
std::int16_t AnalExpandSVord();

} // namespace analysis
