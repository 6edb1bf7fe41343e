/*
 * Tests conversions between metric lengths and inch text. The text is whole inches plus a fraction
 * in sixteenths reduced to lowest terms, followed by an inch mark. Reading goes the other way: an
 * optional mark, blanks at the ends, plain decimals, and text that cannot be read, which gives 0.
 * A round trip over every sixteenth is checked, as is an overflow for whole inches out of range.
 */
#include "analysis/foundation/UnitConversions.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

using analysis::ConvertCmToInchText;
using analysis::ConvertInchTextToMm;
using analysis::ConvertMmToInchText;

namespace {

struct ToInchCase {
    float value;
    std::string expected;
};

// Worked case: 100 mm is 3.937 in; adding 0.005 gives 3.942, and times 16 that is 63.07, so 63
// sixteenths or 3 15/16. For -12.7 mm the whole part is floored to -1 and 1/2 is added back, so
// the total is -0.5 in.
TEST(UnitConversions, MillimetresToInchText) {
    const ToInchCase cases[] = {
        {100.0F, "3 15/16\""}, // the added 0.005 inch lifts 3.937 past 3 7/8
        {76.2F, "3\""},        {12.7F, "0 1/2\""},     {6.35F, "0 1/4\""},
        {9.525F, "0 3/8\""},   {1.5875F, "0 1/16\""},  {0.0F, "0\""},
        {-12.7F, "-1 1/2\""},  {30.1625F, "1 3/16\""}, {254.0F, "10\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConvertMmToInchText(c.value), c.expected) << c.value << " mm";
    }
}

TEST(UnitConversions, CentimetresToInchText) {
    const ToInchCase cases[] = {{2.54F, "1\""}, {10.0F, "3 15/16\""}, {1.27F, "0 1/2\""}};
    for (const auto& c : cases) {
        EXPECT_EQ(ConvertCmToInchText(c.value), c.expected) << c.value << " cm";
    }
}

// The fraction is added to the whole part, so "-1 1/2" reads as -1 + 0.5 = -0.5 in, or -12.7 mm.
// "3 1/3" gives 77.7875 mm, which is 3 1/16 in.
TEST(UnitConversions, InchTextToMillimetres) {
    struct Case {
        std::string text;
        float expected;
    };
    const Case cases[] = {
        {"3 15/16\"", 100.0125F},
        {"3 15/16", 100.0125F},
        {"  3 15/16\"  ", 100.0125F}, // blanks at both ends are dropped
        {"1/2", 12.7F},
        {"1/2\"", 12.7F},
        {"3", 76.2F},
        {"3\"", 76.2F},
        {"2.5", 50.8F}, // a plain number counts in whole inches, halves to even
        {"3.5", 101.6F},
        {"3 1/3", 77.7875F}, // an odd denominator counts as sixteenths
        {"-1 1/2", -12.7F},
        {"3 0/8", 76.2F}, // no numerator: whole inches only
        {"", 0.0F},
        {"abc", 0.0F},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ConvertInchTextToMm(c.text), c.expected) << '"' << c.text << '"';
    }
}

// Covers 0 to 47 sixteenths, so every fraction under three inches must come back to the same
// millimetres.
TEST(UnitConversions, RoundTripOfEverySixteenth) {
    for (int sixteenths = 0; sixteenths < 48; ++sixteenths) {
        float mm = static_cast<float>(sixteenths * 25.4 / 16.0);
        EXPECT_FLOAT_EQ(ConvertInchTextToMm(ConvertMmToInchText(mm)), mm) << sixteenths;
    }
}

// Both the largest float and NaN give a whole-inch count that cannot be held, and the conversion
// throws std::overflow_error.
TEST(UnitConversions, WholeInchesBeyondRangeFail) {
    EXPECT_THROW(ConvertMmToInchText(std::numeric_limits<float>::max()), std::overflow_error);
    EXPECT_THROW(ConvertMmToInchText(std::numeric_limits<float>::quiet_NaN()), std::overflow_error);
}

} // namespace
