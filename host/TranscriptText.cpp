#include "host/TranscriptText.h"

#include "platform/text/Utf8.h"

namespace host {
namespace {

// The length of the line break at the start of the text, 0 when there is none.
std::size_t LineBreakLength(std::string_view text) {
    if (text.starts_with("\r\n"))
        return 2;
    if (text.starts_with('\r') || text.starts_with('\n'))
        return 1;
    if (text.starts_with("\xC2\x85")) // NEL
        return 2;
    if (text.starts_with("\xE2\x80\xA8") || text.starts_with("\xE2\x80\xA9"))
        return 3;
    return 0;
}

// The picture of a C0 control character or of delete (U+2400 to U+2421).
std::string Picture(unsigned char c) {
    return morvi::CodePointsToUtf8(
        std::u32string(1, static_cast<char32_t>(c == 0x7F ? 0x2421 : 0x2400 + c)));
}

// A C1 control character (U+0080 to U+009F), which has no picture, written out.
std::string C1Written(unsigned char c) {
    constexpr char kHex[] = "0123456789ABCDEF";
    return std::string("<U+00") + kHex[c >> 4] + kHex[c & 0xF] + ">";
}

} // namespace

std::string TranscriptText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t length = LineBreakLength(text.substr(i))) {
            shown += kLineBreakMark;
            i += length;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c < 0x20 || c == 0x7F) {
            shown += Picture(c);
            ++i;
        } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {
            shown += C1Written(next);
            i += 2;
        } else {
            shown += static_cast<char>(c);
            ++i;
        }
    }
    return shown;
}

} // namespace host
