/*
 * Checks how numbers are written and read under the decimal separator named by the registry value
 * sDecimal, with "," when it is absent or empty. DoubleText keeps 15 significant digits and
 * SingleText keeps 7, both switching to exponent form beyond that, while the Dot forms always use
 * ".". Reading comes in two kinds: ReadNumber takes the leading number of a text, and
 * SpelledNumber accepts only a text that is wholly a number. Further tests cover three rounding
 * rules, range-checked integer and single conversions, and text with fixed decimals. The separator
 * is read once and cached until ResetNumberSettings is called, which the fixture does around each
 * test.
 */
#include "platform/numbers/NumberText.h"
#include "tests/support/TestRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

using morvi::DecimalSeparator;
using morvi::DoubleText;
using morvi::DoubleTextDot;
using morvi::FixedDecimalsText;
using morvi::FloorHalf;
using morvi::ReadNumber;
using morvi::RegCloseKey;
using morvi::RegCreateKey;
using morvi::RegHive;
using morvi::RegKey;
using morvi::RegOpenKeyCount;
using morvi::RegSetString;
using morvi::ResetNumberSettings;
using morvi::RoundHalfEven;
using morvi::RoundHalfUp3;
using morvi::SingleDecimal;
using morvi::SingleText;
using morvi::SingleTextDot;
using morvi::SpelledNumber;
using morvi::ToByte;
using morvi::ToInteger16;
using morvi::ToLong;
using morvi::ToSingle;

namespace {

// The separator "," unless the test's registry says otherwise.
class NumberTextTest : public ::testing::Test {
protected:
    // Without these resets, a separator read and cached by one test would carry over into the
    // next.
    void SetUp() override { ResetNumberSettings(); }
    void TearDown() override { ResetNumberSettings(); }

    // Writes sDecimal and then resets, so the next call rereads the registry. Because ASSERT_TRUE
    // sits in a void helper, a failure returns only from the helper.
    void SetSeparator(const std::string& separator) {
        RegKey key = 0;
        ASSERT_TRUE(RegCreateKey(RegHive::CurrentUser, "Control Panel\\International", key));
        ASSERT_TRUE(RegSetString(key, "sDecimal", separator));
        // RegOpenKeyCount is expected to be 0 afterwards, so every key that is created must be
        // closed.
        RegCloseKey(key);
        ResetNumberSettings();
    }

    TestRegistry registry_;
};

} // namespace

