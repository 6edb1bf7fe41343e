/*
 * Forwards the three-decimal, halves-up rounding of prices and costs to the platform's
 * RoundHalfUp3.
 */
#include "analysis/foundation/RoundTo3Decimals.h"

#include "platform/numbers/NumberText.h"

namespace analysis {

using morvi::RoundHalfUp3;

double RoundTo3Decimals(double value) {
    return RoundHalfUp3(value);
}

} // namespace analysis
