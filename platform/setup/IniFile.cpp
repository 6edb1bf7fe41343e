#include "platform/setup/IniFile.h"

#include "platform/setup/AtomicFile.h"
#include "platform/setup/TrimBlanks.h"
#include "platform/text/Utf8.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace morvi {

namespace {

// The section a header line names; nothing for any other line.
std::optional<std::string> HeaderName(std::string_view line) {
    const std::string trimmed = TrimBlanks(line);
    if (trimmed.size() < 2 || trimmed.front() != '[')
        return std::nullopt;
    const std::size_t close = trimmed.find(']');
    if (close == std::string::npos)
        return std::nullopt;
    return TrimBlanks(std::string_view(trimmed).substr(1, close - 1));
}

// The key of an entry line; nothing for comments, blank lines and headers.
std::optional<std::string> LineKey(std::string_view line) {
    const std::string trimmed = TrimBlanks(line);
    if (trimmed.empty() || !IsIniEntryKey(trimmed) || trimmed.find('=') == std::string::npos)
        return std::nullopt;
    return IniEntryKey(trimmed);
}

// One line of the file: its text and the line end it had ("\r\n", "\n", or "" for a last line
// without one), so that every line the change does not touch is written back byte for byte.
struct IniLine {
    std::string text;
    std::string end;
};

std::vector<IniLine> SplitLines(std::string_view text) {
    std::vector<IniLine> lines;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        if (newline == std::string_view::npos) {
            lines.push_back({std::string(text), ""});
            break;
        }
        const std::size_t cut = newline > 0 && text[newline - 1] == '\r' ? newline - 1 : newline;
        lines.push_back(
            {std::string(text.substr(0, cut)), std::string(text.substr(cut, newline + 1 - cut))});
        text.remove_prefix(newline + 1);
    }
    return lines;
}

// The line end of lines the change adds: that of the file's first line, "\n" when it has none.
std::string NewLineEnd(const std::vector<IniLine>& lines) {
    return lines.empty() || lines.front().end.empty() ? "\n" : lines.front().end;
}

using LineRange = std::pair<std::size_t, std::size_t>;

// The key an entry names; nothing for no entry (an empty text). "=1" names the empty key.
using IniKey = std::optional<std::string>;

IniKey EntryKey(std::string_view entry) {
    if (TrimBlanks(entry).empty())
        return std::nullopt;
    return IniEntryKey(entry);
}

class IniLines {
public:
    explicit IniLines(std::string_view text)
        : lines_(SplitLines(text)), lineEnd_(NewLineEnd(lines_)) {}

    // The lines [first, last) of the section's entries; nothing when the section is missing.
    std::optional<LineRange> Section(std::string_view name) const {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            std::optional<std::string> header = HeaderName(lines_[i].text);
            if (!header || !EqualsNoCase(*header, name))
                continue;
            std::size_t end = i + 1;
            while (end < lines_.size() && !HeaderName(lines_[end].text))
                ++end;
            return LineRange(i + 1, end);
        }
        return std::nullopt;
    }

    // Whether line i is an entry of one of the keys; the empty key is a key like any other.
    bool HoldsKey(std::size_t i, const IniKey& key, const IniKey& other = std::nullopt) const {
        std::optional<std::string> lineKey = LineKey(lines_[i].text);
        return lineKey &&
               ((key && EqualsNoCase(*lineKey, *key)) || (other && EqualsNoCase(*lineKey, *other)));
    }

    std::optional<std::size_t> Find(LineRange range, const IniKey& key) const {
        for (std::size_t i = range.first; i < range.second; ++i) {
            if (HoldsKey(i, key))
                return i;
        }
        return std::nullopt;
    }

    // Removes every line of either key in the range but the one kept (none when nothing is).
    void Remove(LineRange range, const IniKey& key, const IniKey& other = std::nullopt,
                std::optional<std::size_t> kept = std::nullopt) {
        for (std::size_t i = range.second; i > range.first; --i) {
            if (i - 1 != kept && HoldsKey(i - 1, key, other))
                lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i - 1));
        }
    }

    // The entry stands once in the section: on the first line of the old key, else on the
    // first line of its own key, else added at the section's end; every other line of either
    // key in the section goes, so that making the change again changes nothing.
    void Set(std::string_view section, const IniKey& oldKey, const std::string& entry) {
        std::optional<LineRange> range = Section(section);
        if (!range) {
            if (!lines_.empty() && !TrimBlanks(lines_.back().text).empty())
                Insert(lines_.size(), "");
            Insert(lines_.size(), "[" + std::string(section) + "]");
            Insert(lines_.size(), entry);
            return;
        }
        const IniKey newKey = IniEntryKey(entry);
        std::optional<std::size_t> at;
        if (oldKey)
            at = Find(*range, oldKey);
        if (!at)
            at = Find(*range, newKey);
        if (at) {
            lines_[*at].text = entry;
            Remove(*range, oldKey, newKey, at);
            return;
        }
        std::size_t end = range->second;
        while (end > range->first && TrimBlanks(lines_[end - 1].text).empty())
            --end;
        Insert(end, entry);
    }

    std::string Text() const {
        std::string text;
        for (const IniLine& line : lines_)
            text += line.text + line.end;
        return text;
    }

private:
    // A new line before line i; a last line without a line end gets one when the new line
    // comes after it.
    void Insert(std::size_t i, std::string text) {
        if (i > 0 && lines_[i - 1].end.empty())
            lines_[i - 1].end = lineEnd_;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(i), {std::move(text), lineEnd_});
    }

    std::vector<IniLine> lines_;
    std::string lineEnd_;
};

} // namespace

std::string IniEntryKey(std::string_view entry) {
    return TrimBlanks(entry.substr(0, entry.find('=')));
}

bool IsIniEntryKey(std::string_view key) {
    return !key.starts_with(';') && !key.starts_with('[');
}

std::string UpdateIniText(std::string_view text, std::string_view section,
                          std::string_view oldEntry, std::string_view newEntry) {
    IniLines lines(text);
    const IniKey oldKey = EntryKey(oldEntry);
    if (!newEntry.empty()) {
        const std::size_t equals = newEntry.find('=');
        const std::string entry =
            IniEntryKey(newEntry) + "=" +
            (equals == std::string_view::npos ? "" : TrimBlanks(newEntry.substr(equals + 1)));
        lines.Set(section, oldKey, entry);
    } else if (oldKey) {
        if (std::optional<LineRange> range = lines.Section(section))
            lines.Remove(*range, oldKey);
    }
    return lines.Text();
}

bool UpdateIniFile(const std::filesystem::path& file, std::string_view section,
                   std::string_view oldEntry, std::string_view newEntry, std::string& error) {
    std::string text;
    std::error_code code;
    if (std::filesystem::exists(file, code)) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        if (!in) {
            error = "το αρχείο δεν διαβάζεται";
            return false;
        }
        text = content.str();
    }
    return WriteFileAtomically(file, UpdateIniText(text, section, oldEntry, newEntry), error);
}

} // namespace morvi
