/*
 * Tests the conversions between UTF-8 and the Greek single-byte code pages 1253 and 737: Greek
 * words and their bytes, '?' for what a code page cannot hold, and a round trip of each byte that
 * CP1253 maps.
 */
#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

using morvi::Cp1253ToUtf8;
using morvi::Cp737ToUtf8;
using morvi::Utf8ToCp1253;
using morvi::Utf8ToCp737;

TEST(CodePage, GreekTextToCp1253AndBack) {
    std::string bytes = Utf8ToCp1253("Υλικό");
    EXPECT_EQ(bytes, std::string("\xD5\xEB\xE9\xEA\xFC"));
    EXPECT_EQ(Cp1253ToUtf8(bytes), "Υλικό");
}

TEST(CodePage, CharacterOutsideTheCodePageBecomesQuestionMark) {
    EXPECT_EQ(Utf8ToCp1253("a\u4E2Db"), "a?b");
    EXPECT_EQ(Cp1253ToUtf8(std::string("\xAA")), "?"); // unused byte of CP1253
}

TEST(CodePage, GreekTextToCp737) {
    EXPECT_EQ(Utf8ToCp737("ΑΒΓ αβγ"), std::string("\x80\x81\x82 \x98\x99\x9A"));
    EXPECT_EQ(Cp737ToUtf8(Utf8ToCp737("Πελάτης")), "Πελάτης");
}

TEST(CodePage, EveryUsedByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        std::string one(1, static_cast<char>(b));
        std::string text = Cp1253ToUtf8(one);
        // A byte read as "?" could not come back as itself, so it is skipped.
        if (text != "?") {
            EXPECT_EQ(Utf8ToCp1253(text), one) << b;
        }
    }
}
