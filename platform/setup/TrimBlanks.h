#pragma once
#include <string>
#include <string_view>

namespace morvi {

// The text without the blanks and tabs at both ends (scripts and ini files use both).
std::string TrimBlanks(std::string_view text);

} // namespace morvi
