#pragma once
// A value laid into a fixed-width field, as the result tree's captions, the print table and the
// stock-keeping lines lay out their columns. Widths count characters, not bytes.
#include <string>
#include <string_view>

namespace analysis {

inline constexpr int kAlignLeft = 0;
inline constexpr int kAlignRight = 1;
inline constexpr int kTrailBlank = 0; // the field's last position stays a blank
inline constexpr int kTrailFull = 1;  // the value may fill the field to its last position

// The field of exactly `width` characters: the value left-aligned (align other than 1) or
// right-aligned (align 1) in the first width - 1 positions followed by one blank, or in all
// `width` positions when trail is 1, padded with blanks. A longer value keeps its first
// characters: width - 1 of them and the closing blank, or `width` of them when trail is 1.
// A width below 1 gives the empty text.
std::string FormatFixedField(std::string_view value, int width, int align, int trail);

} // namespace analysis
