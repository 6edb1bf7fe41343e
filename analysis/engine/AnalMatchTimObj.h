#pragma once
// Matching of a design object to one object of the catalogue's item register (TIMOBJ): by its
// six classification codes and its four sizes; when no object matches exactly, one size after
// another is left out (length, width, height, then every size); a design object of kind code 51
// is matched with the length 100 and no relaxation. Exactly one candidate is taken; otherwise
// the user chooses in the recipe choice VordItemNotFound: a listed candidate, a register object
// from the browser, or a special construction with a note.
#include <cstdint>

namespace morvi {
class Recordset;
} // namespace morvi

namespace analysis {

// The kind code of a design object matched with the length 100.
inline constexpr std::int16_t kLengthHundredKind = 51;

// Results of the choice, kept as the design object's status.
inline constexpr std::uint8_t kChoiceUnusable = 0;
inline constexpr std::uint8_t kChoiceTaken = 1;
inline constexpr std::uint8_t kChoiceSpecial = 3;

// Matches the design object at AnalCurrentIndex: appends its catalogue object (or its note) and
// sets its status.
void AnalMatchTimObj();

// Takes the single candidate without asking; otherwise asks VordItemNotFound with the
// candidates and the reason (ItemNotFoundReason; 99 whenever there is no candidate) and appends
// what the answer names. An answer that names no row (a position past the candidates, an id the
// catalogue does not hold) is dropped and the question asked again; an answer that is none of
// the three shows "Error redirection return flag" and appends nothing.
std::uint8_t AnalChooseTimObj(morvi::Recordset& candidates, std::int16_t reason);

} // namespace analysis
