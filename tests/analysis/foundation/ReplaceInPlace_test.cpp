#include "analysis/foundation/ReplaceInPlace.h"

#include <gtest/gtest.h>

using analysis::ReplaceInPlace;

namespace {

struct ReplaceCase {
    const char* text;
    const char* find;
    const char* replacement;
    const char* expected;
};

TEST(ReplaceInPlace, OverwritesEachOccurrenceKeepingTheLength) {
    const ReplaceCase cases[] = {
        {"1,5", ",", ".", "1.5"},
        {"1,234,5", ",", ".", "1.234.5"},
        {"12", ",", ".", "12"},
        {"", ",", ".", ""},
        // a longer replacement overwrites the characters after the match and is cut at the end
        {"a,bc,", ",", "..", "a..c."},
        // a shorter one leaves the rest of the match in place
        {"abab", "ab", "x", "xbxb"},
        // exact comparison: letter case counts
        {"AbAB", "ab", "XY", "AbAB"},
        // characters, not bytes: Greek text keeps its letters
        {"Τιμή 2,5 €", ",", ".", "Τιμή 2.5 €"},
        {"ΑΒΓΔ", "Β", "β", "ΑβΓΔ"},
    };
    for (const ReplaceCase& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(ReplaceInPlace(text, c.find, c.replacement), c.expected) << c.text;
    }
}

TEST(ReplaceInPlace, TheCallersTextCarriesTheChange) {
    std::string text = "1,5";
    const std::string result = ReplaceInPlace(text, ",", ".");
    EXPECT_EQ(text, "1.5");
    EXPECT_EQ(result, "1.5");
}

TEST(ReplaceInPlace, EmptyFindOrReplacementChangesNothingAndEnds) {
    std::string text = "1,5";
    EXPECT_EQ(ReplaceInPlace(text, "", "."), "1,5");
    EXPECT_EQ(ReplaceInPlace(text, ",", ""), "1,5");
    EXPECT_EQ(text, "1,5");
}

} // namespace
