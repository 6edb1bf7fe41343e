#include "analysis/foundation/ConvertTextToOem.h"

#include <gtest/gtest.h>

using analysis::ConvertTextToOem;

namespace {

struct OemCase {
    const char* text;
    std::string oem;
};

TEST(ConvertTextToOem, GivesTheOemBytesWithoutLeadingBlanks) {
    const OemCase cases[] = {
        {"", ""},
        {"  Abc ", "Abc "},                    // two leading blanks go, the trailing one stays
        {"  Υλικό ", "\x93\xA2\xA0\xA1\xE6 "}, // Greek letters, accented ό at 0xE6
        {"ΑΒΓ αβγ", "\x80\x81\x82\x20\x98\x99\x9A"},
        {"\tΑ", "\t\x80"}, // only blanks are dropped; a tab stays
        {"€5", "?5"},      // no euro sign in code page 737
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConvertTextToOem(c.text), c.oem) << c.text;
    }
}

} // namespace
