#pragma once
// Pricing of the material line just appended (the newest item of the work list) and the
// roll-up of its cost: the line's production specification is settled
// (AnalChooseYlikoProdSpec.h), the material's description, grouping data and supplier are
// copied, the unit price and costing method are found for the specification's price category,
// the supplier's code for the specification, and the cost goes into TimhFun (a number text in
// the system's format) and is added to TimhFun of every ancestor up to the design object.
//
// Costing methods (yl_trop_kostol), with P the line's cost formula valued with ΤΙΜΗ the unit
// price (the unit price itself where the line has no cost formula):
//   -1, 0  P x quantity; a grouped line (grouping allowed, a stock length) P, or of grouping
//          type 2 P x the stock length
//   1      P x quantity x the number in the first print column, to three decimals
//   other  0
// A material missing from the catalogue keeps "Not Found" as its description and costs 0.
namespace analysis {

void AnalPriceYliko();

} // namespace analysis
