/*
 * Checks three pattern helpers. LikeMatch tests text against a LIKE pattern: % is any run, _ is
 * one character counted by code point rather than by byte, [..] is a set or range with ^ to
 * negate, and backslash is the default escape. Case is folded, Greek included, but accents are
 * not. JetPatternToLike rewrites Jet wildcards (*, ?, #, [!..]) into that syntax and escapes
 * whatever LIKE would otherwise treat as special. LikeLiteral escapes text so that it matches only
 * itself. Each converted pattern is fed back through LikeMatch, so the two must agree on meaning.
 */
#include "platform/db/JetLike.h"

#include <gtest/gtest.h>

using morvi::JetPatternToLike;
using morvi::LikeLiteral;
using morvi::LikeMatch;

namespace {

// Inside a set, % is an ordinary character, and the escape still applies there, so "[\\]]" matches
// a closing bracket.
TEST(JetLikeTest, LikeMatchIgnoresCaseGreekIncluded) {
    struct Case {
        const char* pattern;
        const char* text;
        bool match;
    };
    const Case cases[] = {
        {"abc", "ABC", true},
        {"ντουλάπα", "ΝΤΟΥΛΆΠΑ", true},
        {"ΣΥΡΤΆΡΙ%", "συρτάρια", true},
        {"%ς", "ΚΑΘΡΕΠΤΗΣ", true},       // final sigma folds to capital sigma
        {"ντουλαπα", "ντουλάπα", false}, // an accent is no case
        {"a%", "", false},
        {"%", "", true},
        {"a_c", "abc", true},
        {"a_c", "ac", false},
        {"a_c", "aλc", true}, // one character, two bytes
        {"%b%", "abc", true},
        {"%x%", "abc", false},
        {"a%c%e", "abXcYe", true},
        {"[abc]x", "Bx", true},
        {"[a-c]x", "dx", false},
        {"[α-ω]", "Κ", true},
        {"[^0-9]a", "5a", false},
        {"[^0-9]a", "ba", true},
        {"[%]", "%", true},
        {"[ab", "[ab", true},  // no closing bracket: ordinary characters
        {"[\\^a]", "^", true}, // the escape works inside a set too
        {"[\\^a]", "b", false},
        {"[\\]]", "]", true},
        {"100\\%", "100%", true},
        {"100\\%", "1000", false},
        {"a\\_b", "a_b", true},
        {"a\\_b", "axb", false},
        {"x\\\\y", "x\\y", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.text);
        EXPECT_EQ(LikeMatch(c.pattern, c.text), c.match);
    }
}

// The third argument picks the escape character, and 0 means none.
TEST(JetLikeTest, LikeMatchWithOtherOrNoEscape) {
    EXPECT_TRUE(LikeMatch("50!%", "50%", U'!'));
    EXPECT_FALSE(LikeMatch("50!%", "50x", U'!'));
    EXPECT_TRUE(LikeMatch("a\\%", "a\\bc", 0)); // no escape: "\" is itself, "%" any run
}

// In Jet, ^ does not negate, so "[^a]" becomes "[\\^a]". Only a ^ right after the opening bracket
// needs that escape, as "A[^^]*" giving "A[\\^^]%" shows. Jet's "[!" becomes "[^", # becomes
// "[0-9]", and the characters %, _ and backslash, which are plain in Jet, get escaped. An unclosed
// "[" is escaped too. An empty pattern stays empty and matches only empty text.
TEST(JetLikeTest, JetPatternsKeepTheirMeaning) {
    struct Case {
        const char* jet;
        const char* like;
        const char* matching;
        const char* notMatching;
    };
    const Case cases[] = {
        {"AB*", "AB%", "abxyz", "xab"},
        {"uid-1*", "uid-1%", "UID-1 and more", "uid-2"},
        {"a?c", "a_c", "abc", "abbc"},
        {"ντ*α", "ντ%α", "ΝΤΟΥΛΑΠΑ", "ντουλάπες"},
        {"K#", "K[0-9]", "k7", "kx"},
        {"[a-c]*", "[a-c]%", "beta", "delta"},
        {"[!a-c]*", "[^a-c]%", "delta", "beta"},
        {"[*]*", "[*]%", "*star", "star"},
        {"[^a]", "[\\^a]", "^", "b"},
        {"A[^^]*", "A[\\^^]%", "a^^x", "ab"},
        {"A[^^]*", "A[\\^^]%", "A^", "A"},
        {"[^-a]", "[\\^-a]", "_", "b"},
        {"[^-a]", "[\\^-a]", "`", "]"},
        {"[!^]", "[^\\^]", "b", "^"},
        {"[\\]", "[\\\\]", "\\", "a"},
        {"100%", "100\\%", "100%", "1000"},
        {"a_b", "a\\_b", "A_B", "axb"},
        {"c:\\x", "c:\\\\x", "C:\\X", "c:/x"},
        {"O'Brien*", "O'Brien%", "o'brien's", "OBrien"},
        {"[ab", "\\[ab", "[ab", "a"},
        {"", "", "", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jet);
        std::string like = JetPatternToLike(c.jet);
        EXPECT_EQ(like, c.like);
        EXPECT_TRUE(LikeMatch(like, c.matching));
        EXPECT_FALSE(LikeMatch(like, c.notMatching));
    }
}

// Appending "%" to a literal must still work, so that the literal can serve as a prefix pattern.
TEST(JetLikeTest, LiteralMatchesOnlyItself) {
    const char* texts[] = {"50%_[x]\\y", "plain", "Κωδ_1%"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::string literal = LikeLiteral(text);
        EXPECT_TRUE(LikeMatch(literal, text));
        EXPECT_TRUE(LikeMatch(literal + "%", std::string(text) + " more"));
        EXPECT_FALSE(LikeMatch(literal, std::string(text) + "z"));
    }
    // Once escaped, _ and % no longer act as wildcards.
    EXPECT_FALSE(LikeMatch(LikeLiteral("a_c"), "abc"));
    EXPECT_FALSE(LikeMatch(LikeLiteral("a%"), "abc"));
}

} // namespace
