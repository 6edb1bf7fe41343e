#pragma once
// The captions of the result tree: one line of fixed-width fields per object and material row,
// so that in the tree's fixed-pitch font quantities and sizes stand in columns and siblings,
// sorted by caption, come ordered by model and then by description. Also the texts that the
// print table shares with them: the model text, the class text, the price with profit.
//
// Fields are laid by FormatFixedField with a closing blank; numbers take the system's decimal
// separator.
//
// Object caption (143 characters): model text (35, left), " ", class text (60, left), " ",
// quantity "@@@@x " (6, right), "(", l "###0.0#x" (8, right), w likewise, h "###0.0# "
// (8, right), st "###0.0#" (7, left; 7 blanks when st is 0), ") ", then six blanks for handle 5,
// else the handle caption (3, right) and three blanks.
//
// Material caption: model text (35, left), " ", descr trimmed (41, left), " " and the supplier's
// code trimmed (20, right), the quantity "@@@@x " (not cut), two blanks and the five print
// columns run together (40, left); with PriceColumnSwitch on the price with profit (10, right);
// for a grouped material with a stock length and a cut list, "(Κοπή:" cut list ")".
//
// Note caption: the row's notes.
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/foundation/AnalyshClass.h"

namespace analysis {

// The captions of the row's model, type and colour, each trimmed, joined with one blank, the
// whole trimmed.
std::string ModelText(const AnalyshClass& row);

// The captions of the six class codes, each with "." read as a blank and trimmed, joined with one
// blank (an empty caption leaves two blanks).
std::string ClassText(const AnalyshClass& row);

// The cost of a row with profit: RoundTo3Decimals(cost x (1 + ProfitPercent / 100)), the
// profit percentage at its decimal value.
double PriceWithProfit(std::string_view cost);

// A print list's total with one more material row's price with profit added: the total is held
// in single precision and shown by its single-precision text, so the sum is rounded to it after
// every row, as the analysis window adds its rows.
float AddToPrintListTotal(float total, double price);

// A grouped material's cut list as captions and the print table show it, "(Κοπή:250-250)";
// empty unless grouping is allowed, the stock length is not 0 and the notes hold a list.
std::string CutListText(const AnalyshClass& row);

// A count laid right-aligned into `width` places ("@@@@" patterns); a longer count stays whole.
std::string CountText(std::int32_t count, std::size_t width);

// A size as the "###0.0#" pattern writes it ("60,0", "45,5", "1,8").
std::string SizeText(float size);

// The caption of the object row at the 1-based position: made from the row of
// AnalyshOutputCollection at that position (so that an edition's dropping of the colour in the
// report copy does not reach it).
std::string AnalMakeObjNodeText(std::int32_t position);
std::string ObjectNodeText(const AnalyshClass& row);

// The caption of a shown material row of the report copy.
std::string MaterialNodeText(const AnalyshClass& row);

} // namespace analysis
