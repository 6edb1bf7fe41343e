/*
 * Tests InstallFromInfSection, which applies an InfInstallSection's ini entries and then its
 * registry entries, with kInstall flags choosing which kinds run. Entries are built by hand, so
 * parsing plays no part. The first test writes ini entries alone, then both kinds, and checks that
 * no-clobber text leaves an existing value. The second checks that an ini write that fails stops
 * the install before any registry value is set.
 */
#include "platform/setup/InstallFromInfSection.h"
#include "tests/support/SetupFixture.h"

#include <gtest/gtest.h>

using morvi::RegCloseKey;
using morvi::RegHive;
using morvi::RegKey;
using morvi::RegOpenKey;
using morvi::RegQueryDword;

using namespace morvi;

namespace {

// Sets only the fields a text value needs, and Dword starts from it and switches the kind.
InfRegEntry Text(RegHive hive, const char* subkey, const char* name, const char* text,
                 bool noClobber = false) {
    InfRegEntry entry;
    entry.hive = hive;
    entry.subkey = subkey;
    entry.name = name;
    entry.text = text;
    entry.noClobber = noClobber;
    return entry;
}

InfRegEntry Dword(RegHive hive, const char* subkey, const char* name, std::uint32_t value) {
    InfRegEntry entry = Text(hive, subkey, name, "");
    entry.kind = InfRegKind::Dword;
    entry.dword = value;
    return entry;
}

// Opens the key, reads the value and closes the key. A missing value fails the expectation and
// returns 0.
std::uint32_t ReadDword(RegHive hive, const char* subkey, const char* name) {
    RegKey key = 0;
    std::uint32_t value = 0;
    RegOpenKey(hive, subkey, key);
    EXPECT_TRUE(RegQueryDword(key, name, value));
    RegCloseKey(key);
    return value;
}

} // namespace

TEST(InstallFromInfSection, AppliesIniEntriesThenRegistryEntries) {
    SetupFixture fixture;
    // The value exists before the install, so the no-clobber entry for Kept must leave it.
    TestRegistry::Set("Software\\X", "Kept", "user's", RegHive::CurrentUser);
    InfInstallSection section;
    section.iniEntries.push_back(
        {1, std::string(SetupFixture::kTarget) + "\\Morvi.ini", "Setup", "", "Group=Quellmar"});
    section.regEntries = {
        Text(RegHive::ClassesRoot, "Software\\Quellmar\\Morvi7\\Directories", "Main", "C:\\x"),
        Text(RegHive::CurrentUser, "Software\\X", "Kept", "script's", true),
        Text(RegHive::CurrentUser, "Software\\X", "New", "script's", true),
        Text(RegHive::CurrentUser, "Software\\X", "", "unnamed"),
        Dword(RegHive::LocalMachine, "Software\\Y", "Count", 0xfffffffe),
    };

    SetupFailure failure;
    ASSERT_TRUE(InstallFromInfSection(section, kInstallIniFiles, failure));
    EXPECT_EQ(TestRegistry::ReadFile(fixture.TargetFolder() / "Morvi.ini"),
              "[Setup]\nGroup=Quellmar\n");
    // With only the ini flag, no registry value is written yet.
    EXPECT_EQ(TestRegistry::Get("Software\\Quellmar\\Morvi7\\Directories", "Main"), "<missing>");

    ASSERT_TRUE(InstallFromInfSection(section, kInstallIniFiles | kInstallRegistry, failure));
    EXPECT_EQ(TestRegistry::Get("Software\\Quellmar\\Morvi7\\Directories", "Main"), "C:\\x");
    EXPECT_EQ(TestRegistry::Get("Software\\X", "Kept", RegHive::CurrentUser), "user's");
    EXPECT_EQ(TestRegistry::Get("Software\\X", "New", RegHive::CurrentUser), "script's");
    EXPECT_EQ(TestRegistry::Get("Software\\X", "", RegHive::CurrentUser), "unnamed");
    // 0xfffffffe checks that the whole unsigned 32-bit range is stored unchanged.
    EXPECT_EQ(ReadDword(RegHive::LocalMachine, "Software\\Y", "Count"), 0xfffffffeu);
}

TEST(InstallFromInfSection, AnIniFileThatCannotBeWrittenStopsBeforeTheRegistry) {
    SetupFixture fixture;
    // A folder where the ini file should be makes the ini write fail.
    std::filesystem::create_directories(fixture.TargetFolder() / "Morvi.ini");
    InfInstallSection section;
    const std::string ini = std::string(SetupFixture::kTarget) + "\\Morvi.ini";
    section.iniEntries.push_back({1, ini, "Setup", "", "Group=Quellmar"});
    section.regEntries = {Text(RegHive::CurrentUser, "Software\\X", "A", "b")};

    SetupFailure failure;
    EXPECT_FALSE(InstallFromInfSection(section, kInstallIniFiles | kInstallRegistry, failure));
    EXPECT_EQ(failure.file, ini);
    // The registry entry was never applied, because the ini failure stopped the install first.
    EXPECT_EQ(TestRegistry::Get("Software\\X", "A", RegHive::CurrentUser), "<missing>");
}
