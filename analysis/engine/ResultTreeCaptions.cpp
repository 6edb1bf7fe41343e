/*
 * Builds the fixed-width captions of object and material rows in the result tree, and the shared
 * texts (model text, class text, price with profit, cut list) that the print table also uses. Each
 * field is laid to its width by FormatFixedField. Object captions can be made from the row of
 * AnalyshOutputCollection at a position. Material captions also depend on
 * PrintList().PriceColumnSwitch.
 */
#include "analysis/engine/ResultTreeCaptions.h"

#include "analysis/engine/FormatFixedField.h"
#include "analysis/engine/PrintListState.h"
#include "analysis/foundation/ParamCodeTables.h"
#include "analysis/foundation/ParamLists.h"
#include "analysis/foundation/RegistrySettings.h"
#include "analysis/foundation/RoundTo3Decimals.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace analysis {

using morvi::DoubleText;
using morvi::FixedDecimalsText;
using morvi::ReadNumber;
using morvi::SingleDecimal;
using morvi::Trim;
namespace {

std::string Field(std::string_view text, int width, int align) {
    return FormatFixedField(text, width, align, kTrailBlank);
}

std::string HandleField(std::int16_t handle) {
    // Handle 5 takes six blanks, the same width as a 3-place caption plus three blanks.
    if (handle == 5)
        return std::string(6, ' ');
    return Field(GetParamText(kParamEA, handle), 3, kAlignRight) + "   ";
}

} // namespace

std::string ModelText(const AnalyshClass& row) {
    // The inner trims remove each caption's padding. The outer trim removes blanks left at the
    // ends by empty captions.
    return Trim(Trim(GetParamText(kParamMD, row.Md)) + " " + Trim(GetParamText(kParamCT, row.CT)) +
                " " + Trim(GetParamText(kParamCL, row.cl)));
}

std::string ClassText(const AnalyshClass& row) {
    // The array is indexed by the kind itself, so the loop needs kParamCA to kParamSA to run 0 to
    // 5 in this order.
    const std::int16_t codes[] = {row.ca, row.sc, row.gr, row.sg, row.ass, row.sa};
    std::string text;
    for (int kind = kParamCA; kind <= kParamSA; ++kind) {
        std::string caption = GetParamText(kind, codes[kind]);
        std::replace(caption.begin(), caption.end(), '.', ' ');
        // The first caption gets no leading blank.
        text += (kind == kParamCA ? "" : " ") + Trim(caption);
    }
    return text;
}

double PriceWithProfit(std::string_view cost) {
    // For example, cost "100" with ProfitPercent 20 gives 100 × 1.2 = 120, rounded to three
    // decimals.
    return RoundTo3Decimals(ReadNumber(cost) * (1 + SingleDecimal(Settings().ProfitPercent) / 100));
}

float AddToPrintListTotal(float total, double price) {
    // The sum is made in double and cast back, so the total is rounded to single precision after
    // each row.
    return static_cast<float>(static_cast<double>(total) + price);
}

std::string CutListText(const AnalyshClass& row) {
    // If any one of the three is missing, the text is empty, so both the caption and cutdim leave
    // the cut list out.
    if (row.yl_omad_allow == 0 || row.yl_omad_diast == 0 || row.notes.empty())
        return {};
    return "(Κοπή:" + row.notes + ")";
}

std::string CountText(std::int32_t count, std::size_t width) {
    const std::string digits = std::to_string(count);
    // Subtracting the min prevents underflow: 7 in width 6 gets five blanks, while 12345 in width
    // 4 stays "12345" with no padding.
    return std::string(width - std::min(width, digits.size()), ' ') + digits;
}

std::string SizeText(float size) {
    return FixedDecimalsText(SingleDecimal(size), 1, 2);
}

std::string ObjectNodeText(const AnalyshClass& row) {
    return Field(ModelText(row), 35, kAlignLeft) + " " + Field(ClassText(row), 60, kAlignLeft) +
           " " + Field(CountText(row.fun_noofitems, 4) + "x ", 6, kAlignRight) + "(" +
           Field(SizeText(row.l) + "x", 8, kAlignRight) +
           Field(SizeText(row.w) + "x", 8, kAlignRight) +
           Field(SizeText(row.h) + " ", 8, kAlignRight) +
           (row.st != 0 ? Field(SizeText(row.st), 7, kAlignLeft) : std::string(7, ' ')) + ") " +
           HandleField(row.handle);
}

std::string AnalMakeObjNodeText(std::int32_t position) {
    const auto row = PrintList().AnalyshOutputCollection.Item(position);
    // A position with no row gives an empty caption.
    return row ? ObjectNodeText(*row) : std::string();
}

std::string MaterialNodeText(const AnalyshClass& row) {
    // The header, value and footer of columns 1 to 5 are joined with no separators; the caption
    // then lays the whole into 40 places.
    const std::string columns = "  " + row.colhdr(1) + row.colfun1 + row.colftr(1) + row.colhdr(2) +
                                row.colfun2 + row.colftr(2) + row.colhdr(3) + row.colfun3 +
                                row.colftr(3) + row.colhdr(4) + row.colfun4 + row.colftr(4) +
                                row.colhdr(5) + row.colfun5 + row.colftr(5);
    std::string text = Field(ModelText(row), 35, kAlignLeft) + " " +
                       Field(Trim(row.descr), 41, kAlignLeft) +
                       Field(" " + Trim(row.yl_per_prom), 20, kAlignRight) +
                       CountText(row.fun_noofitems, 4) + "x " + Field(columns, 40, kAlignLeft);
    // The price field is added only when the switch is on, so the caption's width depends on it.
    if (PrintList().PriceColumnSwitch != 0)
        text += Field(DoubleText(PriceWithProfit(row.TimhFun)), 10, kAlignRight);
    return text + CutListText(row);
}

} // namespace analysis
