/*
 * Answers directory queries by listing one folder. The pattern is split at its last slash or
 * backslash, the folder part becomes a local path (the current folder when it is empty), and each
 * ordinary file whose name matches the last part through MatchesFilePattern is kept. The kept
 * names are sorted without regard to case, and FileExists, CountFiles and ListFiles all work from
 * that one list.
 */
#include "analysis/foundation/FileExists.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/paths/WindowsPath.h"
#include "platform/text/Utf8.h"

namespace analysis {

using morvi::CompareNoCase;
using morvi::FoldCase;
using morvi::ToLocalPath;
using morvi::Utf8ToCodePoints;

namespace fs = std::filesystem;

namespace {

struct SplitPattern {
    std::string folder; // Windows-style, empty for the current folder
    std::string name;   // the last part, wildcards allowed
};

SplitPattern Split(std::string_view pattern) {
    const auto cut = pattern.find_last_of("\\/");
    if (cut == std::string_view::npos)
        return {"", std::string(pattern)};
    // The folder keeps its trailing separator: "C:\data\*.dcl" splits into "C:\data\" and "*.dcl".
    return {std::string(pattern.substr(0, cut + 1)), std::string(pattern.substr(cut + 1))};
}

bool IsOrdinaryFile(const fs::directory_entry& entry) {
    std::error_code error;
    const auto name = entry.path().filename().string();
    // A name starting with "." counts as hidden. A failed type query gives false, so that entry is
    // skipped.
    return !name.empty() && name.front() != '.' && entry.is_regular_file(error);
}

// Names of the ordinary files that match, sorted without regard to letter case.
std::vector<std::string> MatchingFiles(std::string_view pattern) {
    const SplitPattern split = Split(pattern);
    std::vector<std::string> names;
    // A pattern that ends in a separator names no file and matches nothing.
    if (split.name.empty())
        return names;
    const fs::path folder = split.folder.empty() ? fs::path(".") : ToLocalPath(split.folder);
    std::error_code error;
    // An error when opening or advancing the listing ends the loop, keeping the names found so
    // far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const auto name = it->path().filename().string();
        if (IsOrdinaryFile(*it) && MatchesFilePattern(name, split.name))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; });
    return names;
}

} // namespace

bool MatchesFilePattern(std::string_view name, std::string_view pattern) {
    // Both texts are case-folded and compared code point by code point, so "?" stands for one
    // character, not one byte.
    const std::u32string text = Utf8ToCodePoints(FoldCase(name));
    const std::u32string glob = Utf8ToCodePoints(FoldCase(pattern));
    // Greedy walk that goes back to the last "*" on a mismatch.
    std::size_t t = 0;
    std::size_t g = 0;
    std::size_t starAt = std::u32string::npos;
    std::size_t resumeAt = 0;
    while (t < text.size()) {
        if (g < glob.size() && (glob[g] == U'?' || glob[g] == text[t])) {
            ++t;
            ++g;
        } else if (g < glob.size() && glob[g] == U'*') {
            starAt = g++;
            resumeAt = t;
        } else if (starAt != std::u32string::npos) {
            g = starAt + 1;
            t = ++resumeAt;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty rest, so "abc*" matches "abc".
    while (g < glob.size() && glob[g] == U'*')
        ++g;
    return g == glob.size();
}

bool FileExists(std::string_view pattern) {
    return !MatchingFiles(pattern).empty();
}

std::int32_t CountFiles(std::string_view pattern) {
    return static_cast<std::int32_t>(MatchingFiles(pattern).size());
}

std::int32_t ListFiles(std::string_view pattern, std::vector<std::string>& names,
                       std::int32_t& count) {
    const std::vector<std::string> found = MatchingFiles(pattern);
    if (count == 0)
        count = static_cast<std::int32_t>(found.size());
    if (count == 0)
        return 0;
    // The vector is resized only when it is too short; a longer vector keeps its extra elements as
    // they were.
    if (names.size() < static_cast<std::size_t>(count))
        names.assign(static_cast<std::size_t>(count), std::string());
    // When a count passed in exceeds the matches, only the matches are copied, yet the given count
    // is still returned.
    const std::size_t n = std::min(found.size(), names.size());
    std::copy_n(found.begin(), n, names.begin());
    return count;
}

} // namespace analysis
