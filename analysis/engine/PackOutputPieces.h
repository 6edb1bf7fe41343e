#pragma once
// First-fit packing of a grouped material's pieces into stock bars, for a material line whose
// grouping is allowed and whose stock length yl_omad_diast is not 0.
//
// Piece p: the number in the line's colfun1; allowance a: yl_omad_pros_mhkos at its decimal
// value. Each of the line's fun_noofitems pieces looks for the first bar, from bar 1 (later
// pieces of the line from the bar that took the previous one), whose used length u leaves room:
// u + p <= the bar's stock length S. It then takes u + p, and u + p + a when that still fits;
// its length text joins the bar's cut list (notes) after a "-". A piece that fits no bar opens
// the next bar: a row copied from the line under the bar key (own key, "V", bar number, "root",
// ancestors), quantity 1, used length p + a (p alone when p is not below S), cut list the
// piece's text. A piece of exactly the stock length leaves an empty cut list. The bar keeps the
// cost of the line that opened it. Comparisons are exact; a quantity below 1 packs nothing.
//
// Bars are shared by every line of the same item key and the same shown ancestors.
#include <string>

#include "analysis/foundation/AnalyshClass.h"

namespace analysis {

void PackOutputPieces(const AnalyshClass& line, const std::string& ownKey,
                      const std::string& ancestors);

} // namespace analysis
