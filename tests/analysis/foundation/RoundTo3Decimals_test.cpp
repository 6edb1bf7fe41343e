/*
 * Checks that RoundTo3Decimals rounds halves up, so 0.0625 gives 0.063 but -0.0625 gives -0.062,
 * and that decimal halves such as 16.1775, which a double cannot hold exactly, still round up.
 */
#include "analysis/foundation/RoundTo3Decimals.h"

#include <gtest/gtest.h>

using analysis::RoundTo3Decimals;

namespace {

TEST(RoundTo3Decimals, HalvesGoTowardsTheLargerValue) {
    const struct {
        double value;
        double expected;
    } cases[] = {
        {0.0625, 0.063},
        {-0.0625, -0.062},
        {1.2345, 1.235},
        {1.23456, 1.235},
        {2.0004, 2.0},
        {-0.0626, -0.063},
        {12.5, 12.5},
        {0.0, 0.0},
        {16.1775, 16.178},
        {259.6595, 259.66},
        {12345678901.23449, 12345678901.234},
    };
    // Each case is checked alone, with the input value printed so a failing case can be found.
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(RoundTo3Decimals(c.value), c.expected) << c.value;
    }
}

} // namespace
