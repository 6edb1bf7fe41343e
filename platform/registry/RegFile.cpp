/*
 * Reads and writes the text form of registry exports. ParseRegFile brings the text to UTF-8
 * (skipping a UTF-8 mark or converting UTF-16LE after its mark), splits it into lines, checks the
 * header, and hands section and value lines to a Parser. The Parser keeps the keys in file order
 * with a case-folded index from path to position, and collects problems with their line numbers
 * instead of stopping. FormatRegFile writes the same structure back, choosing the quoted, dword or
 * hex(1) form for each value; values of other hex kinds are carried as their raw data text.
 */
#include "platform/registry/RegFile.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <unordered_map>

namespace morvi {

namespace {

// Either header is accepted on the first line; only the newer one is written.
constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
constexpr std::string_view kOldHeader = "REGEDIT4";

struct HiveName {
    std::string_view shortName;
    std::string_view fullName;
};
// Looked up without letter case, and only for the first part of a key path: "hkcu\Software"
// becomes "HKEY_CURRENT_USER\Software".
constexpr HiveName kHiveNames[] = {{"HKCR", "HKEY_CLASSES_ROOT"},
                                   {"HKCU", "HKEY_CURRENT_USER"},
                                   {"HKLM", "HKEY_LOCAL_MACHINE"},
                                   {"HKU", "HKEY_USERS"},
                                   {"HKCC", "HKEY_CURRENT_CONFIG"}};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A "\r" before the "\n" is dropped; a last line without a line end is kept, while text ending in
// "\n" gives no empty last line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// UTF-16LE bytes (after their byte-order mark) as UTF-8.
std::string Utf16LeToUtf8(std::string_view bytes) {
    std::u32string points;
    // An odd final byte is ignored.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t unit = static_cast<unsigned char>(bytes[i]) |
                        (static_cast<char32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8);
        bool high = unit >= 0xD800 && unit < 0xDC00;
        // A high surrogate joins a following low one into one code point: D83D DE00 gives 0x10000
        // + (0x3D << 10) + 0x200 = 0x1F600.
        if (high && i + 3 < bytes.size()) {
            char32_t low = static_cast<unsigned char>(bytes[i + 2]) |
                           (static_cast<char32_t>(static_cast<unsigned char>(bytes[i + 3])) << 8);
            if (low >= 0xDC00 && low < 0xE000) {
                points.push_back(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        // A surrogate without its partner becomes '?'.
        points.push_back(unit >= 0xD800 && unit < 0xE000 ? U'?' : unit);
    }
    return CodePointsToUtf8(points);
}

std::string Utf8ToUtf16Le(std::string_view utf8) {
    std::string bytes;
    auto put = [&bytes](char32_t unit) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>((unit >> 8) & 0xFF));
    };
    for (char32_t c : Utf8ToCodePoints(utf8)) {
        // Code points from 0x10000 up are split into a surrogate pair, the reverse of
        // Utf16LeToUtf8; smaller ones go out as one unit, low byte first.
        if (c >= 0x10000) {
            put(0xD800 + ((c - 0x10000) >> 10));
            put(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            put(c);
        }
    }
    return bytes;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "41,00,42,00" as bytes; nothing when it is not such a list.
std::optional<std::string> ParseHexBytes(std::string_view data) {
    std::string bytes;
    data = TrimBlanks(data);
    while (!data.empty()) {
        // Each item must be exactly two hex digits ("4,1" fails); blanks may surround commas, a
        // trailing comma is accepted and an empty list gives no bytes.
        if (data.size() < 2 || HexDigit(data[0]) < 0 || HexDigit(data[1]) < 0)
            return std::nullopt;
        bytes.push_back(static_cast<char>(HexDigit(data[0]) * 16 + HexDigit(data[1])));
        data = TrimBlanks(data.substr(2));
        if (data.empty())
            break;
        if (data.front() != ',')
            return std::nullopt;
        data = TrimBlanks(data.substr(1));
    }
    return bytes;
}

std::string FormatHexBytes(std::string_view bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char pair[4];
        // Two lower-case digits per byte with no blanks: "AB" gives "41,42".
        std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(bytes[i]));
        if (i > 0)
            out += ',';
        out += pair;
    }
    return out;
}

// A quoted text at the start of s: its unescaped content, and s moved past the closing quote.
std::optional<std::string> ReadQuoted(std::string_view& s, std::string& problem) {
    // On success `s` starts just past the closing quote, so the caller reads what follows; on
    // failure `s` is left as it was and `problem` holds the reason.
    if (s.empty() || s.front() != '"') {
        problem = "λείπουν τα εισαγωγικά";
        return std::nullopt;
    }
    std::string out;
    for (std::size_t i = 1; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') {
            s.remove_prefix(i + 1);
            return out;
        }
        if (c == '\\') {
            // Only a backslash or a quote may follow a backslash.
            if (i + 1 >= s.size() || (s[i + 1] != '\\' && s[i + 1] != '"')) {
                problem = "λάθος διαφυγή (επιτρέπονται μόνο \\\\ και \\\")";
                return std::nullopt;
            }
            ++i;
            c = s[i];
        }
        out += c;
    }
    problem = "λείπουν τα εισαγωγικά που κλείνουν";
    return std::nullopt;
}

// Escapes exactly the two characters ReadQuoted unescapes, so a text read back is the text
// written.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

// The data after "=" of a value line.
std::optional<RegFileValue> ParseData(std::string_view data, std::string& problem) {
    RegFileValue value;
    if (!data.empty() && data.front() == '"') {
        auto text = ReadQuoted(data, problem);
        if (!text)
            return std::nullopt;
        // Anything other than blanks after the closing quote is refused.
        if (!TrimBlanks(data).empty()) {
            problem = "κείμενο μετά τα εισαγωγικά που κλείνουν";
            return std::nullopt;
        }
        value.text = *text;
        return value;
    }
    // One to eight hex digits always fit in 32 bits: "dword:0000002a" gives 42.
    if (StartsWithNoCase(data, "dword:")) {
        std::string_view digits = TrimBlanks(data.substr(6));
        if (digits.empty() || digits.size() > 8) {
            problem = "μια τιμή DWORD θέλει 1 έως 8 δεκαεξαδικά ψηφία";
            return std::nullopt;
        }
        for (char c : digits) {
            if (HexDigit(c) < 0) {
                problem = "μια τιμή DWORD θέλει 1 έως 8 δεκαεξαδικά ψηφία";
                return std::nullopt;
            }
            value.dword = value.dword * 16 + static_cast<std::uint32_t>(HexDigit(c));
        }
        value.kind = RegValueKind::Dword;
        return value;
    }
    // hex(1) is a text stored as UTF-16LE: an odd byte count is refused, and one trailing NUL, the
    // terminator FormatRegFile writes, is dropped.
    if (StartsWithNoCase(data, "hex(1):")) {
        auto bytes = ParseHexBytes(data.substr(7));
        if (!bytes || bytes->size() % 2 != 0) {
            problem = "λάθος δεκαεξαδικό κείμενο";
            return std::nullopt;
        }
        value.text = Utf16LeToUtf8(*bytes);
        if (!value.text.empty() && value.text.back() == '\0')
            value.text.pop_back();
        return value;
    }
    // Any other hex kind ("hex:", "hex(2):") is kept as its whole data text once its byte list
    // parses, and written back unchanged.
    std::size_t colon = data.find(':');
    if (StartsWithNoCase(data, "hex") && colon != std::string_view::npos &&
        ParseHexBytes(data.substr(colon + 1))) {
        value.kind = RegValueKind::Other;
        value.text = std::string(data);
        return value;
    }
    problem = "άγνωστο είδος τιμής";
    return std::nullopt;
}

// The parse state shared across lines; `index` must match positions in contents.keys, so every
// change to the key list extends it or rebuilds it.
struct Parser {
    RegFileContents contents;
    int current = -1; // index of the key that value lines go to; -1 before any key
    std::unordered_map<std::string, int> index; // folded key path -> index in contents.keys

