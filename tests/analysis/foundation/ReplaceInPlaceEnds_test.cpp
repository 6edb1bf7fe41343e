#include "analysis/foundation/ReplaceInPlace.h"

#include <gtest/gtest.h>

#include <string>

using analysis::ReplaceInPlace;

namespace {

// The search goes on after the characters written, so a replacement that holds what is looked
// for, or equals it, still ends; the text keeps its length.
TEST(ReplaceInPlaceEnds, EndsWhenTheReplacementHoldsWhatIsLookedFor) {
    const struct {
        const char* text;
        const char* find;
        const char* replacement;
        const char* expected;
    } cases[] = {
        {"1,5", ",", ",,", "1,,"}, {"a,b,c", ",", ",,", "a,,,,"}, {"a,a,a", ",", ",", "a,a,a"},
        {"aaa", "a", "aa", "aaa"}, {"12,", ",", ".", "12."}, // at the very end
        {"1", ",,", ".", "1"},                               // longer than the text
        {",,,", ",,", ".", "..,"}, // the rest of a match is searched again
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(ReplaceInPlace(text, c.find, c.replacement), c.expected) << c.text;
        EXPECT_EQ(text.size(), std::string(c.text).size()) << c.text;
    }
}

} // namespace
