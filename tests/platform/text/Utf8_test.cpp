/*
 * Tests the UTF-8 string helpers, which count, cut, pad, trim, compare and capitalize by
 * characters rather than bytes. Greek letters take two bytes each in UTF-8, so a helper that
 * worked by bytes would fail these cases. Broken byte sequences must be handled without a crash.
 */
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

using morvi::CapitalizeFirst;
using morvi::CharCount;
using morvi::CodePointsToUtf8;
using morvi::CompareNoCase;
using morvi::FitWidth;
using morvi::LeftChars;
using morvi::Trim;
using morvi::TrimLeft;
using morvi::TrimRight;
using morvi::Utf8ToCodePoints;

TEST(Utf8, CountsAndCutsByCharacters) {
    // Υλικό is 5 characters but 10 bytes; FitWidth pads with spaces or cuts to exactly the given
    // count of characters.
    EXPECT_EQ(CharCount("Υλικό"), 5u);
    EXPECT_EQ(LeftChars("Υλικό", 3), "Υλι");
    EXPECT_EQ(FitWidth("Υλικό", 7), "Υλικό  ");
    EXPECT_EQ(FitWidth("Υλικό", 2), "Υλ");
    EXPECT_EQ(FitWidth("", 3), "   ");
}

TEST(Utf8, TrimsBlanksOnly) {
    // Only spaces are blanks here: the tab stays, so "  a b \t " trims to "a b \t".
    EXPECT_EQ(Trim("  a b \t "), "a b \t");
    EXPECT_EQ(TrimLeft("  x "), "x ");
    EXPECT_EQ(TrimRight("  x "), "  x");
    EXPECT_EQ(Trim("   "), "");
}

TEST(Utf8, ComparesWithoutLetterCaseGreekIncluded) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // The final sigma ς and σ must both match Σ, and accented letters must match their accented
    // capitals; a shorter prefix sorts first.
    const Case cases[] = {
        {"abc", "ABC", 0}, {"ντουλάπα", "ΝΤΟΥΛΆΠΑ", 0}, {"σας", "ΣΑΣ", 0}, {"Ϊ", "ϊ", 0},
        {"a", "ab", -1},   {"ΠΟΡΤΑ", "πορτες", -1},     {"éa", "ÉA", 0},
    };
    for (const Case& c : cases) {
        int got = CompareNoCase(c.a, c.b);
        // (got > 0) − (got < 0) reduces any result to −1, 0 or 1, so only the sign is compared.
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " vs " << c.b;
    }
}

TEST(Utf8, CapitalizesTheFirstLetterOnly) {
    const struct {
        const char* text;
        const char* capitalized;
    } cases[] = {
        {"το αρχείο είναι μόνο για ανάγνωση", "Το αρχείο είναι μόνο για ανάγνωση"},
        {"άγνωστη αιτία", "Άγνωστη αιτία"},
        {"έξω", "Έξω"},
        {"ήδη", "Ήδη"},
        {"ίσως", "Ίσως"},
        {"όχι", "Όχι"},
        {"ύψος", "Ύψος"},
        {"ώρα", "Ώρα"},
        {"ϊ", "Ϊ"},
        {"no such table: prn1", "No such table: prn1"},
        {"étage", "Étage"},
        {"Ο φάκελος δεν υπάρχει", "Ο φάκελος δεν υπάρχει"},
        {"Permission denied", "Permission denied"},
        {"12 γραμμές", "12 γραμμές"},
        {"«a.inf»: γραμμή 3", "«a.inf»: γραμμή 3"},
        {"'x': αρχείο", "'x': αρχείο"},
        {"", ""},
        {"\xCE broken", "\xCE broken"},         // a stray byte stays as it is
        {"π.χ. ένα αρχείο", "Π.χ. ένα αρχείο"}, // an abbreviation is no file name
        {"e.g. a file", "E.g. a file"},
        {"v. 2", "V. 2"},
    };
    // Each accented Greek first letter becomes its accented capital. Text that already starts with
    // a capital, a digit or a quote mark stays as it is. An abbreviation at the start is
    // capitalized like any word.
    for (const auto& c : cases)
        EXPECT_EQ(CapitalizeFirst(c.text), c.capitalized) << c.text;
}

TEST(Utf8, KeepsANameAtTheStartAsItIsWritten) {
    // File names tell letter case apart: a reason that starts with a library, a file or a path
    // (as the system's reasons do) keeps it exactly.
    const char* const names[] = {
        "libTALVO25.so: cannot open shared object file: No such file or directory",
        "libTALVO25.so.6: cannot open shared object file",
        "orders.txt: Permission denied",
        "order-list.txt είναι φάκελος",
        "ντουλάπες.csv: δεν γράφτηκε",
        "/home/user/plugins/libTALVO25.so: invalid ELF header",
        "reports/VordReport01.pdf: No space left on device",
        "./out.csv: Read-only file system",
        "out\\list.txt: δεν υπάρχει",
        "orderdir: Is a directory",
        "prndb.mdb, γραμμή 3: σφάλμα",
    };
    // Each reason must come back unchanged, with its lower-case first letter included.
    for (const char* name : names)
        EXPECT_EQ(CapitalizeFirst(name), name);
}

TEST(Utf8, BrokenSequencesDoNotCrash) {
    // A lead byte whose continuation is missing comes back as one '?', and two bytes of an
    // unfinished three-byte sequence count as one character.
    EXPECT_EQ(CodePointsToUtf8(Utf8ToCodePoints(std::string("a\xCE", 2))), "a?");
    EXPECT_EQ(CharCount(std::string("\xE2\x82", 2)), 1u);
}
