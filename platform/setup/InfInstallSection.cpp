/*
 * Checks an install section of a parsed script and everything it reaches, and gathers the section
 * into an InfInstallSection of file copies, ini entries, registry entries and source disks.
 * SectionReader first collects the lists named by the section's directives and refuses any section
 * that is neither standard nor used. It then reads disks, disk files and destination folders into
 * its maps. Last it reads each list in the order it was first named. Each step stops at the first
 * bad line and leaves the reason in the caller's SetupFailure.
 */
#include "platform/setup/InfInstallSection.h"

#include "platform/paths/WindowsPath.h"
#include "platform/setup/IniFile.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <map>

namespace morvi {

namespace {

// The way a list section is used; one section may be used in only one way.
enum class Role { FileList, IniList, RegList };

struct SectionUse {
    const InfSection* section = nullptr;
    Role role = Role::FileList;
};

// Sections that are always allowed in the script and may never be named as a list.
constexpr std::array<std::string_view, 5> kStandardSections = {
    "Version", "Strings", "DestinationDirs", "SourceDisksNames", "SourceDisksFiles"};

// The one flag bit that is taken apart from the value type. For example, 0x00010003 reads as type
// 0x00010001 with the no-clobber bit set.
constexpr std::uint32_t kRegNoClobber = 0x00000002;
constexpr std::uint32_t kRegTypeDword = 0x00010001;

bool IsStandardSection(std::string_view name) {
    return std::any_of(kStandardSections.begin(), kStandardSections.end(),
                       [&](std::string_view standard) { return EqualsNoCase(name, standard); });
}

std::optional<Role> RoleOfDirective(std::string_view key) {
    if (EqualsNoCase(key, "CopyFiles"))
        return Role::FileList;
    if (EqualsNoCase(key, "UpdateInis"))
        return Role::IniList;
    if (EqualsNoCase(key, "AddReg"))
        return Role::RegList;
    return std::nullopt;
}

// A file's name without any folder.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("\\/:\0", 4)) == std::string_view::npos;
}

// A whole decimal number, or a hexadecimal one written with "0x"; nothing for anything else.
std::optional<std::uint32_t> ReadNumber(std::string_view text) {
    int base = 10;
    // "0x" alone is left as decimal text and then fails on the "x". For example, "0x1F" gives 31
    // and "12a" gives nothing. from_chars also refuses a sign and any value beyond 32 bits.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string Quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

class SectionReader {
public:
    SectionReader(const InfFile& inf, const InstallFolders& folders, SetupFailure& failure)
        : inf_(inf), folders_(folders), failure_(failure) {}

    // The steps must run in this order. ReadUses fills uses_, which CheckSections and
    // ReadDestinations consult. ReadDisks fills result_.media, which ReadDiskFiles looks up. The
    // disk files and destinations must be known before any file list is read.
    std::optional<InfInstallSection> Read(std::string_view name) {
        const InfSection* install = inf_.FindSection(name);
        if (install == nullptr) {
            Fail(0, "λείπει η ενότητα [" + std::string(name) + "]");
            return std::nullopt;
        }
        if (!ReadUses(*install) || !CheckSections(*install) || !CheckVersionAndStrings() ||
            !ReadDisks() || !ReadDiskFiles() || !ReadDestinations())
            return std::nullopt;
        for (const SectionUse& use : uses_) {
            const bool read = use.role == Role::FileList  ? ReadFileList(*use.section)
                              : use.role == Role::IniList ? ReadIniList(*use.section)
                                                          : ReadRegList(*use.section);
            if (!read)
                return std::nullopt;
        }
        // Moves the result out, so a reader serves one Read only.
        return std::move(result_);
    }

private:
    bool Fail(int line, const std::string& what) {
        failure_ = SetupFailure{inf_.Name(), line, what};
        return false;
    }

    // Field i of the line with its tokens replaced; "" when the line has no such field.
    bool Field(const InfLine& line, std::size_t i, std::string& out) {
        out.clear();
        // A field past the end of the line counts as success with "". Substitute fills `out` and
        // reports its own failures into failure_.
        return i >= line.fields.size() ||
               inf_.Substitute(line.fields[i], line.number, out, failure_);
    }

    // Refuses a line that has more than `most` fields that are not empty.
    bool AtMostFields(const InfLine& line, std::size_t most) {
        // Trailing empty fields are tolerated. With `most` 2, "a,b,," passes and "a,b,c" is
        // refused.
        for (std::size_t i = most; i < line.fields.size(); ++i) {
            if (!line.fields[i].empty())
                return Fail(line.number, "περισσότερα πεδία από όσα δέχεται η γραμμή");
        }
        return true;
    }

    // The line's fields with their tokens replaced, in order, into the texts given; a line with
    // more fields than that is refused.
    bool Fields(const InfLine& line, std::initializer_list<std::string*> texts) {
        if (!AtMostFields(line, texts.size()))
            return false;
        std::size_t i = 0;
        for (std::string* text : texts) {
            if (!Field(line, i++, *text))
                return false;
        }
        return true;
    }

    bool RequireKey(const InfLine& line, bool key) {
        if (line.hasKey == key)
            return true;
        // Directives and the standard lists need "key = value" lines, while the lines of file, ini
        // and registry lists must have no key.
        return Fail(line.number, key ? "η γραμμή δεν έχει τη μορφή όνομα = τιμή"
                                     : "η γραμμή δεν δέχεται όνομα με =");
    }

    // The sections that the install section's directives name, in order.
    bool ReadUses(const InfSection& install) {
        for (const InfLine& line : install.lines) {
            if (!RequireKey(line, true))
                return false;
            std::optional<Role> role = RoleOfDirective(line.key);
            if (!role)
                return Fail(line.number, "άγνωστη εντολή " + Quoted(line.key));
            // One directive may name several lists, as in "CopyFiles = A, B".
            for (const std::string& name : line.fields) {
                if (!AddUse(line, name, *role))
                    return false;
            }
        }
        return true;
    }

    bool AddUse(const InfLine& line, const std::string& name, Role role) {
        // An empty name, as between the commas of "A,,B", is skipped rather than refused.
        if (name.empty())
            return true;
        const InfSection* section = inf_.FindSection(name);
        if (section == nullptr)
            return Fail(line.number, "λείπει η ενότητα [" + name + "]");
        if (IsStandardSection(name))
            return Fail(line.number, "η ενότητα [" + name + "] δεν είναι λίστα");
        // Sections are compared by pointer. Names that differ only in case resolve to the same
        // section, so the section is added once, at its first naming.
        auto found = std::find_if(uses_.begin(), uses_.end(),
                                  [&](const SectionUse& use) { return use.section == section; });
        if (found == uses_.end()) {
            uses_.push_back(SectionUse{section, role});
            return true;
        }
        if (found->role != role)
            return Fail(line.number, "η ενότητα [" + name + "] χρησιμοποιείται με δύο τρόπους");
        return true;
    }

    // Every section is a standard one, the install section or one it uses.
    bool CheckSections(const InfSection& install) {
        for (const InfSection& section : inf_.Sections()) {
            // The install section itself, the standard sections and the used lists are the only
            // ones allowed, so a stray section makes the whole script fail.
            const bool used = &section == &install || IsStandardSection(section.name) ||
                              std::any_of(uses_.begin(), uses_.end(), [&](const SectionUse& use) {
                                  return use.section == &section;
                              });
            if (!used)
                return Fail(section.number, "η ενότητα [" + section.name +
                                                "] δεν χρησιμοποιείται από την [" + install.name +
                                                "]");
        }
        return true;
    }

    bool CheckVersionAndStrings() {
        // Parse only returns a script whose [Version] holds a signature, so FindSection finds the
        // section here.
        for (const InfLine& line : inf_.FindSection("Version")->lines) {
            if (!line.hasKey || !EqualsNoCase(line.key, "Signature"))
                return Fail(line.number, "η ενότητα [Version] δέχεται μόνο το Signature");
        }
        for (const InfLine& line : Lines("Strings")) {
            if (!RequireKey(line, true) || !AtMostFields(line, 1))
                return false;
        }
        return true;
    }

    const std::vector<InfLine>& Lines(std::string_view section) {
        // A missing optional section reads as no lines. The static vector keeps the returned
        // reference valid.
        static const std::vector<InfLine> none;
        const InfSection* found = inf_.FindSection(section);
        return found != nullptr ? found->lines : none;
    }

    bool ReadDisks() {
        // Each line is "id = description, tag file, (ignored), folder".
        for (const InfLine& line : Lines("SourceDisksNames")) {
            InfSourceMedia media;
            std::string folder;
            std::string unused;
            std::optional<std::uint32_t> id = ReadNumber(line.key);
            if (!RequireKey(line, true) ||
                !Fields(line, {&media.description, &media.tagFile, &unused, &folder}))
                return false;
            // Keeps the id within the range of int, so the cast below keeps its value.
            if (!id || *id > 0x7fffffff)
                return Fail(line.number, "ο αριθμός δίσκου " + Quoted(line.key) + " δεν ισχύει");
            if (!media.tagFile.empty() && !IsPlainName(media.tagFile))
                return Fail(line.number, "το αρχείο ελέγχου " + Quoted(media.tagFile) +
                                             " δεν είναι σκέτο όνομα αρχείου");
            // Leading backslashes are stripped so the folder stays below the source folder;
            // "\\disk1" becomes "disk1".
            folder.erase(0, folder.find_first_not_of('\\'));
            if (!folder.empty() && !SafeRelativePath(folder))
                return Fail(line.number, "ο φάκελος " + Quoted(folder) + " βγαίνει από την πηγή");
            media.diskId = static_cast<int>(*id);
            media.folder =
                folder.empty() ? folders_.source : JoinWindowsPath(folders_.source, folder);
            // Checked against the disks already added, so the second line naming the same id is
            // the one refused.
            if (DiskIndex(media.diskId))
                return Fail(line.number, "ο δίσκος " + line.key + " ορίζεται δύο φορές");
            result_.media.push_back(std::move(media));
        }
        return true;
    }

    std::optional<std::size_t> DiskIndex(int id) const {
        // The index it returns stays valid later because result_.media is only ever appended to.
        for (std::size_t i = 0; i < result_.media.size(); ++i) {
            if (result_.media[i].diskId == id)
                return i;
        }
        return std::nullopt;
    }

    struct DiskFile {
        std::size_t media = 0;
        std::string subfolder;
    };

    bool ReadDiskFiles() {
        // Each line is "file name = disk id, subfolder". A name given twice, in any case, keeps
        // the later line because of the map assignment.
        for (const InfLine& line : Lines("SourceDisksFiles")) {
            DiskFile file;
            std::string disk;
            if (!RequireKey(line, true) || !Fields(line, {&disk, &file.subfolder}))
                return false;
            if (!IsPlainName(line.key))
                return Fail(line.number, Quoted(line.key) + " δεν είναι σκέτο όνομα αρχείου");
            std::optional<std::uint32_t> id = ReadNumber(disk);
            std::optional<std::size_t> media =
                id && *id <= 0x7fffffff ? DiskIndex(static_cast<int>(*id)) : std::nullopt;
            if (!media)
                return Fail(line.number,
                            "ο δίσκος " + Quoted(disk) + " δεν υπάρχει στην [SourceDisksNames]");
            if (!file.subfolder.empty() && !SafeRelativePath(file.subfolder))
                return Fail(line.number,
                            "ο φάκελος " + Quoted(file.subfolder) + " βγαίνει από τον δίσκο");
            file.media = *media;
            diskFiles_[FoldCase(line.key)] = file;
        }
        return true;
    }

    bool ReadDestinations() {
        for (const InfLine& line : Lines("DestinationDirs")) {
            std::string id;
            std::string subfolder;
            if (!RequireKey(line, true) || !Fields(line, {&id, &subfolder}))
                return false;
            // `list` is nullptr when no section has that name. No use holds nullptr, so such a key
            // counts as neither the default nor a list.
            const bool isDefault = EqualsNoCase(line.key, "DefaultDestDir");
            const InfSection* list = inf_.FindSection(line.key);
            const bool isList = std::any_of(uses_.begin(), uses_.end(), [&](const SectionUse& use) {
                return use.section == list && use.role == Role::FileList;
            });
            if (!isDefault && !isList)
                return Fail(line.number, Quoted(line.key) + " δεν είναι λίστα αρχείων");
            std::optional<std::uint32_t> number = ReadNumber(id);
            // The id must have been given a folder through SetDirectoryId before the section is
            // read; otherwise the line is refused.
            std::optional<std::string> folder = number && *number <= 0x7fffffff
                                                    ? inf_.DirectoryPath(static_cast<int>(*number))
                                                    : std::nullopt;
            if (!folder)
                return Fail(line.number, "ο κωδικός φακέλου " + Quoted(id) + " δεν ορίζεται");
            if (!subfolder.empty()) {
                if (!SafeRelativePath(subfolder))
                    return Fail(line.number, "ο φάκελος " + Quoted(subfolder) +
                                                 " βγαίνει από τον φάκελο προορισμού");
                *folder = JoinWindowsPath(*folder, subfolder);
            }
            destinations_[FoldCase(line.key)] = *folder;
        }
        return true;
    }

    // The folder a file list copies into.
    std::optional<std::string> Destination(const InfSection& list) const {
        // A list without its own line falls back to the DefaultDestDir line.
        auto found = destinations_.find(FoldCase(list.name));
        if (found == destinations_.end())
            found = destinations_.find(FoldCase("DefaultDestDir"));
        if (found == destinations_.end())
            return std::nullopt;
        return found->second;
    }

    bool InsideTarget(const InfLine& line, const std::string& path) {
        // Both paths are converted to local form before being compared, so Windows-style text in
        // the script is checked against the real target folder.
        if (IsInsideFolder(ToLocalPath(folders_.target), ToLocalPath(path)))
            return true;
        return Fail(line.number, Quoted(path) + " δεν είναι μέσα στον φάκελο εγκατάστασης " +
                                     Quoted(folders_.target));
    }

    bool ReadFileList(const InfSection& list) {
        std::optional<std::string> folder = Destination(list);
        if (!folder)
            return Fail(list.number,
                        "η [DestinationDirs] δεν ορίζει προορισμό για την [" + list.name + "]");
        for (const InfLine& line : list.lines) {
            InfFileCopy copy;
            std::string targetName;
            // A line is "target name, source name". With only "app.exe", the source is also
            // app.exe.
            if (!RequireKey(line, false) || !Fields(line, {&targetName, &copy.sourceName}))
                return false;
            if (copy.sourceName.empty())
                copy.sourceName = targetName;
            for (const std::string& name : {targetName, copy.sourceName}) {
                if (!IsPlainName(name))
                    return Fail(line.number, Quoted(name) + " δεν είναι σκέτο όνομα αρχείου");
            }
            auto file = diskFiles_.find(FoldCase(copy.sourceName));
            if (file == diskFiles_.end())
                return Fail(line.number,
                            "το " + Quoted(copy.sourceName) + " λείπει από την [SourceDisksFiles]");
            copy.line = line.number;
            copy.media = file->second.media;
            // The source is the disk's folder, then the subfolder from [SourceDisksFiles], then
            // the source name. For example, subfolder "bin" and source "app.ex_" give the path
            // "bin" joined with "app.ex_", placed below the disk's folder.
            copy.pathOnDisk = file->second.subfolder.empty()
                                  ? copy.sourceName
                                  : JoinWindowsPath(file->second.subfolder, copy.sourceName);
            copy.source = JoinWindowsPath(result_.media[copy.media].folder, copy.pathOnDisk);
            copy.target = JoinWindowsPath(*folder, targetName);
            if (!InsideTarget(line, copy.target))
                return false;
            result_.copies.push_back(std::move(copy));
        }
        return true;
    }

    bool ReadIniList(const InfSection& list) {
        for (const InfLine& line : list.lines) {
            // Each line is "ini file, section, old entry, new entry, flags"; at least one of the
            // two entries must be given.
            InfIniEntry entry;
            std::string flags;
            if (!RequireKey(line, false) ||
                !Fields(line,
                        {&entry.file, &entry.section, &entry.oldEntry, &entry.newEntry, &flags}))
                return false;
            if (entry.file.empty() || entry.section.empty())
                return Fail(line.number, "λείπει το αρχείο ή η ενότητα του ini");
            if (entry.oldEntry.empty() && entry.newEntry.empty())
                return Fail(line.number, "η γραμμή δεν αλλάζει τίποτα");
            if (!entry.newEntry.empty() && entry.newEntry.find('=') == std::string::npos)
                return Fail(line.number, "η νέα εγγραφή δεν έχει τη μορφή όνομα=τιμή");
            // Both entries are checked, so a key that would be read back as a comment or a section
            // header is refused whichever side it appears on.
            for (const std::string* given : {&entry.oldEntry, &entry.newEntry}) {
                const std::string key = IniEntryKey(*given);
                if (!IsIniEntryKey(key))
                    return Fail(line.number,
                                "το κλειδί " + Quoted(key) +
                                    " δεν γράφεται στο ini: μια γραμμή που αρχίζει από «;» "
                                    "είναι σχόλιο και από «[» ενότητα");
            }
            // An unreadable flags text gives nothing, which also compares unequal to 0, so only
            // empty flags or a flags value of 0 are accepted.
            if (!flags.empty() && ReadNumber(flags) != 0u)
                return Fail(line.number, "η σημαία " + Quoted(flags) + " δεν υποστηρίζεται");
            // The ini file's path must lie inside the installation folder, just as a copy's target
            // must.
            if (!InsideTarget(line, entry.file))
                return false;
            entry.line = line.number;
            result_.iniEntries.push_back(std::move(entry));
        }
        return true;
    }

    bool ReadRegList(const InfSection& list) {
        for (const InfLine& line : list.lines) {
            InfRegEntry entry;
            std::string root;
            std::string flagsText;
            std::string value;
            // Each line is "root, subkey, value name, flags, value".
            if (!RequireKey(line, false) ||
                !Fields(line, {&root, &entry.subkey, &entry.name, &flagsText, &value}))
                return false;
            std::optional<RegHive> hive = HiveOf(root);
            if (!hive)
                return Fail(line.number, "άγνωστη ρίζα μητρώου " + Quoted(root));
            std::optional<std::uint32_t> flags =
                flagsText.empty() ? std::optional<std::uint32_t>(0) : ReadNumber(flagsText);
            // An unreadable flags text yields type 1, which the check below refuses, so `*flags`
            // is only read when it holds a number.
            const std::uint32_t type = flags ? (*flags & ~kRegNoClobber) : 1;
            if (type != 0 && type != kRegTypeDword)
                return Fail(line.number, "η σημαία " + Quoted(flagsText) + " δεν υποστηρίζεται");
            entry.line = line.number;
            entry.hive = *hive;
            entry.noClobber = (*flags & kRegNoClobber) != 0;
            // A DWORD value must be a number that ReadNumber accepts. Any other allowed type keeps
            // the value as text, as written after substitution.
            if (type == kRegTypeDword) {
                std::optional<std::uint32_t> number = ReadNumber(value);
                if (!number)
                    return Fail(line.number, Quoted(value) + " δεν είναι αριθμός 32 bit");
                entry.kind = InfRegKind::Dword;
                entry.dword = *number;
            } else {
                entry.text = value;
            }
            result_.regEntries.push_back(std::move(entry));
        }
        return true;
    }

    static std::optional<RegHive> HiveOf(std::string_view root) {
        // Only these three root abbreviations are accepted, in any letter case.
        if (EqualsNoCase(root, "HKCR"))
            return RegHive::ClassesRoot;
        if (EqualsNoCase(root, "HKCU"))
            return RegHive::CurrentUser;
        if (EqualsNoCase(root, "HKLM"))
            return RegHive::LocalMachine;
        return std::nullopt;
    }

    const InfFile& inf_;
    const InstallFolders& folders_;
    SetupFailure& failure_;
    std::vector<SectionUse> uses_;
    std::map<std::string, DiskFile> diskFiles_;       // by the source name in upper case
    std::map<std::string, std::string> destinations_; // by the file list's name in upper case
    InfInstallSection result_;
};

} // namespace

std::optional<InfInstallSection> ReadInstallSection(const InfFile& inf, std::string_view section,
                                                    const InstallFolders& folders,
                                                    SetupFailure& failure) {
    // A fresh reader per call, so its maps and result never carry over between sections.
    return SectionReader(inf, folders, failure).Read(section);
}

} // namespace morvi
