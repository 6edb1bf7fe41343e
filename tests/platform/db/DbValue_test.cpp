/*
 * Checks how DbValue holds a typed database value and converts it to text, double, whole number
 * and flag, keeping null apart from empty text, and how a single-precision float enters as the
 * double named by its shortest decimal text rather than by plain widening. Each table of cases is
 * looped under SCOPED_TRACE, so a failure names the case by its expected text.
 */
#include "platform/db/DbValue.h"

#include <gtest/gtest.h>

using morvi::DbType;
using morvi::DbValue;

namespace {

// Null and "" both read as empty text, yet they report different types and compare unequal; null
// also converts to zero and false.
TEST(DbValueTest, NullIsKeptApartFromEmptyText) {
    DbValue null;
    DbValue empty("");
    EXPECT_TRUE(null.IsNull());
    EXPECT_FALSE(empty.IsNull());
    EXPECT_EQ(null.Type(), DbType::Null);
    EXPECT_EQ(empty.Type(), DbType::Text);
    EXPECT_EQ(null.AsText(), "");
    EXPECT_EQ(empty.AsText(), "");
    EXPECT_NE(null, empty);
    EXPECT_EQ(null.AsLong(), 0);
    EXPECT_EQ(null.AsDouble(), 0.0);
    EXPECT_FALSE(null.AsBool());
}

TEST(DbValueTest, Conversions) {
    struct Case {
        DbValue value;
        std::string text;
        double number;
        std::int64_t whole;
        bool flag;
    };
    // Whole numbers round halves to even. Text yields its leading number, with blanks skipped and
    // a comma taken as the separator ("12,5 cm" gives 12.5 and then 12). The flag of a text does
    // not come from its number: "True" is true while its number is 0. Text carries 15 significant
    // digits, so 0.1 + 0.2 reads "0.3". 1e20 lies beyond the 64-bit range, so it converts to the
    // whole number 0.
    const Case cases[] = {
        {DbValue(42), "42", 42.0, 42, true},
        {DbValue(-7LL), "-7", -7.0, -7, true},
        {DbValue(0), "0", 0.0, 0, false},
        {DbValue(2.5), "2.5", 2.5, 2, true}, // halves to even
        {DbValue(3.5), "3.5", 3.5, 4, true}, // halves to even
        {DbValue(-2.5), "-2.5", -2.5, -2, true},
        {DbValue(0.1 + 0.2), "0.3", 0.1 + 0.2, 0, true},
        {DbValue(1250.0), "1250", 1250.0, 1250, true},
        {DbValue("12,5 cm"), "12,5 cm", 12.5, 12, true},
        {DbValue("  -3.25"), "  -3.25", -3.25, -3, true},
        {DbValue("abc"), "abc", 0.0, 0, false},
        {DbValue("True"), "True", 0.0, 0, true},
        {DbValue("false"), "false", 0.0, 0, false},
        {DbValue("Ντουλάπα"), "Ντουλάπα", 0.0, 0, false},
        {DbValue(1e300 * 1e10), "0", 1e300 * 1e10, 0, true}, // no infinity becomes a text
        {DbValue(1e20), "1E+20", 1e20, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.AsText(), c.text);
        EXPECT_EQ(c.value.AsDouble(), c.number);
        EXPECT_EQ(c.value.AsLong(), c.whole);
        EXPECT_EQ(c.value.AsBool(), c.flag);
    }
}

// 1.8f widened plainly is 1.7999999523...; FromSingle stores 1.8 instead, and AsSingle still gives
// back the same float.
TEST(DbValueTest, SingleGoesInThroughItsShortestText) {
    struct Case {
        float single;
        double stored;
        std::string text;
    };
    const Case cases[] = {
        {1.8f, 1.8, "1.8"},
        {56.5f, 56.5, "56.5"},
        {0.1f, 0.1, "0.1"},
        {-72.3f, -72.3, "-72.3"},
        {1234567.0f, 1234567.0, "1234567"},
        {0.0f, 0.0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DbValue value = DbValue::FromSingle(c.single);
        EXPECT_EQ(value.Type(), DbType::Double);
        EXPECT_EQ(value.AsDouble(), c.stored);
        EXPECT_EQ(value.AsText(), c.text);
        EXPECT_EQ(value.AsSingle(), c.single);
        EXPECT_EQ(DbValue(c.single), value); // the implicit form does the same
    }
    // The plain widening would not match a size stored as 1.8.
    EXPECT_NE(static_cast<double>(1.8f), 1.8);
}

} // namespace
