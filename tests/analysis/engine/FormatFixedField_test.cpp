/*
 * Checks that FormatFixedField returns a text of exactly `width` characters, counting each Greek
 * letter as one character.
 */
#include "analysis/engine/FormatFixedField.h"

#include <gtest/gtest.h>

using analysis::FormatFixedField;
using analysis::kAlignLeft;
using analysis::kAlignRight;
using analysis::kTrailBlank;
using analysis::kTrailFull;

TEST(FormatFixedField, LaysTheValueIntoExactlyTheWidth) {
    struct Case {
        const char* value;
        int width;
        int align;
        int trail;
        const char* field;
    };
    // With kTrailBlank the last place stays blank and the value gets width - 1 places. So "abcd"
    // right-aligned in 8 gives three blanks, abcd and one blank, while kTrailFull gives it all 8.
    // A longer value keeps its first places whatever its alignment.
    const Case cases[] = {
        {"abcd", 8, kAlignRight, kTrailBlank, "   abcd "},
        {"abcd", 8, kAlignLeft, kTrailBlank, "abcd    "},
        {"abcd", 8, kAlignRight, kTrailFull, "    abcd"},
        {"", 5, kAlignRight, kTrailBlank, "     "},
        {"abcd", 5, kAlignLeft, kTrailBlank, "abcd "}, // exactly width - 1 characters
        {"abcd", 4, kAlignLeft, kTrailFull, "abcd"},
        // Longer than its places: the first width - 1 characters and the closing blank.
        {"abcdefgh", 5, kAlignRight, kTrailBlank, "abcd "},
        {"abcdefgh", 5, kAlignLeft, kTrailFull, "abcde"},
        // Greek letters count as one character each.
        {"ΠΟΡΤΑ", 8, kAlignLeft, kTrailBlank, "ΠΟΡΤΑ   "},
        {"ΠΟΡΤΑ ΒΙΤΡΙΝΑΣ", 6, kAlignRight, kTrailBlank, "ΠΟΡΤΑ "},
        {"ΠΑΠΑΔΟΠΟΥΛΟΣ", 9, kAlignLeft, kTrailBlank, "ΠΑΠΑΔΟΠΟ "},
        {"x", 1, kAlignLeft, kTrailFull, "x"},
        {"x", 1, kAlignLeft, kTrailBlank, " "},
        {"x", 0, kAlignLeft, kTrailFull, ""},
    };
    // The message names the failing case by its four inputs.
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixedField(c.value, c.width, c.align, c.trail), c.field)
            << '"' << c.value << "\" " << c.width << ' ' << c.align << ' ' << c.trail;
}