// The single 12345678 needs 8 digits, more than 7, so it is written "1,234568E+07". Doubles change
// form at 1e15, the first value with 16 digits. Small values stay plain down to 0.0001, and
// 0.00001 becomes "1E-05". The exponent has at least two digits, and -0.0 carries no sign.
TEST_F(NumberTextTest, DoublesTakeFifteenDigitsSinglesSeven) {
    struct Case {
        double value;
        const char* doubleText;
        const char* singleText;
    };
    const Case cases[] = {
        {0, "0", "0"},
        {-0.0, "0", "0"},
        {0.5, "0,5", "0,5"},
        {-0.25, "-0,25", "-0,25"},
        {1.8, "1,8", "1,8"}, // the single 1.7999999523 is written as 1,8
        {12, "12", "12"},
        {100, "100", "100"},
        {1.0 / 3, "0,333333333333333", "0,3333333"},
        {2.0 / 3, "0,666666666666667", "0,6666667"},
        {1234567, "1234567", "1234567"},
        {12345678, "12345678", "1,234568E+07"},
        {123456789012345, "123456789012345", "1,234568E+14"},
        {1e15, "1E+15", "1E+15"},
        {1e16, "1E+16", "1E+16"},
        {-1.5e-7, "-1,5E-07", "-1,5E-07"},
        {0.0001, "0,0001", "0,0001"},
        {0.00001, "1E-05", "1E-05"},
        {1e100, "1E+100", "inf"}, // a single cannot hold it
        {3.14159265358979, "3,14159265358979", "3,141593"},
        {0.1 + 0.2, "0,3", "0,3"},
        {99.95, "99,95", "99,95"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DoubleText(c.value), c.doubleText) << c.value;
        // "inf" marks a value that a float cannot hold, so its single case is skipped.
        if (std::string(c.singleText) != "inf") {
            EXPECT_EQ(SingleText(static_cast<float>(c.value)), c.singleText) << c.value;
        }
    }
    // An infinity or a NaN is written "0".
    EXPECT_EQ(DoubleText(std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ(DoubleText(std::nan("")), "0");
}

TEST_F(NumberTextTest, DotTextsAndTheRegistrySeparator) {
    EXPECT_EQ(DecimalSeparator(), ",");
    EXPECT_EQ(DoubleTextDot(-1234.5), "-1234.5");
    EXPECT_EQ(SingleTextDot(1.8f), "1.8");
    EXPECT_EQ(DoubleTextDot(2.5e-9), "2.5E-09");

    SetSeparator(".");
    EXPECT_EQ(DecimalSeparator(), ".");
    EXPECT_EQ(DoubleText(0.5), "0.5");
    EXPECT_EQ(SingleText(-7.25f), "-7.25");

    // Read once: a later change of the registry counts only after a reset.
    RegKey key = 0;
    ASSERT_TRUE(RegCreateKey(RegHive::CurrentUser, "Control Panel\\International", key));
    ASSERT_TRUE(RegSetString(key, "sDecimal", ","));
    RegCloseKey(key);
    EXPECT_EQ(DoubleText(0.5), "0.5");
    ResetNumberSettings();
    EXPECT_EQ(DoubleText(0.5), "0,5");

    // An empty value falls back to ",", and the count then confirms that no registry key was left
    // open.
    SetSeparator(""); // an empty value is no separator
    EXPECT_EQ(DecimalSeparator(), ",");
    EXPECT_EQ(RegOpenKeyCount(), 0);
}

// Blanks are skipped, even between the sign and the digits and inside the number ("1 2" gives 12,
// "5e 2" gives 500). Both "." and "," act as the separator, and a second separator ends the
// number. An exponent without digits is ignored ("3E" gives 3). A doubled sign or an overflow
// ("1E999") gives 0.
TEST_F(NumberTextTest, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"12abc", 12},
        {"abc", 0},
        {" 3 ", 3},
        {"1,5", 1.5},
        {"", 0},
        {"-", 0},
        {".", 0},
        {"-.5", -0.5},
        {"+7", 7},
        {"1 2", 12},
        {"\t- 3,25 cm", -3.25},
        {"1.2.3", 1.2},
        {"1,2,3", 1.2},
        {"2E3", 2000},
        {"2,5e-1x", 0.25},
        {"3E", 3},
        {"3Ex", 3},
        {"4E+", 4},
        {"5e 2", 500},
        {"-0", 0},
        {"007", 7},
        {"12.", 12},
        {"--1", 0},
        {"1E999", 0},
        {"-999999", -999999},
        {"  120,00000 ", 120},
        {"x12", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
    // Reading "-0" gives positive zero.
    EXPECT_FALSE(std::signbit(ReadNumber("-0")));
}

// Blank or empty text counts as 0, and spaces may surround the number. A tab, inner spaces or
// trailing letters give nullopt, even though ReadNumber accepts them.
TEST_F(NumberTextTest, ASpelledNumberIsTheWholeText) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"", 0},
        {"   ", 0},
        {" 12 ", 12},
        {"007", 7},
        {"-3,5", -3.5},
        {"+7", 7},
        {"2E3", 2000},
        {"12abc", std::nullopt},
        {"1 2", std::nullopt},
        {"abc", std::nullopt},
        {"-", std::nullopt},
        {"\t5", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpelledNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST_F(NumberTextTest, NumberTextsReadBackToTheirValue) {
    for (double v : {0.1, -12345.678, 1.0 / 7, 99999.99, 1e-7, 4.5e20}) {
        // Both writers must name the same value, and 15 digits keep the text within a relative
        // error of 1e-14.
        EXPECT_DOUBLE_EQ(ReadNumber(DoubleText(v)), std::stod(DoubleTextDot(v))) << v;
        EXPECT_NEAR(ReadNumber(DoubleText(v)), v, std::fabs(v) * 1e-14) << v;
    }
}

// The 15-digit text of the largest double is above the true maximum, yet it must read back as that
// maximum, whereas "1.8E+308" overflows and gives 0. The smallest denormal must also survive the
// round trip.
TEST_F(NumberTextTest, TextsOfTheLargestDoublesReadBack) {
    const double largest = std::numeric_limits<double>::max();
    const double smallest = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(DoubleTextDot(-largest), "-1.79769313486232E+308");
    for (double v : {largest, -largest, smallest, -smallest})
        EXPECT_EQ(ReadNumber(DoubleText(v)), v) << v;
    EXPECT_EQ(ReadNumber("-1.79769313486232E+308"), -largest);
    EXPECT_EQ(ReadNumber("1.8E+308"), 0);
    EXPECT_EQ(ReadNumber("1E999"), 0);
}

TEST(NumberRounding, TheThreeRules) {
    struct Case {
        double value;
        double halfEven;
        double halfUp3;
        double floorHalf;
    };
    const Case cases[] = {
        {2.5, 2, 2.5, 3},
        {3.5, 4, 3.5, 4},
        {-2.5, -2, -2.5, -2},
        {-3.5, -4, -3.5, -3},
        {0.5, 0, 0.5, 1},
        {2.4999, 2, 2.5, 2},
        {2.6, 3, 2.6, 3},
        {0.0625, 0, 0.063, 0},
        {-0.0625, 0, -0.062, 0},
        {1.0005, 1, 1.001, 1},
        {1.2345, 1, 1.235, 1},
        {8.0185, 8, 8.019, 8},
        {1.23456, 1, 1.235, 1},
        {1.0004999, 1, 1, 1},
        {-1.0005, -1, -1, -1},
        {123456.7895, 123457, 123456.79, 123457},
        {16.1775, 16, 16.178, 16},
        {259.6595, 260, 259.66, 260},
        {-16.1775, -16, -16.177, -16},
        {-16.17751, -16, -16.178, -16},
        {12345678901.23449, 12345678901, 12345678901.234, 12345678901},
        {12345678901.2345, 12345678901, 12345678901.235, 12345678901},
        {0.9995, 1, 1, 1},
        {-0.0004, 0, 0, 0},
        {1e300, 1e300, 1e300, 1e300},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.halfEven) << c.value;
        // Three-decimal results are not exact binary values, hence EXPECT_DOUBLE_EQ.
        EXPECT_DOUBLE_EQ(RoundHalfUp3(c.value), c.halfUp3) << c.value;
        EXPECT_EQ(FloorHalf(c.value), c.floorHalf) << c.value;
    }
}

TEST(NumberRounding, IntegerConversionsRoundHalfToEvenAndRefuseOverflow) {
    struct Case {
        double value;
        std::optional<std::int16_t> integer;
        std::optional<std::int32_t> longValue;
        std::optional<std::uint8_t> byte;
    };
    const Case cases[] = {
        {2.5, 2, 2, 2},
        {3.5, 4, 4, 4},
        {-0.5, 0, 0, 0},
        {-1.5, -2, -2, std::nullopt},
        {255.4, 255, 255, 255},
        {255.5, 256, 256, std::nullopt},
        {32767.49, 32767, 32767, std::nullopt},
        {32767.5, std::nullopt, 32768, std::nullopt},
        {-32768.5, -32768, -32768, std::nullopt},
        {-32769, std::nullopt, -32769, std::nullopt},
        {2147483647.4, std::nullopt, 2147483647, std::nullopt},
        {2147483647.5, std::nullopt, std::nullopt, std::nullopt},
        {-2147483648.5, std::nullopt, -2147483648, std::nullopt},
        {std::nan(""), std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToInteger16(c.value), c.integer) << c.value;
        EXPECT_EQ(ToLong(c.value), c.longValue) << c.value;
        EXPECT_EQ(ToByte(c.value), c.byte) << c.value;
    }
}

// Magnitudes above the float maximum, including the very next double, are refused, as are infinity
// and NaN.
TEST(NumberRounding, SingleConversionRefusesWhatASingleCannotHold) {
    const double largest = std::numeric_limits<float>::max();
    EXPECT_EQ(ToSingle(1.8), 1.8F);
    EXPECT_EQ(ToSingle(largest), std::numeric_limits<float>::max());
    EXPECT_EQ(ToSingle(-largest), -std::numeric_limits<float>::max());
    EXPECT_EQ(ToSingle(1e-50), 0.0F); // below the smallest single: 0, nothing refused
    for (const double beyond : {std::nextafter(largest, 1e300), 1e41, -1e41,
                                std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_EQ(ToSingle(beyond), std::nullopt) << beyond;
}

// The result is the double named by the float's shortest decimal text, so 0.3F gives exactly 0.3.
TEST_F(NumberTextTest, SinglesAtTheirDecimalValue) {
    EXPECT_EQ(SingleDecimal(0.3F), 0.3);
    EXPECT_EQ(SingleDecimal(1.8F), 1.8);
    EXPECT_EQ(SingleDecimal(-45.5F), -45.5);
    EXPECT_EQ(SingleDecimal(0.0F), 0.0);
}

// The text keeps at least minDecimals and at most maxDecimals, trimming trailing zeros down to the
// minimum. Rounding follows the decimal digits with halves going up, so 1.005 gives "1,01" and
// 0.125 gives "0,13". A value that rounds to zero, such as -0.004, loses its sign.
TEST_F(NumberTextTest, FixedDecimalsAsTheFormatPatternsShowThem) {
    struct Case {
        double value;
        int minDecimals;
        int maxDecimals;
        const char* text;
    };
    const Case cases[] = {
        {45.5, 1, 2, "45,5"},
        {100, 1, 2, "100,0"},
        {0.125, 1, 2, "0,13"},
        {1.8, 1, 2, "1,8"},
        {59.999, 1, 2, "60,0"},
        {99.996, 1, 2, "100,0"},
        {-2.345, 1, 2, "-2,35"},
        {-0.004, 1, 2, "0,0"},
        {72, 0, 0, "72"},
        {72.5, 0, 0, "73"},
        {1.005, 2, 2, "1,01"},
        {0.1, 2, 2, "0,10"},
        {1234567.25, 1, 2, "1234567,25"},
        {0, 1, 2, "0,0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FixedDecimalsText(c.value, c.minDecimals, c.maxDecimals), c.text)
            << c.value << " " << c.minDecimals << " " << c.maxDecimals;
    // The separator comes from the registry here as well.
    SetSeparator(".");
    EXPECT_EQ(FixedDecimalsText(45.5, 1, 2), "45.5");
}
