#pragma once
// UTF-8 texts counted and cut by characters, as the system's texts are measured, and the
// letter-case folding (Latin and Greek) behind every comparison that ignores case.
#include <string>
#include <string_view>

namespace morvi {

std::u32string Utf8ToCodePoints(std::string_view utf8);
std::string CodePointsToUtf8(std::u32string_view points);

// Number of characters (not bytes).
std::size_t CharCount(std::string_view utf8);
// The first n characters.
std::string LeftChars(std::string_view utf8, std::size_t n);
// Cut to n characters, or filled with blanks up to n characters.
std::string FitWidth(std::string_view utf8, std::size_t n);

// Blanks (spaces only) removed at both ends, at the left, at the right.
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// Upper case for Latin and Greek letters (accented Greek keeps its accent, final sigma
// becomes Σ); other characters unchanged.
char32_t FoldCaseChar(char32_t c);
std::string FoldCase(std::string_view utf8);
// The text with its first character in upper case (as FoldCaseChar: 'τ' gives 'Τ', 'ά' gives
// 'Ά'), the rest as it is; for a reason shown on a line of its own in a message. A text that
// starts with the name of a file, folder or library (a word holding "/" or "\\", ending in an
// extension, or followed by a colon at once: "libTALVO25.so: cannot open…") is kept as it is.
std::string CapitalizeFirst(std::string_view utf8);
// Comparison without regard to letter case: <0, 0 or >0.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::string_view a, std::string_view b);

} // namespace morvi
