#pragma once
// Numbers as texts, as the system writes and reads them, and its rounding rules.
//
// Writing: the shortest text of the value with at most 7 (single precision) or 15 (double
// precision) significant digits, rounded, without trailing zeros, with "-" before a negative
// value and no sign or blank before any other: 0,5  -12,25  1234567  0,0001. Magnitudes of
// 10^7 (single) or 10^15 (double) and above, and below 10^-4, take the exponent form with a
// sign and at least two digits: 1E+16, -1,5E-07. Infinities and NaN are written "0": no such
// value ever becomes a number text.
//
// Reading: every "," counts as "."; blanks (spaces, tabs, line ends) are skipped, in front and
// between the characters of the number alike; then an optional sign, digits with at most one
// ".", and an optional exponent ("E" or "e", optional sign, digits) are read; reading stops at
// the first other character. A text without a leading number reads as 0: "12abc" 12, "abc" 0,
// " 3 " 3, "1,5" 1.5, "1 2" 12, "-.5" -0.5. The texts of the largest doubles
// ("1.79769313486232E+308", above the largest double once rounded) read as the largest
// double; a number further beyond the range of a double reads as 0.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvi {

// The system's decimal separator: the registry value sDecimal under
// HKEY_CURRENT_USER\Control Panel\International, "," when it is missing or empty. Read once.
const std::string& DecimalSeparator();
// Forgets the separator read, so the next use reads it again (tests).
void ResetNumberSettings();

// Number texts with the system's decimal separator.
std::string SingleText(float value);
std::string DoubleText(double value);
// Number texts with "." always (export files).
std::string SingleTextDot(float value);
std::string DoubleTextDot(double value);

// The leading number of a text (see above).
double ReadNumber(std::string_view text);

// The number a whole text spells: blanks (spaces) around it are allowed, "," counts as ".", an
// optional sign, digits with at most one ".", an optional exponent; "" or blanks give 0.
// Nothing when the text holds anything else ("12abc", "1 2", "abc", "inf", "nan", "+-5").
std::optional<double> SpelledNumber(std::string_view text);

// A single-precision value at its decimal value: the double of its shortest text, so 0.3F
// gives 0.3 and 1.8F gives 1.8 (never 1.7999999523).
double SingleDecimal(float value);
// A number read into a Single, at that Single's decimal value (SingleDecimal), as a Single
// field holds it whatever precision it was written with: 33.333333333 gives 33.33333 and
// 1.7999999523162842 gives 1.8. A number beyond the range of a Single stays as it is.
double SingleDecimalOf(double value);

// A number with a fixed range of decimals and the system's decimal separator, as the patterns
// "###0" (0, 0), "###0.0#" (1, 2) and "###0.00" (2, 2) show it: rounded to maxDecimals, halves
// away from zero as the decimal text reads, then trailing zeros dropped down to minDecimals.
// 45.5 with (1, 2) gives "45,5", 100 gives "100,0", 0.125 gives "0,13", -0.004 gives "0,0".
std::string FixedDecimalsText(double value, int minDecimals, int maxDecimals);

// To the nearest whole number, halves to the even one: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
double RoundHalfEven(double value);
// Half up to three decimals, floor(x * 1000 + 0.5) / 1000, on the number as it is written in
// decimal (its shortest text that reads back as the same double), for every magnitude:
// 0.0625 -> 0.063, -0.0625 -> -0.062, 1.0005 -> 1.001 although its binary form lies just below,
// 12345678901.23449 -> 12345678901.234.
double RoundHalfUp3(double value);
// floor(x + 0.5): 2.5 -> 3, -2.5 -> -2.
double FloorHalf(double value);

// Conversions to integers, rounding halves to even as the platform's conversions did. A value
// outside the type's range (or NaN) gives no result: callers report the overflow.
std::optional<std::int16_t> ToInteger16(double value);
std::optional<std::int32_t> ToLong(double value);
std::optional<std::uint8_t> ToByte(double value);
// A number as a single-precision value, to the nearest single. A value beyond the largest single
// (3.402823E+38 either way), an infinity or NaN gives no result: callers report it.
std::optional<float> ToSingle(double value);

} // namespace morvi
