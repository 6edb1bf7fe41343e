/*
 * Turns a script's text into named sections of split lines and then resolves %tokens% against
 * them. Parse takes the lines from ReadInfText, cuts comments and opens or reopens sections. It
 * hands each value line to SplitLine, which honours quotes and trims blanks. It then checks the
 * [Version] signature. Substitute looks tokens up through DirectoryPath, fed by SetDirectoryId,
 * and through StringsValue, which reads [Strings].
 */
#include "platform/setup/InfFile.h"

#include "platform/setup/InfText.h"
#include "platform/setup/TrimBlanks.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

namespace morvi {

namespace {

constexpr std::array<std::string_view, 3> kSignatures = {"$Chicago$", "$Windows NT$",
                                                         "$Windows 95$"};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// One field while it is read: its characters, and which of them were quoted (those are never
// dropped as blanks).
struct FieldText {
    // Holds one character per entry of `quoted`, so the two always have the same length and
    // Trimmed can index both with the same position.
    std::string text;
    std::vector<bool> quoted;

    void Add(char c, bool inQuote) {
        text += c;
        quoted.push_back(inQuote);
    }
    std::string Trimmed() const {
        std::size_t begin = 0;
        std::size_t end = text.size();
        // Only unquoted blanks are trimmed, so `" a "` yields " a " while `  a  ` yields "a".
        while (begin < end && IsBlank(text[begin]) && !quoted[begin])
            ++begin;
        while (end > begin && IsBlank(text[end - 1]) && !quoted[end - 1])
            --end;
        return text.substr(begin, end - begin);
    }
    bool Empty() const { return text.empty(); }
};

// The line with its comment cut off (a ";" outside quotes), or nothing when a quote is left open.
std::optional<std::string_view> WithoutComment(std::string_view line) {
    bool inQuote = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A doubled quote inside quotes toggles twice, so it leaves the quote state as it was and
        // a ";" after it is still read correctly.
        if (line[i] == '"')
            inQuote = !inQuote;
        else if (line[i] == ';' && !inQuote)
            return line.substr(0, i);
    }
    if (inQuote)
        return std::nullopt;
    return line;
}

// Splits a value line into its key and fields.
InfLine SplitLine(std::string_view line, int number) {
    InfLine result;
    result.number = number;
    std::vector<FieldText> fields(1);
    bool inQuote = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            // Inside quotes, `""` adds one literal quote and skips the second; outside quotes,
            // `""` toggles twice and adds nothing.
            if (inQuote && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back().Add('"', true);
                ++i;
            } else {
                inQuote = !inQuote;
            }
        } else if (c == ',' && !inQuote) {
            fields.emplace_back();
        } else if (c == '=' && !inQuote && !result.hasKey && fields.size() == 1) {
            result.hasKey = true;
            result.key = fields.back().Trimmed();
            fields.back() = FieldText{};
        } else {
            fields.back().Add(c, inQuote);
        }
    }
    for (const FieldText& field : fields)
        result.fields.push_back(field.Trimmed());
    // A keyless line whose single field had no characters at all (for instance just `""`) gets no
    // fields. Parse then drops it. A quoted blank such as `" "` is not empty and is kept.
    if (!result.hasKey && result.fields.size() == 1 && fields.front().Empty())
        result.fields.clear();
    return result;
}

bool IsSignature(std::string_view text) {
    return std::any_of(kSignatures.begin(), kSignatures.end(),
                       [&](std::string_view signature) { return EqualsNoCase(text, signature); });
}

bool CheckSignature(const InfFile& inf, SetupFailure& failure) {
    const InfSection* version = inf.FindSection("Version");
    if (version != nullptr) {
        for (const InfLine& line : version->lines) {
            if (line.hasKey && EqualsNoCase(line.key, "Signature") && !line.fields.empty() &&
                IsSignature(line.fields.front()))
                return true;
        }
    }
    failure.file = inf.Name();
    failure.line = version != nullptr ? version->number : 0;
    failure.what = "δεν είναι σενάριο εγκατάστασης: λείπει η υπογραφή \"$Chicago$\" της ενότητας "
                   "[Version]";
    return false;
}

} // namespace

std::optional<InfFile> InfFile::Open(const std::filesystem::path& file, SetupFailure& failure) {
    // Reads in binary so the bytes reach ReadInfText unchanged, including a UTF-16 byte-order mark
    // and CR characters.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        failure = SetupFailure{file.string(), 0, "το σενάριο εγκατάστασης δεν βρέθηκε"};
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        failure = SetupFailure{file.string(), 0, "το σενάριο εγκατάστασης δεν διαβάζεται"};
        return std::nullopt;
    }
    return Parse(text.str(), file.string(), failure);
}

