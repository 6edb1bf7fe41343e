#pragma once
// The dispatcher of the analysis run: the item at AnalCurrentIndex goes to the step of its kind.
// A design object is matched to a catalogue object (AnalMatchTimObj.h), a catalogue object is
// expanded into its structure links, and links, sub-structures and sub-structure items are
// followed (AnalExpandTimVord.h and beside it); material lines and notes need nothing.
#include <cstdint>

namespace analysis {

// The result of a step that is done.
inline constexpr std::int16_t kItemDone = 2;

// Shows "Επεξεργάστηκαν " k " από " n (the current position and the work list's count) and
// processes the item. Answers kAnalStop when the expansion of a catalogue object, the following
// of a structure link or the expansion of a sub-structure was stopped; else kItemDone.
std::int16_t AnalProcessItem();

} // namespace analysis
