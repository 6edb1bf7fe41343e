#include "analysis/engine/FormatFixedField.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatFixedField, LaysTheValueIntoExactlyTheWidth) {
    const struct {
        const char* value;
        int width, align, trail;
        const char* field;
    } cases[] = {
        {"abcd", 8, kAlignRight, kTrailBlank, "   abcd "}, // right in width - 1, closing blank
        {"abcd", 8, kAlignLeft, kTrailBlank, "abcd    "},
        {"abcd", 6, kAlignRight, kTrailFull, "  abcd"}, // full: right to the last position
        {"", 5, kAlignLeft, kTrailBlank, "     "},
        {"abcde", 6, kAlignLeft, kTrailBlank, "abcde "},    // exactly n characters, then the blank
        {"abcdefgh", 6, kAlignLeft, kTrailBlank, "abcde "}, // longer: n characters and the blank
        {"abcdefgh", 6, kAlignRight, kTrailBlank, "abcde "},
        {"abcdefgh", 6, kAlignLeft, kTrailFull, "abcdef"},
        {"ΠΑΠΑΔΟΠΟΥΛΟΣ", 9, kAlignLeft, kTrailBlank, "ΠΑΠΑΔΟΠΟ "}, // characters, not bytes
        {"x", 1, kAlignLeft, kTrailBlank, " "},
        {"x", 0, kAlignLeft, kTrailFull, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixedField(c.value, c.width, c.align, c.trail), c.field)
            << c.value << " in " << c.width;
}

} // namespace
