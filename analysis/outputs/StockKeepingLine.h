#pragma once
// One line of the stock-keeping file "dexp.txt": fifteen fixed-width fields, 143 characters, one
// byte each (the order, the customer, the code and the storage place in the OEM code page 737,
// the rest in code page 1253), with the quantity in the row's unit of measure, the value at the
// firm's unit price, and the discount and difference against the price of the analysis.
#include <string>

#include "analysis/outputs/ExportFile.h"
#include "analysis/outputs/OutputClock.h"

namespace analysis {

inline constexpr std::size_t kStockLineLength = 143;

struct StockLineInputs {
    CalendarDate date;
    std::string orderName;            // OrderName
    std::string customerName;         // the customer's surname
    std::string code;                 // the row's code, trimmed
    std::string d1, d2, posot, price; // texts of the prn1 row (posot: the pieces)
    double unitPrice = 0;             // 0 when none was found
    double factor = 0;                // the quantity factor of units "2" and "4"
    std::string storage;              // the storage place, as stored
    std::string unitCode;             // the unit of measure, trimmed; "0" when none was found
    std::string stationCode;          // one character, or empty
    WriteMode mode = WriteMode::NewFile;
};

// The line's bytes, without its line end.
std::string StockKeepingLine(const StockLineInputs& inputs);

// A number as the line writes it: "." as decimal point, no thousands separators, "-" before a
// negative number, no "0" before the point of a number between -1 and 1 (".5", "-.5"), at most
// 15 significant digits.
std::string StockNumberText(double value);

// Rounds to two decimals, halves up: the largest whole number not above x * 100 + 0.5, / 100.
double RoundTo2Decimals(double value);

// The quantity in the unit of measure (not for unit "0"): "1" the pieces, "2" d1 x d2 x pieces x
// factor, "3" pieces / 1565, "4" d1 x pieces x factor (those three rounded to two decimals); any
// other unit d1 x pieces x 1.1 x 0.01 when d2 is not 0, else d1 x pieces when d1 is not 0, else
// the pieces.
double StockQuantity(const std::string& unitCode, double d1, double d2, double pieces,
                     double factor);

} // namespace analysis
