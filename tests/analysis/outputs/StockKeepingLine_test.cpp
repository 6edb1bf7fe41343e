/*
 * Checks the fixed-width stock-keeping line built from one analysis row, along with the quantity
 * and number-text helpers behind it. Each test fills a StockLineInputs, calls StockKeepingLine,
 * and compares either the whole line or slices at fixed columns. Those columns follow from the
 * field widths in the first test: for example, the value field starts at 105 =
 * 11+10+16+16+17+9+4+9+9+4. WriteMode decides whether the quantity or the pieces come first.
 * StockQuantity derives the quantity from the unit code, dimensions, pieces and factor, and
 * StockNumberText writes numbers with a point and no leading zero.
 */
#include "analysis/outputs/StockKeepingLine.h"

#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

using analysis::kStockLineLength;
using analysis::StockKeepingLine;
using analysis::StockLineInputs;
using analysis::StockNumberText;
using analysis::StockQuantity;
using analysis::WriteMode;
using morvi::Utf8ToCp737;

namespace {

// The row of the worked example: 6 x 4.5, 2 pieces, unit "2", factor 0.5, unit price 0.85,
// analysis price 20.
StockLineInputs Example(WriteMode mode) {
    StockLineInputs in;
    in.date = {2026, 3, 5};
    in.orderName = "ORD12345678";
    in.customerName = "ΠΑΠΑΔΟΠΟΥΛΟΣ";
    in.code = "01.02.03.000123";
    in.d1 = "6";
    in.d2 = "4.5";
    // posot and price keep the blanks of their padded source fields; the line uses only their
    // numbers, 2 pieces and an analysis price of 20.
    in.posot = "     2";
    in.price = "        20 ";
    in.unitPrice = 0.85;
    in.factor = 0.5;
    in.storage = "Α1";
    in.unitCode = "2";
    in.stationCode = "7";
    in.mode = mode;
    return in;
}

TEST(StockKeepingLine, TheWorkedExampleFieldByFieldInEachMode) {
    for (const WriteMode mode : {WriteMode::Append, WriteMode::Overwrite, WriteMode::NewFile}) {
        const bool append = mode == WriteMode::Append;
        // In Append the quantity 27 stands at column 70 and the pieces 2 at column 83; Overwrite
        // and NewFile swap the two fields.
        const std::string expected =
            std::string("05-03-2026 ") +                //  1: date, blank-terminated
            "ORD12345 " + " " +                         //  2: order cut to 8 + blank
            Utf8ToCp737("ΠΑΠΑΔΟΠΟΥΛΟΣ") + "   " + " " + //  3: customer, OEM
            "01.02.03.000123" + " " +                   //  4: code, full 15
            "6       " + "4.5     " + " " +             //  5: d1, d2 in 8 each
            (append ? "27      " : "2       ") + " " +  //  6: quantity / pieces
            "2  " + " " +                               //  7: unit
            (append ? "2       " : "27      ") + " " +  //  8: pieces / quantity
            ".85     " + " " +                          //  9: unit price
            Utf8ToCp737("Α1") + " " + " " +             // 10: storage, OEM
            "23      " + " " +                          // 11: value (22.95)
            "13      " + " " +                          // 12: discount
            "3       " + " " +                          // 13: difference
            "20      " +                                // 14: analysis price
            " 7 ";                                      // 15: station
        const std::string line = StockKeepingLine(Example(mode));
        EXPECT_EQ(line.size(), kStockLineLength);
        EXPECT_EQ(line, expected);
    }
}

// A factor of -1 flips the product: 6*4.5*2*-1 = -54. The value -54*0.85 = -45.9 is shown as -46,
// the discount is 0, and the difference -46-20 = -66 is the value less the analysis price.
TEST(StockKeepingLine, AnEmptyFactorMakesTheQuantityNegativeWithoutADiscount) {
    StockLineInputs in = Example(WriteMode::NewFile);
    in.factor = -1;
    const std::string line = StockKeepingLine(in);
    EXPECT_EQ(line.substr(83, 8), "-54     ");  // quantity
    EXPECT_EQ(line.substr(105, 8), "-46     "); // value: below -45.4
    EXPECT_EQ(line.substr(114, 8), "0       "); // discount
    EXPECT_EQ(line.substr(123, 8), "-66     "); // difference
}

// With unit code "0" both dimension fields are blank. The quantity and unit fields show "0" only
// in Overwrite and stay blank otherwise. The pieces still show, the four money fields are 0, and
// the analysis price 20 is kept.
TEST(StockKeepingLine, WithoutAUnitTheNumbersAreZeroAndTheQuantityByMode) {
    for (const WriteMode mode : {WriteMode::Append, WriteMode::Overwrite, WriteMode::NewFile}) {
        StockLineInputs in = Example(mode);
        in.unitCode = "0";
        const std::string line = StockKeepingLine(in);
        const std::string shown = mode == WriteMode::Overwrite ? "0" : " ";
        EXPECT_EQ(line.substr(53, 16), std::string(16, ' ')); // dimensions
        EXPECT_EQ(line.substr(mode == WriteMode::Append ? 70 : 83, 8), shown + "       ");
        EXPECT_EQ(line.substr(79, 3), shown + "  ");                                // unit
        EXPECT_EQ(line.substr(mode == WriteMode::Append ? 83 : 70, 8), "2       "); // pieces
        for (std::size_t column : {92U, 105U, 114U, 123U})
            EXPECT_EQ(line.substr(column, 8), "0       ") << column;
        EXPECT_EQ(line.substr(132, 8), "20      ");
    }
}

// Leading blanks of the order are dropped before it is cut to 8, and the code is cut to 15. An
// empty customer or station becomes blanks, a comma in a dimension becomes a point, and the
// storage keeps its first 3 characters in the 737 code page.
TEST(StockKeepingLine, TextsAreCutToTheirFields) {
    StockLineInputs in = Example(WriteMode::Overwrite);
    in.orderName = "  ORD123456789"; // 12 characters after its leading blanks
    in.code = "01.02.03.000123456";  // 18 characters
    in.customerName = "";
    in.stationCode = "";
    in.storage = "ΑΠΟΘΗΚΗ Α";
    in.d1 = "60,5";
    in.d2 = "45";
    const std::string line = StockKeepingLine(in);
    EXPECT_EQ(line.size(), kStockLineLength);
    EXPECT_EQ(line.substr(11, 9), "ORD12345 ");
    EXPECT_EQ(line.substr(21, 15), std::string(15, ' '));
    EXPECT_EQ(line.substr(37, 15), "01.02.03.000123");
    EXPECT_EQ(line.substr(53, 16), "60.5    45      ");
    EXPECT_EQ(line.substr(101, 3), Utf8ToCp737("ΑΠΟ"));
    EXPECT_EQ(line.substr(140, 3), "   ");

    // A zero in either dimension blanks both dimension fields, not just its own.
    in.d2 = "0";
    EXPECT_EQ(StockKeepingLine(in).substr(53, 16), std::string(16, ' '));
}

// A zero unit price makes the value 0 and so gives no discount; the difference is 0 - (-5) = 5.
TEST(StockKeepingLine, AValueOfZeroGivesNoDiscount) {
    StockLineInputs in = Example(WriteMode::NewFile);
    in.unitPrice = 0;
    in.price = "-5";
    const std::string line = StockKeepingLine(in);
    EXPECT_EQ(line.substr(105, 8), "0       ");
    EXPECT_EQ(line.substr(114, 8), "0       ");
    EXPECT_EQ(line.substr(123, 8), "5       ");
}

// For unit "2" the result is d1*d2*pieces*factor (6*4.5*2*0.5 = 27), and every result is rounded
// to two decimals with halves up (0.125 gives 0.13). An empty unit gives 0.
TEST(StockQuantity, FollowsTheUnitOfMeasure) {
    const struct {
        const char* unit;
        double d1, d2, pieces, factor, quantity;
    } cases[] = {
        {"1", 60, 45, 3, 0.5, 3},      {"2", 6, 4.5, 2, 0.5, 27},   {"2", 6, 4.5, 2, -1, -54},
        {"2", 0.333, 1, 1, 1, 0.33},   {"3", 0, 0, 100, 0, 0.06},   // 0.0639 before rounding
        {"4", 250, 0, 3, 1.05, 787.5}, {"4", 0.125, 0, 1, 1, 0.13}, // halves up
        {"9", 60, 45, 2, 0, 1.32},                                  // d2 does not enter the product
        {"9", 60, 0, 2, 0, 120},       {"9", 0, 45, 2, 0, 0},       {"9", 0, 0, 2, 0, 2},
        {"", 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(StockQuantity(c.unit, c.d1, c.d2, c.pieces, c.factor), c.quantity, 1e-9)
            << "unit '" << c.unit << "' " << c.d1 << " " << c.d2 << " " << c.pieces;
}

// A fraction loses its leading zero but keeps its sign (-0.5 gives "-.5"), and 1/3 is cut to 15
// digits after the point.
TEST(StockNumberText, PointNoLeadingZeroAndAtMost15Digits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.5, ".5"},
        {-0.5, "-.5"},
        {0.06, ".06"},
        {27, "27"},
        {0, "0"},
        {-46, "-46"},
        {1.32, "1.32"},
        {123456789, "123456789"},
        {1.0 / 3, ".333333333333333"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StockNumberText(c.value), c.text) << c.value;
}

} // namespace
