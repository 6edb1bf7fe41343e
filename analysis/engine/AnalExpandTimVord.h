#pragma once
// Expansion of a catalogue object into its structure links (TIMVORD rows): a link applies when
// each of its model, type and colour is the object's or 0 (a column without a value never
// applies). The catalogue object stays in the work list.
#include <cstdint>

namespace analysis {

// Appends a structure link below the catalogue object at AnalCurrentIndex for every link that
// applies, in the order of the query. kAnalStop, at once, when an append was stopped; else 0.
std::int16_t AnalExpandTimVord();

} // namespace analysis
