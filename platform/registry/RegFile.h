#pragma once
// The .reg export format of the settings store: reading a file's text into keys and values, and
// writing them back.
//
//     Windows Registry Editor Version 5.00          (or REGEDIT4)
//
//     [HKEY_CURRENT_USER\Control Panel\International]
//     "sDecimal"=","                                 text; \\ and \" are the only escapes
//     @="default value"                              the key's unnamed value
//     "Count"=dword:0000000c                         DWORD, hexadecimal
//     "Lines"=hex(1):41,00,0a,00,00,00               text as UTF-16LE bytes (used for texts
//                                                    with control characters)
//     "Other"=hex(7):41,00,00,00,00,00               any other kind, kept as written; a line
//                                                    ending in "\" goes on in the next line
//     "Gone"=-                                       removes the value read so far
//     [-HKEY_CURRENT_USER\Old]                       removes the key read so far
//     ; comment
//
// Key paths begin with the hive's full name; HKCR, HKCU and HKLM are read as the full names.
// Key paths and value names compare without regard to letter case; a key or value that occurs
// twice is merged into the first spelling, later values winning.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morvi {

enum class RegValueKind { Text, Dword, Other };

struct RegFileValue {
    std::string name; // empty for the unnamed value "@"
    RegValueKind kind = RegValueKind::Text;
    std::string text;        // Text: the value; Other: the data as written after "="
    std::uint32_t dword = 0; // Dword: the value
};

struct RegFileKey {
    std::string path; // "HKEY_CLASSES_ROOT\Software\Quellmar"
    std::vector<RegFileValue> values;
};

struct RegFileProblem {
    int line = 0; // 1-based
    std::string what;
};

struct RegFileContents {
    std::vector<RegFileKey> keys;
    std::vector<RegFileProblem> problems; // damaged lines, skipped while reading
};

// Reads the text of a .reg file (UTF-8, with or without a byte-order mark; UTF-16LE with its
// byte-order mark is accepted too). Damaged lines are skipped and listed.
RegFileContents ParseRegFile(std::string_view text);

// The UTF-8 text of a .reg file holding the keys in their order, each with its values.
std::string FormatRegFile(const std::vector<RegFileKey>& keys);

// A key path with its hive's full name and without empty parts ("HKCU\\a\\\\b\\" gives
// "HKEY_CURRENT_USER\\a\\b").
std::string NormaliseKeyPath(std::string_view path);

// True when the text holds a character below a blank (line ends, tabs, NUL ...). Such texts
// are written as hex(1); key paths and value names cannot hold them.
bool HasControlCharacter(std::string_view text);

} // namespace morvi
