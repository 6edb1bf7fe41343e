#include "platform/text/Utf8.h"

#include <algorithm>
#include <cctype>

namespace morvi {

namespace {

// Length of the sequence that starts with lead byte b, 1 for a stray byte.
std::size_t SequenceLength(unsigned char b) {
    if (b >= 0xF0 && b < 0xF8)
        return 4;
    if (b >= 0xE0)
        return b < 0xF0 ? 3 : 1;
    if (b >= 0xC0)
        return 2;
    return 1;
}

char32_t GreekUpper(char32_t c) {
    switch (c) {
    case 0x3C2:
        return 0x3A3; // final sigma
    case 0x3AC:
        return 0x386;
    case 0x3AD:
        return 0x388;
    case 0x3AE:
        return 0x389;
    case 0x3AF:
        return 0x38A;
    case 0x3CC:
        return 0x38C;
    case 0x3CD:
        return 0x38E;
    case 0x3CE:
        return 0x38F;
    case 0x3CA:
        return 0x3AA;
    case 0x3CB:
        return 0x3AB;
    default:
        break;
    }
    if (c >= 0x3B1 && c <= 0x3C9)
        return c - 0x20;
    return c;
}

} // namespace

namespace {

// The character that starts at byte i, and i moved past it; a stray or cut byte reads as "?"
// (an ASCII byte as itself) and moves one byte on.
char32_t NextCodePoint(std::string_view utf8, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t n = SequenceLength(lead);
    if (n == 1 || i + n > utf8.size()) {
        ++i;
        return lead < 0x80 ? lead : U'?';
    }
    char32_t c = lead & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(utf8[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return U'?';
        }
        c = (c << 6) | (b & 0x3F);
    }
    i += n;
    return c;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace

std::u32string Utf8ToCodePoints(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
        out.push_back(NextCodePoint(utf8, i));
    return out;
}

std::string CodePointsToUtf8(std::u32string_view points) {
    std::string out;
    out.reserve(points.size());
    for (char32_t c : points)
        AppendUtf8(out, c);
    return out;
}

std::size_t CharCount(std::string_view utf8) {
    // every byte but a continuation byte starts a character
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char b) {
        return (static_cast<unsigned char>(b) & 0xC0) != 0x80;
    }));
}

std::string LeftChars(std::string_view utf8, std::size_t n) {
    std::u32string points = Utf8ToCodePoints(utf8);
    if (points.size() > n)
        points.resize(n);
    return CodePointsToUtf8(points);
}

std::string FitWidth(std::string_view utf8, std::size_t n) {
    std::string out = LeftChars(utf8, n);
    std::size_t count = CharCount(out);
    if (count < n)
        out.append(n - count, ' ');
    return out;
}

std::string TrimLeft(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string TrimRight(std::string_view text) {
    std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Trim(std::string_view text) {
    return TrimRight(TrimLeft(text));
}

char32_t FoldCaseChar(char32_t c) {
    if (c >= 'a' && c <= 'z')
        return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 0x20;
    return GreekUpper(c);
}

std::string FoldCase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out.push_back(static_cast<char>(b >= 'a' && b <= 'z' ? b - 0x20 : b));
            ++i;
        } else {
            AppendUtf8(out, FoldCaseChar(NextCodePoint(utf8, i)));
        }
    }
    return out;
}

namespace {

// Whether the word is the name of a file, folder or library, which must stay as it is written
// (file names tell letter case apart): it holds a path separator, ends in an extension
// ("orders.txt", "libTALVO25.so.6"), or is followed by a colon at once, as a system reason names
// what it is about ("orderdir: Is a directory"). An abbreviation ending in a full stop ("π.χ.")
// is no name.
bool IsName(std::string_view word) {
    if (word.find_first_of("/\\") != std::string_view::npos)
        return true;
    if (word.ends_with(':'))
        return true;
    const std::size_t dot = word.rfind('.');
    return dot != std::string_view::npos && dot > 0 && dot + 1 < word.size() &&
           std::all_of(word.begin() + static_cast<std::ptrdiff_t>(dot) + 1, word.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Whether the text starts with a name (its first word, a comma or semicolon after it aside).
bool StartsWithName(std::string_view text) {
    const std::string_view word = text.substr(0, text.find_first_of(" \t\r\n"));
    return IsName(word.ends_with(',') || word.ends_with(';') ? word.substr(0, word.size() - 1)
                                                             : word);
}

} // namespace

std::string CapitalizeFirst(std::string_view utf8) {
    if (utf8.empty() || StartsWithName(utf8))
        return std::string(utf8);
    std::size_t rest = 0;
    const char32_t first = NextCodePoint(utf8, rest);
    const char32_t capital = FoldCaseChar(first);
    if (capital == first) // a capital already, no letter, or a stray byte kept as it is
        return std::string(utf8);
    std::string out;
    AppendUtf8(out, capital);
    return out + std::string(utf8.substr(rest));
}

int CompareNoCase(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[j]);
        char32_t p = 0;
        char32_t q = 0;
        if (x < 0x80 && y < 0x80) {
            p = FoldCaseChar(x);
            q = FoldCaseChar(y);
            ++i;
            ++j;
        } else {
            p = FoldCaseChar(NextCodePoint(a, i));
            q = FoldCaseChar(NextCodePoint(b, j));
        }
        if (p != q)
            return p < q ? -1 : 1;
    }
    if (i == a.size() && j == b.size())
        return 0;
    return i == a.size() ? -1 : 1;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return CompareNoCase(a, b) == 0;
}

} // namespace morvi
