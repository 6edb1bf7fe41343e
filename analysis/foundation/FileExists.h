#pragma once
// Directory queries in the manner of the original platform: a Windows-style path whose last
// part may hold the wildcards "*" (any run of characters) and "?" (one character), matched
// without regard to letter case. Only ordinary files count: folders and hidden files (names
// beginning with ".") do not. A relative path is looked up in the current folder.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace analysis {

// True when at least one ordinary file matches the pattern.
bool FileExists(std::string_view pattern);

// How many ordinary files match the pattern.
std::int32_t CountFiles(std::string_view pattern);

// Lists the names (name and extension, no folder) of the files that match. When count is 0 on
// entry it becomes CountFiles(pattern), and 0 returns at once. When names holds fewer than
// count elements it is made count elements long (its old contents dropped). The names then fill
// names from its first element on, in the order of the folder listing (names compared without
// regard to letter case), at most as many as names holds. Returns count.
std::int32_t ListFiles(std::string_view pattern, std::vector<std::string>& names,
                       std::int32_t& count);

// Whether a file name matches a pattern of "*" and "?" without regard to letter case.
bool MatchesFilePattern(std::string_view name, std::string_view pattern);

} // namespace analysis
