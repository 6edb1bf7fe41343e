#pragma once
// Rounding of prices and costs to three decimals, halves upward.

// The whole part (floor) of value x 1000 + 0.5, divided by 1000: 0.0625 gives 0.063,
// -0.0625 gives -0.062, 1.2345 gives 1.235.
double RoundTo3Decimals(double value);
