/*
 * Tests ReadInstallSection, which turns the CustomInstall section of the fixture's setup script
 * into media, file copies, ini entries and registry entries with resolved paths. Each read parses
 * the script text, sets directory id 65602 to the fixture's target folder and 65603 to a plain
 * name, then reads the section against the fixture's source folder and that target. Refusal cases
 * edit one fragment of the fixture script and expect the read to fail on a named line with a given
 * message fragment. They cover unknown directives, missing or misused sections, paths leaving
 * their folder, and malformed disk, ini and registry fields.
 */
#include "platform/paths/WindowsPath.h"
#include "platform/setup/InfInstallSection.h"
#include "tests/support/SetupFixture.h"

#include <gtest/gtest.h>

using morvi::JoinWindowsPath;
using morvi::RegHive;
using morvi::ToLocalPath;

using namespace morvi;

namespace {

// Owns a fresh SetupFixture for each test and reads scripts the way the installer does.
class InfInstallSectionTest : public ::testing::Test {
protected:
    // Reads the section of the script as the installer sets it up.
    std::optional<InfInstallSection> Read(const std::string& text, SetupFailure& failure) {
        // Every script is parsed under the one name that each failure must report as its file.
        std::optional<InfFile> inf = InfFile::Parse(text, "TimMorvi.inf", failure);
        if (!inf)
            return std::nullopt;
        // The ids are set between parsing and reading because the section's %65602% and %65603%
        // tokens and numbered destinations are resolved from them. An unset id such as 10 fails
        // the read.
        inf->SetDirectoryId(65602, SetupFixture::kTarget);
        inf->SetDirectoryId(65603, "Quellmar");
        // The pair gives the source folder that disk paths are joined to and the target that
        // destinations must stay inside.
        return ReadInstallSection(*inf, "CustomInstall",
                                  {fixture_.SourceFolder(), SetupFixture::kTarget}, failure);
    }

    // The fixture script with one text replaced.
    std::string Edited(const std::string& from, const std::string& to) const {
        std::string text = fixture_.Script();
        // Only the first occurrence is replaced. A fragment that is not found records a test
        // failure and returns the script unchanged, so the case also fails its own checks.
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    }

    SetupFixture fixture_;
};

} // namespace

