#pragma once

namespace analysis {

// Rounding of prices and costs to three decimals, halves upward, on the number as it is written
// in decimal.

// The whole part (floor) of value x 1000 + 0.5, divided by 1000: 0.0625 gives 0.063,
// -0.0625 gives -0.062, 1.2345 gives 1.235, 16.1775 gives 16.178 and 12345678901.23449 gives
// 12345678901.234.
double RoundTo3Decimals(double value);

} // namespace analysis
