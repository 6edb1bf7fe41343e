#pragma once
// Conversions between metric lengths and inch texts for the formula functions MM2IN, CM2IN and
// IN2MM. An inch text is the whole inches, then, when there is a fraction, a blank and the
// fraction in sixteenths reduced to lowest terms, then the inch mark: 3 15/16" , 3" , 0 1/2" .
#include <string>
#include <string_view>

namespace analysis {

// Millimetres to an inch text, rounded down to sixteenths after adding 0.005 inch. Throws
// std::overflow_error when the whole inches do not fit a signed 32-bit number.
std::string ConvertMmToInchText(float mm);

// Centimetres to an inch text: the inch text of 10 times the value in millimetres.
std::string ConvertCmToInchText(float cm);

// An inch text ("3 15/16\"", "1/2", "3") or a plain number of inches to millimetres. A plain
// number counts in whole inches (rounded, halves to even); a denominator other than 2, 4, 8 or
// 16 counts as 16.
float ConvertInchTextToMm(std::string_view inchText);

} // namespace analysis
