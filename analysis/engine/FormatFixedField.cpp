/*
 * Cuts the value to the positions it may fill, pads it with blanks on the chosen side, and lets
 * FitWidth bring the result to `width` characters. For example, width 5, trail 0, right-aligned
 * "ab" gives places 4 and padding 2, so "  ab" goes to FitWidth.
 */
#include "analysis/engine/FormatFixedField.h"

#include "platform/text/Utf8.h"

namespace analysis {

using morvi::CharCount;
using morvi::FitWidth;
using morvi::LeftChars;

std::string FormatFixedField(std::string_view value, int width, int align, int trail) {
    if (width < 1)
        return {};
    const std::size_t places = static_cast<std::size_t>(trail == kTrailFull ? width : width - 1);
    std::string field = LeftChars(value, places);
    const std::string padding(places - CharCount(field), ' ');
    field = align == kAlignRight ? padding + field : field + padding;
    return FitWidth(field, static_cast<std::size_t>(width));
}

} // namespace analysis
