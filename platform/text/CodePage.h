#pragma once
// 8-bit code pages where texts cross out of the program: CP1253 (Greek ANSI) for host records,
// transfer buffers and files, CP737 (Greek OEM) for the OEM conversion. Texts inside are UTF-8.
// A character the code page lacks becomes "?".
#include <string>
#include <string_view>

#include "platform/text/Utf8.h"

namespace morvi {

std::string Utf8ToCp1253(std::string_view utf8);
std::string Cp1253ToUtf8(std::string_view bytes);
// Whether every byte is a character of CP1253 (a few bytes are left unused by it).
bool IsCp1253Text(std::string_view bytes);
std::string Utf8ToCp737(std::string_view utf8);
std::string Cp737ToUtf8(std::string_view bytes);

} // namespace morvi