    void Problem(int line, std::string what) {
        contents.problems.push_back({line, std::move(what)});
    }

    int FindKey(std::string_view path) const {
        auto found = index.find(FoldCase(path));
        return found == index.end() ? -1 : found->second;
    }

    // Removes the key and every key under it by folded path, so "[-HKCU\A]" removes HKCU\A and
    // HKCU\A\B but not HKCU\AB. Positions shift, so the index is rebuilt, and value lines have no
    // key until the next section.
    void RemoveKey(std::string_view path) {
        std::string folded = FoldCase(path);
        std::string below = folded + "\\";
        std::erase_if(contents.keys, [&](const RegFileKey& key) {
            std::string k = FoldCase(key.path);
            return k == folded || k.starts_with(below);
        });
        index.clear();
        for (std::size_t i = 0; i < contents.keys.size(); ++i)
            index.emplace(FoldCase(contents.keys[i].path), static_cast<int>(i));
        current = -1;
    }

    void Section(int line, std::string_view inside) {
        bool removal = !inside.empty() && inside.front() == '-';
        if (removal)
            inside.remove_prefix(1);
        // Normalising first makes "[HKCU\A]" and "[HKEY_CURRENT_USER\A\]" reach the same key.
        std::string path = NormaliseKeyPath(inside);
        if (path.empty()) {
            Problem(line, "κενό όνομα κλειδιού");
            current = -1;
            return;
        }
        if (removal) {
            RemoveKey(path);
            return;
        }
        // A key named again reopens its entry, so its values merge into the first one, keeping its
        // position.
        current = FindKey(path);
        if (current < 0) {
            current = static_cast<int>(contents.keys.size());
            index.emplace(FoldCase(path), current);
            contents.keys.push_back({path, {}});
        }
    }