std::optional<InfFile> InfFile::Parse(std::string_view text, const std::string& name,
                                      SetupFailure& failure) {
    InfFile inf;
    inf.name_ = name;
    InfText lines = ReadInfText(text);
    InfSection* section = nullptr;
    int number = 0;
    auto fail = [&](const std::string& what) {
        failure = SetupFailure{name, number, what};
        return std::nullopt;
    };
    for (const std::string& whole : lines.lines) {
        ++number;
        std::string_view line = whole;
        // Lines ending in CRLF keep a trailing CR, which is dropped here before comments and
        // blanks are looked at.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        std::optional<std::string_view> content = WithoutComment(line);
        if (!content)
            return fail("τα εισαγωγικά δεν κλείνουν");
        const std::string trimmed = TrimBlanks(*content);
        if (trimmed.empty())
            continue;
        // Header checks use the trimmed content, so `  [Name]  ; note` is a header, while `[Name]
        // x` is refused because "]" is not the last character.
        if (trimmed.front() == '[') {
            const std::size_t close = trimmed.find(']');
            if (close == std::string::npos || close + 1 != trimmed.size())
                return fail("χαλασμένη επικεφαλίδα ενότητας");
            const std::string sectionName = TrimBlanks(trimmed.substr(1, close - 1));
            if (sectionName.empty())
                return fail("χαλασμένη επικεφαλίδα ενότητας");
            auto found =
                std::find_if(inf.sections_.begin(), inf.sections_.end(), [&](const InfSection& s) {
                    return EqualsNoCase(s.name, sectionName);
                });
            // A header seen again reuses the earlier section, compared without regard to case, so
            // its lines are appended there. `section` is reassigned right after every insert, so
            // it never points into storage that the vector may have moved.
            if (found == inf.sections_.end())
                found =
                    inf.sections_.insert(inf.sections_.end(), InfSection{sectionName, number, {}});
            section = &*found;
            continue;
        }
        if (section == nullptr)
            return fail("γραμμή έξω από ενότητα");
        // Splits the uncut content rather than `trimmed`, because SplitLine trims each field
        // itself and must see quoted blanks.
        InfLine split = SplitLine(*content, number);
        if (split.hasKey || !split.fields.empty())
            section->lines.push_back(std::move(split));
    }
    // Encoding trouble reported by ReadInfText is raised only after every line has been parsed, so
    // a syntax failure on an earlier line is reported first.
    if (lines.badLine != 0) {
        number = lines.badLine;
        return fail(lines.what);
    }
    if (!CheckSignature(inf, failure))
        return std::nullopt;
    return inf;
}

const InfSection* InfFile::FindSection(std::string_view name) const {
    for (const InfSection& section : sections_) {
        if (EqualsNoCase(section.name, name))
            return &section;
    }
    return nullptr;
}

void InfFile::SetDirectoryId(int id, std::string_view folder) {
    std::string path(folder);
    // Keeps at least one character, so "\\" stays "\\" while "C:\\App\\" becomes "C:\\App".
    while (path.size() > 1 && (path.back() == '\\' || path.back() == '/'))
        path.pop_back();
    directories_[id] = path;
}

std::optional<std::string> InfFile::DirectoryPath(int id) const {
    auto found = directories_.find(id);
    if (found == directories_.end())
        return std::nullopt;
    return found->second;
}

std::optional<std::string> InfFile::StringsValue(std::string_view key) const {
    const InfSection* strings = FindSection("Strings");
    if (strings == nullptr)
        return std::nullopt;
    for (const InfLine& line : strings->lines) {
        // The first [Strings] line with that key wins; a key written with no value gives "".
        if (line.hasKey && EqualsNoCase(line.key, key))
            return line.fields.empty() ? std::string() : line.fields.front();
    }
    return std::nullopt;
}

bool InfFile::Substitute(std::string_view text, int line, std::string& out,
                         SetupFailure& failure) const {
    out.clear();
    while (!text.empty()) {
        const std::size_t open = text.find('%');
        // With no "%" left, `open` is npos and the whole remaining text is appended before the
        // loop ends.
        out += text.substr(0, open);
        if (open == std::string_view::npos)
            break;
        const std::size_t close = text.find('%', open + 1);
        if (close == std::string_view::npos) {
            failure = SetupFailure{name_, line, "το σύμβολο % δεν κλείνει"};
            return false;
        }
        const std::string token(text.substr(open + 1, close - open - 1));
        text.remove_prefix(close + 1);
        if (token.empty()) {
            out += '%';
            continue;
        }
        std::optional<std::string> value;
        // At most nine digits always fit in an int, so stoi cannot overflow. "%12%" looks up
        // directory id 12, while "%1234567890%" is looked up in [Strings].
        if (token.find_first_not_of("0123456789") == std::string::npos && token.size() < 10)
            value = DirectoryPath(std::stoi(token));
        else
            value = StringsValue(token);
        if (!value) {
            failure = SetupFailure{name_, line, "το %" + token + "% δεν ορίζεται"};
            return false;
        }
        out += *value;
    }
    return true;
}

} // namespace morvi
