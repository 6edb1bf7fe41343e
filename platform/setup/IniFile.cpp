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

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

class IniLines {
public:
    explicit IniLines(std::string_view text)
        : lines_(SplitLines(text)),
          lineEnd_(text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n") {}

    // The lines [first, last) of the section's entries; nothing when the section is missing.
    std::optional<std::pair<std::size_t, std::size_t>> Section(std::string_view name) const {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            std::optional<std::string> header = HeaderName(lines_[i]);
            if (!header || !EqualsNoCase(*header, name))
                continue;
            std::size_t end = i + 1;
            while (end < lines_.size() && !HeaderName(lines_[end]))
                ++end;
            return std::make_pair(i + 1, end);
        }
        return std::nullopt;
    }

    std::optional<std::size_t> Find(std::pair<std::size_t, std::size_t> range,
                                    std::string_view key) const {
        for (std::size_t i = range.first; i < range.second; ++i) {
            std::optional<std::string> lineKey = LineKey(lines_[i]);
            if (lineKey && EqualsNoCase(*lineKey, key))
                return i;
        }
        return std::nullopt;
    }

    void Remove(std::pair<std::size_t, std::size_t> range, std::string_view key) {
        for (std::size_t i = range.second; i > range.first; --i) {
            std::optional<std::string> lineKey = LineKey(lines_[i - 1]);
            if (lineKey && EqualsNoCase(*lineKey, key))
                lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i - 1));
        }
    }

    void Set(std::string_view section, std::string_view oldKey, const std::string& entry) {
        std::optional<std::pair<std::size_t, std::size_t>> range = Section(section);
        if (!range) {
            if (!lines_.empty() && !TrimBlanks(lines_.back()).empty())
                lines_.emplace_back();
            lines_.push_back("[" + std::string(section) + "]");
            lines_.push_back(entry);
            return;
        }
        std::optional<std::size_t> at;
        if (!oldKey.empty())
            at = Find(*range, oldKey);
        if (!at)
            at = Find(*range, IniEntryKey(entry));
        if (at) {
            lines_[*at] = entry;
            return;
        }
        std::size_t end = range->second;
        while (end > range->first && TrimBlanks(lines_[end - 1]).empty())
            --end;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(end), entry);
    }

    std::string Text() const {
        std::string text;
        for (const std::string& line : lines_)
            text += line + lineEnd_;
        return text;
    }

private:
    std::vector<std::string> lines_;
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
    const std::string oldKey = IniEntryKey(oldEntry);
    if (!newEntry.empty()) {
        const std::size_t equals = newEntry.find('=');
        const std::string entry =
            IniEntryKey(newEntry) + "=" +
            (equals == std::string_view::npos ? "" : TrimBlanks(newEntry.substr(equals + 1)));
        lines.Set(section, oldKey, entry);
    } else if (!oldKey.empty()) {
        if (std::optional<std::pair<std::size_t, std::size_t>> range = lines.Section(section))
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