TEST_F(InfInstallSectionTest, ReadsFilesDisksIniAndRegistryEntries) {
    SetupFailure failure;
    std::optional<InfInstallSection> section = Read(fixture_.Script(), failure);
    ASSERT_TRUE(section.has_value()) << DescribeFailure(failure);
    const std::string source = fixture_.SourceFolder();

    // Media come in disk order, and each folder is the source folder joined with the disk's path.
    ASSERT_EQ(section->media.size(), 2u);
    EXPECT_EQ(section->media[1].diskId, 2);
    EXPECT_EQ(section->media[1].description, "Morvi 7, δίσκος 2");
    EXPECT_EQ(section->media[1].tagFile, "disk2.tag");
    EXPECT_EQ(section->media[1].folder, JoinWindowsPath(source, "disk2"));

    // Copies keep script order, and media holds the index into media, not the disk id, so
    // dao350.dll on disk 2 has media 1.
    ASSERT_EQ(section->copies.size(), 3u);
    const std::string target = SetupFixture::kTarget;
    struct Expected {
        const char* name;
        std::size_t media;
        std::string source;
        std::string target;
    };
    const Expected expected[] = {
        {"tool.dll", 0, source + "\\disk1\\tool.dll", target + "\\tool.dll"},
        {"QuellDB2.mdb", 0, source + "\\disk1\\data\\QuellDB2.mdb",
         target + "\\files\\QuellDB2.mdb"},
        {"dao350.dll", 1, source + "\\disk2\\dao350.dll", target + "\\dao350.dll"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const InfFileCopy& copy = section->copies[i];
        EXPECT_EQ(copy.sourceName, expected[i].name);
        EXPECT_EQ(copy.media, expected[i].media);
        // Sources are compared as local paths, so only the location matters and not the
        // separators.
        EXPECT_EQ(ToLocalPath(copy.source), ToLocalPath(expected[i].source));
        EXPECT_EQ(copy.target, expected[i].target);
    }

    ASSERT_EQ(section->iniEntries.size(), 1u);
    EXPECT_EQ(section->iniEntries[0].file, target + "\\Morvi.ini");
    EXPECT_EQ(section->iniEntries[0].section, "Setup");
    // An empty oldEntry means no earlier entry is named for replacement.
    EXPECT_EQ(section->iniEntries[0].oldEntry, "");
    // The %65603% token is already replaced by the name set for that id.
    EXPECT_EQ(section->iniEntries[0].newEntry, "Group=Quellmar");

    ASSERT_EQ(section->regEntries.size(), 2u);
    const InfRegEntry& main = section->regEntries[0];
    // The hive comes from the HKCR root, and the text is the substituted target folder.
    EXPECT_EQ(main.hive, RegHive::ClassesRoot);
    EXPECT_EQ(main.subkey, "Software\\Quellmar\\Morvi7\\Directories");
    EXPECT_EQ(main.name, "Main");
    EXPECT_EQ(main.kind, InfRegKind::Text);
    EXPECT_EQ(main.text, target);
    const InfRegEntry& disks = section->regEntries[1];
    EXPECT_EQ(disks.hive, RegHive::LocalMachine);
    EXPECT_EQ(disks.kind, InfRegKind::Dword);
    EXPECT_EQ(disks.dword, 2u);
    // The fixture's flags 0x00010001 make a dword without no-clobber.
    EXPECT_FALSE(disks.noClobber);
}

TEST_F(InfInstallSectionTest, ReadsCopyNamesNoClobberAndHexNumbers) {
    // A copy line with two fields names the target first and the source second, so the target
    // keeps the script's letter case.
    std::string text = Edited("tool.dll\n\n[Morvi.Data]", "Tool.DLL, tool.dll\n\n[Morvi.Data]");
    // The second [Morvi.Reg] header adds to the existing section, so these entries come after the
    // fixture's two.
    text += "[Morvi.Reg]\nHKCU, Software\\X, Kept, 0x00000002, \"a, b\"\n"
            "HKCU, Software\\X, Hex, 0x00010003, 0x10\n";
    SetupFailure failure;
    std::optional<InfInstallSection> section = Read(text, failure);
    ASSERT_TRUE(section.has_value()) << DescribeFailure(failure);
    EXPECT_EQ(section->copies[0].target, std::string(SetupFixture::kTarget) + "\\Tool.DLL");
    EXPECT_EQ(section->copies[0].sourceName, "tool.dll");
    ASSERT_EQ(section->regEntries.size(), 4u);
    // Flag 0x00000002 marks no-clobber on a text value, and the quoted comma stays in the text.
    EXPECT_TRUE(section->regEntries[2].noClobber);
    EXPECT_EQ(section->regEntries[2].text, "a, b");
    EXPECT_EQ(section->regEntries[3].kind, InfRegKind::Dword);
    // Values may be written in hex, so 0x10 gives 16, and flag 0x00010003 is a dword that also
    // keeps no-clobber.
    EXPECT_EQ(section->regEntries[3].dword, 16u);
    EXPECT_TRUE(section->regEntries[3].noClobber);
}

TEST_F(InfInstallSectionTest, RefusesWhatItDoesNotKnowAndPathsOutOfTheirFolder) {
    struct Case {
        const char* from;
        const char* to;
        const char* line; // the text of the line named; "" for the changed line
        const char* what;
    };
    // Each case replaces one fragment of the fixture script. Most expect the failure on the edited
    // line, while some expect it on a header, key or file line that the edit made wrong or left
    // unused.
    const Case cases[] = {
        {"AddReg = Morvi.Reg", "DelFiles = Morvi.Reg", "", "άγνωστη εντολή"},
        {"CopyFiles = Dao.Files", "CopyFiles = Dao.Files, Nope", "", "λείπει η ενότητα [Nope]"},
        {"CopyFiles = Dao.Files", "CopyFiles = @dao350.dll", "", "λείπει η ενότητα"},
        {"AddReg = Morvi.Reg", "AddReg = Morvi.Files", "", "δύο τρόπους"},
        {"CopyFiles = Dao.Files", "CopyFiles = Strings", "", "δεν είναι λίστα"},
        {"[Strings]", "[Extra]\nx\n[Strings]", "[Extra]", "δεν χρησιμοποιείται"},
        {"[Strings]", "[SourceDisksNames.x86]\n[Strings]", "[SourceDisksNames.x86]",
         "δεν χρησιμοποιείται"},
        {"Signature = \"$Chicago$\"", "Signature = \"$Chicago$\"\nProvider = x", "Provider",
         "μόνο το Signature"},
        {"Morvi.Data = 65602, files", "Morvi.Data = 65602, ..\\..\\Windows", "",
         "βγαίνει από τον φάκελο"},
        {"Morvi.Data = 65602, files", "Morvi.Data = 65602, \\etc", "", "βγαίνει από τον φάκελο"},
        {"Morvi.Data = 65602, files", "Morvi.Data = 65602, d:\\x", "", "βγαίνει από τον φάκελο"},
        {"Morvi.Data = 65602, files", "Morvi.Data = 10", "", "δεν ορίζεται"},
        {"Morvi.Data = 65602, files", "Morvi.Data = 65603", "QuellDB2.mdb\n", "δεν είναι μέσα"},
        {"Morvi.Data = 65602, files", "Other.Files = 65602", "", "δεν είναι λίστα αρχείων"},
        {"DefaultDestDir = 65602\n", "", "[Morvi.Files]", "δεν ορίζει προορισμό"},
        {"tool.dll\n\n", "..\\tool.dll\n\n", "", "σκέτο όνομα"},
        {"tool.dll\n\n", "tool.dll, sub\\tool.dll\n\n", "", "σκέτο όνομα"},
        {"tool.dll\n\n", "tool.dll, other.dll\n\n", "", "λείπει από την [SourceDisksFiles]"},
        {"tool.dll\n\n", "a = tool.dll\n\n", "", "δεν δέχεται όνομα"},
        {"tool.dll\n\n", "tool.dll,,,2\n\n", "", "περισσότερα πεδία"},
        {", \\disk2", ", ..\\..\\elsewhere", "", "βγαίνει από την πηγή"},
        {"2 = %Disk2%, disk2.tag", "two = %Disk2%, disk2.tag", "", "αριθμός δίσκου"},
        {"2 = %Disk2%, disk2.tag", "2 = %Disk2%, ..\\disk2.tag", "", "αρχείο ελέγχου"},
        {"dao350.dll = 2", "dao350.dll = 3", "", "δεν υπάρχει στην [SourceDisksNames]"},
        {"QuellDB2.mdb = 1, data", "QuellDB2.mdb = 1, ..\\..", "", "βγαίνει από τον δίσκο"},
        {"%65602%\\Morvi.ini", "C:\\Windows\\setup.ini", "", "δεν είναι μέσα"},
        {"%65602%\\Morvi.ini", "setup.ini", "", "δεν είναι μέσα"},
        {"%65602%\\Morvi.ini", "%65602%\\..\\Morvi.ini", "", "δεν είναι μέσα"},
        {"\"Group=%65603%\"", "\"Group=%65603%\", 1", "", "σημαία"},
        {"\"Group=%65603%\"", "Group", "", "όνομα=τιμή"},
        {"Setup, , \"Group=%65603%\"", "Setup, ,", "", "δεν αλλάζει τίποτα"},
        {"\"Group=%65603%\"", "\";Group=%65603%\"", "", "«;Group» δεν γράφεται στο ini"},
        {"\"Group=%65603%\"", "\" ; Group = 1\"", "", "«; Group» δεν γράφεται στο ini"},
        {"\"Group=%65603%\"", "\"[Group]=1\"", "", "«[Group]» δεν γράφεται στο ini"},
        {"Setup, , \"Group", "Setup, \";Old\", \"Group", "", "«;Old» δεν γράφεται στο ini"},
        {"HKCR, \"Software", "HKU, \"Software", "", "άγνωστη ρίζα"},
        {"0x00010001, 2", "0x00000001, 2", "", "σημαία"},
        {"0x00010001, 2", "0x00010001, two", "", "αριθμός 32 bit"},
        {"0x00010001, 2", "0x00010001, 0x100000000", "", "αριθμός 32 bit"},
        {"0x00010001, 2", "0x00010001, 2, 3", "", "περισσότερα πεδία"},
        {"\"%65602%\"\n", "\"%Unknown%\"\n", "", "%Unknown% δεν ορίζεται"},
        {"LFN_DAODIR = ", "LFN_DAODIR = a, ", "", "περισσότερα πεδία"},
    };
    for (const Case& c : cases) {
        const std::string text = Edited(c.from, c.to);
        SetupFailure failure;
        EXPECT_FALSE(Read(text, failure).has_value()) << c.to;
        // The line to find falls back from the case's line text to the replacement and then to the
        // original fragment. The failure must name the number LineOf gives for it in the edited
        // script.
        const std::string named = *c.line != '\0' ? c.line : (*c.to != '\0' ? c.to : c.from);
        EXPECT_EQ(failure.line, SetupFixture::LineOf(text, named)) << c.to;
        EXPECT_NE(failure.what.find(c.what), std::string::npos) << c.to << ": " << failure.what;
        // Failures from reading the section carry the script's name, not a section or path.
        EXPECT_EQ(failure.file, "TimMorvi.inf");
    }
}

TEST_F(InfInstallSectionTest, RefusesATargetFolderThatLinksOutOfTheTarget) {
    std::filesystem::create_directories(fixture_.TargetFolder());
    // The files folder links back to the source, so the data destination's text lies inside the
    // target while its real place does not. The check must therefore look at the folder on disk.
    std::filesystem::create_directory_symlink(fixture_.Source(), fixture_.TargetFolder() / "files");
    SetupFailure failure;
    EXPECT_FALSE(Read(fixture_.Script(), failure).has_value());
    // The refusal names the line of the data file copied into that folder.
    EXPECT_EQ(failure.line, SetupFixture::LineOf(fixture_.Script(), "QuellDB2.mdb\n"));
    EXPECT_NE(failure.what.find("δεν είναι μέσα"), std::string::npos);
}

TEST_F(InfInstallSectionTest, NamesAMissingInstallSection) {
    SetupFailure failure;
    std::optional<InfFile> inf =
        InfFile::Parse("[Version]\nSignature=$Chicago$\n", "TimMorvi.inf", failure);
    ASSERT_TRUE(inf.has_value());
    EXPECT_FALSE(ReadInstallSection(*inf, "CustomInstall", {"/src", "/dst"}, failure));
    EXPECT_EQ(failure.line, 0);
    EXPECT_EQ(failure.what, "λείπει η ενότητα [CustomInstall]");
}
