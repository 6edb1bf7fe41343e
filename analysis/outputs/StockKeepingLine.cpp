/*
 * Turns one row's inputs into a fixed-width stock-keeping line. Number fields are 8 positions of
 * dot-decimal text without a leading zero. Text fields are converted to code page 1253, and order
 * name, customer name, code and storage to code page 737. StockQuantity derives the quantity from
 * the unit code. The money fields are then reckoned from that quantity as its field shows it. The
 * write mode swaps the quantity and pieces fields and sets what an unknown unit shows.
 */
#include "analysis/outputs/StockKeepingLine.h"

#include "analysis/engine/FormatFixedField.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/CodePage.h"
#include "platform/text/Utf8.h"

#include <cmath>
#include <cstdio>

namespace analysis {

using morvi::DoubleTextDot;
using morvi::ReadNumber;
using morvi::TrimLeft;
using morvi::Utf8ToCp1253;
using morvi::Utf8ToCp737;

namespace {

constexpr int kNumberWidth = 8;

// A field in code page 1253: the text left-aligned; `full` lets it fill the last position.
std::string Field(const std::string& text, int width, bool full = true) {
    // Each field is fitted in UTF-8 first and then converted, so the width counts characters, not
    // bytes.
    return Utf8ToCp1253(FormatFixedField(text, width, kAlignLeft, full ? kTrailFull : kTrailBlank));
}

// A field in the OEM code page: the text converted as ConvertTextToOem converts it (leading
// blanks dropped, one byte per character), then fitted.
std::string OemField(const std::string& text, int width, bool full = true) {
    return Utf8ToCp737(
        FormatFixedField(TrimLeft(text), width, kAlignLeft, full ? kTrailFull : kTrailBlank));
}

std::string NumberField(double value) {
    return Field(StockNumberText(value), kNumberWidth);
}

std::string DateText(const CalendarDate& date) {
    char text[16];
    // Gives "dd-mm-yyyy", 10 characters, which go into an 11-position field.
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.day, date.month, date.year);
    return text;
}

} // namespace

std::string StockNumberText(double value) {
    std::string text = DoubleTextDot(value);
    // "0.5" becomes ".5" and "-0.25" becomes "-.25". Any other text, including a whole zero, is
    // left as it is.
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
        text.erase(1, 1);
    return text;
}

double RoundTo2Decimals(double value) {
    // Halves round upward: 2.345 gives 2.35, and -2.345 gives -2.34.
    return std::floor(value * 100 + 0.5) / 100;
}

double StockQuantity(const std::string& unitCode, double d1, double d2, double pieces,
                     double factor) {
    // Unit "3" divides the pieces by 1565: 3130 pieces give 2.
    if (unitCode == "1")
        return pieces;
    if (unitCode == "2")
        return RoundTo2Decimals(d1 * d2 * pieces * factor);
    if (unitCode == "3")
        return RoundTo2Decimals(pieces / 1565);
    if (unitCode == "4")
        return RoundTo2Decimals(d1 * pieces * factor);
    // Any other unit code falls through to here. With d2 set, d1 = 200 and 3 pieces give 200 × 3 ×
    // 1.1 × 0.01 = 6.6. With only d1 set, they give 600; with neither, the pieces count.
    if (d1 == 0 && pieces == 0)
        return pieces;
    if (d2 != 0)
        return d1 * pieces * 1.1 * 0.01;
    if (d1 != 0)
        return d1 * pieces;
    return pieces;
}

std::string StockKeepingLine(const StockLineInputs& in) {
    const double d1 = ReadNumber(in.d1);
    const double d2 = ReadNumber(in.d2);
    const double pieces = ReadNumber(in.posot);
    const double analysisPrice = ReadNumber(in.price);
    const bool noUnit = in.unitCode == "0";
    const bool append = in.mode == WriteMode::Append;

    std::string dimensions(16, ' ');
    // Both dimensions are shown only when both are non-zero and the unit is known; otherwise 16
    // blanks keep the two 8-position fields' width.
    if (d1 != 0 && d2 != 0 && !noUnit)
        dimensions = NumberField(d1) + NumberField(d2);

    std::string quantity, unit, unitPrice, value, discount, difference;
    if (noUnit) {
        // With no unit, Overwrite shows "0" in the quantity and unit fields, and every other mode
        // leaves them blank.
        const std::string shown = in.mode == WriteMode::Overwrite ? "0" : "";
        quantity = Field(shown, kNumberWidth);
        unit = Field(shown, 3);
        unitPrice = value = discount = difference = NumberField(0);
    } else {
        quantity = NumberField(StockQuantity(in.unitCode, d1, d2, pieces, in.factor));
        unit = Field(in.unitCode, 3);
        // The value is reckoned from the quantity as the field shows it.
        const double q = ReadNumber(quantity);
        // For example, q = 2.5 and unit price 40 give worth 100. An analysis price of 80 gives a
        // difference of 20 and a discount of floor(20 / 100 × 100 + 0.5) = 20. A difference of
        // zero or less, or a worth of 0, gives discount 0.
        const double worth = std::floor(q * in.unitPrice + 0.5);
        const double diff = worth - analysisPrice;
        const double off = diff > 0 && worth != 0 ? std::floor(diff / worth * 100 + 0.5) : 0;
        unitPrice = NumberField(in.unitPrice);
        value = NumberField(worth);
        discount = NumberField(off);
        difference = NumberField(diff);
    }
    const std::string piecesField = NumberField(pieces);

    // Append puts the quantity before the unit and the pieces after it; the other modes put pieces
    // first. The station code follows one blank within the last three positions.
    return Field(DateText(in.date), 11, false) + OemField(in.orderName, 9, false) + " " +
           OemField(in.customerName, 15, false) + " " + OemField(in.code, 15) + " " + dimensions +
           " " + (append ? quantity : piecesField) + " " + unit + " " +
           (append ? piecesField : quantity) + " " + unitPrice + " " + OemField(in.storage, 3) +
           " " + value + " " + discount + " " + difference + " " + NumberField(analysisPrice) +
           Field(" " + in.stationCode, 3, false);
}

} // namespace analysis
