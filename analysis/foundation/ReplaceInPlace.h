#pragma once
// Same-length text replacement, used above all to read a number held as text: every caller
// passes "," and "." so that "1,5" reads as 1.5.
#include <string>
#include <string_view>

namespace analysis {

// Overwrites, from the left, each occurrence of `find` in `text` with `replacement`, character
// for character, and goes on after the written characters. The text keeps its length: a
// replacement that would run past the end is cut there. With a replacement of the length of
// `find` this is a plain replace-all. Comparison is exact (letter case counts).
// An empty `find` or `replacement` leaves the text as it is. Returns the changed text, which
// `text` holds as well.
std::string ReplaceInPlace(std::string& text, std::string_view find, std::string_view replacement);

} // namespace analysis
