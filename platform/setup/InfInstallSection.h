#pragma once
// An install section of a script read into what it asks for: the files to copy with their
// source disks, the ini-file entries and the registry entries. The whole script is checked
// first, so that nothing is copied from a script that holds anything the installer does not
// know:
//
//   [<install section>]   CopyFiles = <file lists>, UpdateInis = <ini sections>,
//                         AddReg = <registry sections>; each key may come more than once
//   [DestinationDirs]     DefaultDestDir | <file list> = <directory id>[, <subfolder>]
//   [<file list>]         <target name>[, <source name>]
//   [SourceDisksNames]    <disk id> = <description>[, <tag file>[, , <folder below the source>]]
//   [SourceDisksFiles]    <source name> = <disk id>[, <subfolder of the disk>]
//   [<ini section>]       <ini file>, <ini section>, [<old key[=value]>], [<new key=value>][, 0]
//   [<registry section>]  HKCR|HKCU|HKLM, <subkey>, [<value name>], [<flags>], [<value>]
//                         flags 0 text (REG_SZ), 0x00010001 32-bit number (REG_DWORD), each
//                         with 0x2 added to keep a value that exists (no clobber)
//   [Version]             Signature only;  [Strings]  <name> = <text>
//
// A section the install section does not use, a key or a field the installer does not know, a
// number that is not one, an ini key that an ini line cannot hold (one that starts with ";" or
// "["), and every path that would leave its folder (an absolute path, "..",
// a drive, a link out of the target, a destination outside the target folder) is refused with
// the line that holds it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/Registry.h"
#include "platform/setup/InfFile.h"
#include "platform/setup/SetupFailure.h"

namespace morvi {

// Where an install section's files come from and where everything it writes must lie. Both
// are Windows path texts (a drive letter is mapped as platform/paths maps it) or local paths.
struct InstallFolders {
    std::string source; // the folder the source disks' folders are relative to
    std::string target; // no file outside this folder is written
};

struct InfSourceMedia {
    int diskId = 0;
    std::string description;
    std::string tagFile; // "" when the disk names none
    std::string folder;  // the disk's folder: the source folder and the disk's own folder
};

struct InfFileCopy {
    int line = 0;           // the file list's line
    std::size_t media = 0;  // index into InfInstallSection::media
    std::string sourceName; // the file's name on its disk
    std::string pathOnDisk; // its path below the disk's folder: the subfolder and the name
    std::string source;     // the whole source path
    std::string target;     // the whole target path
};

struct InfIniEntry {
    int line = 0;
    std::string file;     // the ini file's whole path
    std::string section;  // the section in the ini file
    std::string oldEntry; // "key" or "key=value"; "" when none
    std::string newEntry; // "key=value"; "" when none
};

enum class InfRegKind { Text, Dword };

struct InfRegEntry {
    int line = 0;
    RegHive hive = RegHive::LocalMachine;
    std::string subkey;
    std::string name; // "" for the key's unnamed value
    InfRegKind kind = InfRegKind::Text;
    std::string text;        // Text: the value
    std::uint32_t dword = 0; // Dword: the value
    bool noClobber = false;  // a value that exists is kept
};

struct InfInstallSection {
    std::vector<InfSourceMedia> media;
    std::vector<InfFileCopy> copies; // in the order of the file lists and their lines
    std::vector<InfIniEntry> iniEntries;
    std::vector<InfRegEntry> regEntries;
};

// Reads the install section named; nothing, with the failing line, when the script holds
// anything that is refused (see above). The directory ids the script uses must be set first.
std::optional<InfInstallSection> ReadInstallSection(const InfFile& inf, std::string_view section,
                                                    const InstallFolders& folders,
                                                    SetupFailure& failure);

} // namespace morvi
