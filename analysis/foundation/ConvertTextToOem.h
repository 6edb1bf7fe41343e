#pragma once
// A text in the Greek OEM code page (737), for the stock-keeping export.
#include <string>
#include <string_view>

namespace analysis {

// The text converted to code page 737 without its leading blanks; trailing blanks stay. The
// result holds the OEM bytes, one byte per character, so that writing it as it is writes the
// OEM encoding. A character that code page 737 lacks becomes "?".
std::string ConvertTextToOem(std::string_view text);

} // namespace analysis