    void Value(int line, std::string_view text) {
        if (current < 0) {
            Problem(line, "τιμή έξω από κλειδί");
            return;
        }
        std::string problem;
        std::string name;
        // The caller passes only lines starting with '@' or '"', so `text` is never empty here;
        // '@' is the default value, whose name stays empty.
        if (text.front() == '@') {
            text.remove_prefix(1);
        } else {
            auto quoted = ReadQuoted(text, problem);
            if (!quoted) {
                Problem(line, problem);
                return;
            }
            name = *quoted;
        }
        text = TrimBlanks(text);
        if (text.empty() || text.front() != '=') {
            Problem(line, "λείπει το «=» μετά το όνομα της τιμής");
            return;
        }
        text = TrimBlanks(text.substr(1));
        auto& values = contents.keys[static_cast<std::size_t>(current)].values;
        // Value names match without letter case.
        auto same = std::find_if(values.begin(), values.end(),
                                 [&](const RegFileValue& v) { return EqualsNoCase(v.name, name); });
        // "=-" deletes the value; deleting one that is not there is no problem.
        if (text == "-") {
            if (same != values.end())
                values.erase(same);
            return;
        }
        auto value = ParseData(text, problem);
        if (!value) {
            Problem(line, problem);
            return;
        }
        value->name = name;
        // A repeated value replaces the earlier one in place, keeping its position and the earlier
        // spelling of its name.
        if (same != values.end()) {
            value->name = same->name;
            *same = *value;
        } else {
            values.push_back(*value);
        }
    }
};

// Joins a value line ending in "\" with the lines that go on from it; i moves to the last line
// used.
std::string JoinContinued(const std::vector<std::string_view>& lines, std::size_t& i) {
    // Each continued line is trimmed and the backslash dropped: "hex:41,\" followed by "  42"
    // gives "hex:41,42"; a backslash on the file's last line remains and the data then fails to
    // parse.
    std::string joined(TrimBlanks(lines[i]));
    while (!joined.empty() && joined.back() == '\\' && i + 1 < lines.size()) {
        joined.pop_back();
        ++i;
        joined += TrimBlanks(lines[i]);
    }
    return joined;
}

// A hexadecimal value whose line ends in "\" goes on in the next line.
bool GoesOn(std::string_view line) {
    // Only data starting with "hex" continues, so a quoted text ending in "\" stays a one-line
    // value.
    std::size_t eq = line.rfind('=');
    if (eq == std::string_view::npos)
        return false;
    std::string_view data = TrimBlanks(line.substr(eq + 1));
    return StartsWithNoCase(data, "hex") && !data.empty() && data.back() == '\\';
}

} // namespace

