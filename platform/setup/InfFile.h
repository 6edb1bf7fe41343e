#pragma once
// An installation script in the INF format, as far as the installer uses it:
//
//     [Version]
//     Signature = "$Chicago$"            ; the script's style (also "$Windows NT$", "$Windows 95$")
//
//     [CustomInstall]
//     CopyFiles = Morvi.Files            ; key = fields, separated by commas
//
//     [Strings]
//     Disk1 = "Δίσκος 1, εργαλεία"       ; quoted text keeps its commas, ";" and blanks
//
// Sections are named without regard to letter case; a section written twice is one section.
// A ";" outside quotes starts a comment; "" inside quotes is one quote. Blanks around keys and
// fields are dropped unless quoted. Fields keep their %tokens% as written: Substitute replaces
// %name% by the [Strings] value of that name, %number% by the folder given to that directory
// id, and %% by "%".
//
// The text is UTF-16 with its byte-order mark, UTF-8, or the system's code page 1253, as
// platform/setup/InfText.h tells them apart. A line that is not text in the script's encoding
// (a NUL character, a sequence that is cut or foreign to it), a line outside every section, a
// damaged section header or an unclosed quote makes the script unreadable, and so does a
// [Version] section without one of the signatures above.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/setup/SetupFailure.h"

namespace morvi {

struct InfLine {
    int number = 0; // 1-based line of the file
    bool hasKey = false;
    std::string key;                 // the text before "=", without quotes
    std::vector<std::string> fields; // the fields after it, without quotes, tokens unreplaced
};

struct InfSection {
    std::string name; // as first written
    int number = 0;   // the line of its first header
    std::vector<InfLine> lines;
};

class InfFile {
public:
    // Reads the script; nothing, with the failure, when it cannot be read or is not a script
    // of the style above.
    static std::optional<InfFile> Open(const std::filesystem::path& file, SetupFailure& failure);
    // The same for a script's text; `name` names it in failures.
    static std::optional<InfFile> Parse(std::string_view text, const std::string& name,
                                        SetupFailure& failure);

    // The name that failures give the script (its path as opened).
    const std::string& Name() const { return name_; }
    const std::vector<InfSection>& Sections() const { return sections_; }
    // The section of that name in any letter case; nullptr when there is none.
    const InfSection* FindSection(std::string_view name) const;

    // Gives a directory id its folder (a Windows path text); %id% then stands for it.
    void SetDirectoryId(int id, std::string_view folder);
    // The folder of a directory id, without a trailing backslash; nothing when none was given.
    std::optional<std::string> DirectoryPath(int id) const;

    // The first field of the [Strings] line of that key (any letter case), as written.
    std::optional<std::string> StringsValue(std::string_view key) const;

    // The text with its %tokens% replaced; false, with the failure at `line`, when a token
    // names nothing or a "%" is left open.
    bool Substitute(std::string_view text, int line, std::string& out, SetupFailure& failure) const;

private:
    std::string name_;
    std::vector<InfSection> sections_;
    std::map<int, std::string> directories_;
};

} // namespace morvi
