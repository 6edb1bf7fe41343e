#pragma once
// Ini files as an install section changes them:
//
//     [Setup]
//     Group=Quellmar
//
// Section names and keys compare without regard to letter case; the empty key (a line "=1") is a
// key like any other. Every line the change does not
// touch (comments, blank lines, other entries and sections) stays as it was, byte for byte,
// with its own line end and in whatever code page it is written; lines the change adds take the
// line end of the file's first line.
#include <filesystem>
#include <string>
#include <string_view>

namespace morvi {

// The key of an entry ("key" or "key=value"), without the blanks around it.
std::string IniEntryKey(std::string_view entry);
// Whether an entry line can hold the key: a line that starts with ";" is a comment and one that
// starts with "[" a section header, so such a key would never be found again.
bool IsIniEntryKey(std::string_view key);

// The ini text after one change in a section:
// - a new entry "key=value" takes the first line of the old entry's key when that is there,
//   else the first line of its own key, else it is added at the end of the section (the
//   section is added at the end of the text when missing); every other line of the old key or
//   of the new key in the section goes, so that the entry stands once and making the same
//   change again changes nothing;
// - an old entry ("key" or "key=value", only the key counts) without a new entry removes every
//   line of that key in the section;
// - an empty text is no entry, while "=" or "=value" is an entry of the empty key.
std::string UpdateIniText(std::string_view text, std::string_view section,
                          std::string_view oldEntry, std::string_view newEntry);

// The same change made to a file (a missing file counts as empty), written whole or not at all.
// False, with the reason, when the file cannot be read or written.
bool UpdateIniFile(const std::filesystem::path& file, std::string_view section,
                   std::string_view oldEntry, std::string_view newEntry, std::string& error);

} // namespace morvi