// Bytes below 0x20 include tabs and line ends, which a quoted line cannot hold, so FormatRegFile
// writes such texts as hex(1).
bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

std::string NormaliseKeyPath(std::string_view path) {
    std::string out;
    bool first = true;
    // Empty parts from doubled, leading or trailing backslashes are dropped: "\hkcu\\A\" gives
    // "HKEY_CURRENT_USER\A".
    while (!path.empty()) {
        std::size_t end = path.find('\\');
        std::string_view part = path.substr(0, end);
        if (!part.empty()) {
            if (first) {
                for (const auto& hive : kHiveNames)
                    if (EqualsNoCase(part, hive.shortName))
                        part = hive.fullName;
            } else {
                out += '\\';
            }
            out += part;
            first = false;
        }
        if (end == std::string_view::npos)
            break;
        path.remove_prefix(end + 1);
    }
    return out;
}

RegFileContents ParseRegFile(std::string_view text) {
    std::string converted;
    // The converted text is held in `converted` so that the line views into it stay valid for the
    // whole parse.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    } else if (text.starts_with("\xFF\xFE")) {
        converted = Utf16LeToUtf8(text.substr(2));
        text = converted;
    }
    Parser parser;
    std::vector<std::string_view> lines = SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int lineNo = static_cast<int>(i) + 1;
        std::string_view line = TrimBlanks(lines[i]);
        // A wrong first line is reported, but parsing goes on with the next line.
        if (i == 0) {
            if (line != kHeader && line != kOldHeader)
                parser.Problem(lineNo, "η πρώτη γραμμή δεν είναι «" + std::string(kHeader) + "»");
            continue;
        }
        if (line.empty() || line.front() == ';')
            continue;
        // A line starting with '[' but not ending with ']' falls through to the problem branch.
        if (line.front() == '[' && line.back() == ']') {
            parser.Section(lineNo, line.substr(1, line.size() - 2));
        } else if (line.front() == '"' || line.front() == '@') {
            if (GoesOn(line)) {
                std::string joined = JoinContinued(lines, i);
                // Problems in a joined value are reported at the line where it started.
                parser.Value(lineNo, joined);
            } else {
                parser.Value(lineNo, line);
            }
        } else {
            parser.Problem(lineNo, "ούτε κλειδί ούτε τιμή ούτε σχόλιο");
        }
    }
    return parser.contents;
}

std::string FormatRegFile(const std::vector<RegFileKey>& keys) {
    std::string out(kHeader);
    out += "\n\n";
    for (const auto& key : keys) {
        // A key whose name begins with "-" goes out as "[\-...]": "[-...]" would remove it.
        out += key.path.starts_with('-') ? "[\\" + key.path + "]\n" : "[" + key.path + "]\n";
        for (const auto& value : key.values) {
            out += value.name.empty() ? std::string("@") : Quoted(value.name);
            out += '=';
            switch (value.kind) {
            case RegValueKind::Text:
                // Control characters force hex(1): UTF-16LE plus a terminating zero unit, which
                // ParseData drops on reading.
                if (HasControlCharacter(value.text))
                    out += "hex(1):" + FormatHexBytes(Utf8ToUtf16Le(value.text) + '\0' + '\0');
                else
                    out += Quoted(value.text);
                break;
            case RegValueKind::Dword: {
                char digits[12];
                // Eight lower-case digits, zero-padded: 42 gives "0000002a".
                std::snprintf(digits, sizeof digits, "%08x", value.dword);
                out += "dword:";
                out += digits;
                break;
            }
            case RegValueKind::Other:
                out += value.text;
                break;
            }
            out += '\n';
        }
        // A blank line ends each key's block.
        out += '\n';
    }
    return out;
}

} // namespace morvi
