#pragma once
// Following a structure link or a sub-structure item: by its redirection type the row it leads
// to is appended (0 a VORD row as a material line, 1 an SVORD row as a sub-structure, 2 a
// TIMOBJ row as a catalogue object), and the link or item leaves the work list. A redirection
// type other than 0, 1, 2, or a row that is missing, leaves nothing behind.
#include <cstdint>

namespace analysis {

// The structure link at AnalCurrentIndex. kAnalStop when the append was stopped (the link then
// stays in the work list); else 0.
std::int16_t AnalRedirTimVord();

// The sub-structure item at AnalCurrentIndex; a stop of the append is not passed on.
void AnalRedirSVordItem();

} // namespace analysis
