#pragma once
// The lines of an installation script's bytes, read as the setup library reads them:
// - UTF-16, little or big endian, when the text starts with that byte-order mark;
// - UTF-8 when it starts with the UTF-8 mark, and when it has no mark and is UTF-8 but for
//   sequences cut at the end of a line (such a line is damaged, not another code page);
// - else the system's code page, CP1253 (Greek ANSI).
// Each line comes back in UTF-8 without its "\n" (a "\r" before it stays). A line that is not
// text in the script's encoding (a NUL character, a cut or foreign sequence, a byte the code
// page leaves unused) makes the whole text unreadable.
#include <string>
#include <string_view>
#include <vector>

namespace morvi {

struct InfText {
    std::vector<std::string> lines; // every line up to the first unreadable one
    int badLine = 0;                // 1-based; 0 when every line was read
    std::string what;               // the reason, when a line was not read
};

InfText ReadInfText(std::string_view bytes);

} // namespace morvi
