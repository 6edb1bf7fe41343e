/*
 * Trims only spaces and tabs from both ends.
 */
#include "platform/setup/TrimBlanks.h"

namespace morvi {

std::string TrimBlanks(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(" \t");
    // A text of nothing but blanks gives an empty string.
    if (begin == std::string_view::npos)
        return {};
    const std::size_t end = text.find_last_not_of(" \t");
    return std::string(text.substr(begin, end - begin + 1));
}

} // namespace morvi
