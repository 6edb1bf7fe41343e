#pragma once
// The production specification of a material line, the newest item of the work list, before it
// is priced (AnalPriceYliko.h): the line's own codes when the material's specifications hold
// them; else as ProdSpecChoice.h settles it, with none offered giving 0, 0, 0 and the answers
// remembered for this order or for all orders (then also in the registry, VordSetQuest).
#include <cstdint>

namespace analysis {

// The three are set to the specification to price with. True when the line's codes stand
// (held, or the material is missing from YLIKO: "Το υλικό δεν βρέθηκε ...." is shown then);
// false when they were settled otherwise.
bool AnalChooseYlikoProdSpec(std::int16_t& Md, std::int16_t& CT, std::int16_t& cl);

} // namespace analysis
