#include "platform/setup/InfText.h"

#include "platform/text/CodePage.h"

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <optional>

namespace morvi {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

enum class Encoding { Utf8, Utf16Le, Utf16Be, Cp1253 };

const char* NameOf(Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf8:
        return "UTF-8";
    case Encoding::Utf16Le:
    case Encoding::Utf16Be:
        return "UTF-16";
    case Encoding::Cp1253:
        return "της κωδικοσελίδας 1253";
    }
    return "";
}

QByteArrayView View(std::string_view bytes) {
    return QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The line decoded whole (a sequence still open at its end, an odd byte of UTF-16 or a surrogate
// without its pair is an error); nothing when it is not text in that encoding.
std::optional<std::string> DecodeWhole(std::string_view bytes,
                                       QStringConverter::Encoding encoding) {
    if (encoding != QStringConverter::Utf8 && bytes.size() % 2 != 0)
        return std::nullopt;
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless |
                                         QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder.decode(View(bytes));
    if (decoder.hasError() || !text.isValidUtf16())
        return std::nullopt;
    return text.toStdString();
}

// Whether a line holds something UTF-8 cannot have before its end (a sequence still open at the
// end of the line, before the "\r" of a CRLF line end, does not count).
bool ForeignToUtf8(std::string_view line) {
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    QStringDecoder decoder(QStringConverter::Utf8);
    [[maybe_unused]] const QString text = decoder.decode(View(line));
    return decoder.hasError();
}

// The text split at "\n" bytes; a last line without one counts when it holds anything.
std::vector<std::string_view> SplitBytes(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// The text split at the UTF-16 unit "\n"; an odd byte at the end stays with the last line.
std::vector<std::string_view> SplitUtf16(std::string_view text, bool bigEndian) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const char high = bigEndian ? text[i] : text[i + 1];
        const char low = bigEndian ? text[i + 1] : text[i];
        if (high == '\0' && low == '\n') {
            lines.push_back(text.substr(start, i - start));
            start = i + 2;
        }
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

std::optional<std::string> DecodeLine(std::string_view bytes, Encoding encoding) {
    std::optional<std::string> line;
    switch (encoding) {
    case Encoding::Utf8:
        line = DecodeWhole(bytes, QStringConverter::Utf8);
        break;
    case Encoding::Utf16Le:
        line = DecodeWhole(bytes, QStringConverter::Utf16LE);
        break;
    case Encoding::Utf16Be:
        line = DecodeWhole(bytes, QStringConverter::Utf16BE);
        break;
    case Encoding::Cp1253:
        if (IsCp1253Text(bytes))
            line = Cp1253ToUtf8(bytes);
        break;
    }
    if (line && line->find('\0') != std::string::npos)
        return std::nullopt;
    return line;
}

} // namespace

InfText ReadInfText(std::string_view bytes) {
    Encoding encoding = Encoding::Utf8;
    std::vector<std::string_view> lines;
    if (bytes.starts_with(kUtf16LeMark) || bytes.starts_with(kUtf16BeMark)) {
        encoding = bytes.starts_with(kUtf16LeMark) ? Encoding::Utf16Le : Encoding::Utf16Be;
        lines = SplitUtf16(bytes.substr(2), encoding == Encoding::Utf16Be);
    } else if (bytes.starts_with(kUtf8Mark)) {
        lines = SplitBytes(bytes.substr(kUtf8Mark.size()));
    } else {
        lines = SplitBytes(bytes);
        if (std::any_of(lines.begin(), lines.end(), ForeignToUtf8))
            encoding = Encoding::Cp1253;
    }
    InfText text;
    for (std::string_view line : lines) {
        std::optional<std::string> decoded = DecodeLine(line, encoding);
        if (!decoded) {
            text.badLine = static_cast<int>(text.lines.size()) + 1;
            text.what = std::string("η γραμμή δεν είναι κείμενο ") + NameOf(encoding);
            break;
        }
        text.lines.push_back(std::move(*decoded));
    }
    return text;
}

} // namespace morvi
