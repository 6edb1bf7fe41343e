/*
 * Checks the registry text helpers against an in-memory TestRegistry made for each test.
 * RegReadString returns the fallback whenever a value can't be read: a missing key or value, or a
 * text of more than 499 characters. RegWriteString creates the key, replaces an existing value and
 * cuts long texts so they read back. After every call the count of open keys must be zero.
 */
#include "common/RegistryHelpers.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestRegistry.h"

using morvi::RegOpenKeyCount;
using morvi::RegReadString;
using morvi::RegWriteString;

namespace {

// Builds long texts of multi-byte characters for the cut-off checks.
std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

const std::string kGeneral = "Software\\Quellmar\\Morvi7\\VordiVars\\UID-1\\VordiGeneral";

TEST(RegistryHelpers, ReadGivesTheDefaultOnEveryFailure) {
    TestRegistry registry;
    TestRegistry::Set(kGeneral, "OMGA_Path", "d:\\omga\\");
    // 499 characters is the longest text a read returns; at 500 the fallback comes back.
    TestRegistry::Set(kGeneral, "Exactly499", std::string(499, 'x'));
    TestRegistry::Set(kGeneral, "Over499", std::string(500, 'x'));
    TestRegistry::Set(kGeneral, "Empty", "");
    // Five bytes stored, with a NUL in the middle.
    TestRegistry::Set(kGeneral, "WithNul", std::string("ab\0cd", 5));

    const struct {
        std::string subkey;
        const char* name;
        const char* fallback;
        std::string expected;
    } cases[] = {
        {kGeneral, "OMGA_Path", "", "d:\\omga\\"},
        {kGeneral, "omga_path", "", "d:\\omga\\"},                  // names ignore letter case
        {kGeneral, "CutRite_Filename", "export.txt", "export.txt"}, // missing value
        {"Software\\Quellmar\\Morvi7\\VordiVars\\NONE\\VordiGeneral", "CutRite_Filename",
         "export.txt", "export.txt"}, // missing key
        {kGeneral, "Exactly499", "", std::string(499, 'x')},
        {kGeneral, "Over499", "default", "default"}, // longer than a reader holds
        {kGeneral, "Empty", "default", ""},          // an empty text is a value
        {kGeneral, "WithNul", "", "ab"},             // cut at the first NUL
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RegReadString(c.subkey, c.name, c.fallback), c.expected) << c.name;
        // Checked after every case, failures included, so a key left open on any path shows.
        EXPECT_EQ(RegOpenKeyCount(), 0) << "key left open reading " << c.name;
    }
}

TEST(RegistryHelpers, WriteCreatesTheKeyAndReadsBack) {
    TestRegistry registry;
    const std::string key = "Software\\Quellmar\\Morvi7\\VordiVars\\Νέος\\VordiGeneral";
    // The key doesn't exist yet, so the write must create it.
    EXPECT_FALSE(TestRegistry::KeyExists(key));

    RegWriteString(key, "CutRite_Path", "c:\\Εξαγωγή \"CutRite\"\\");
    EXPECT_EQ(RegReadString(key, "CutRite_Path", ""), "c:\\Εξαγωγή \"CutRite\"\\");
    RegWriteString(key, "CutRite_Path", "e:\\"); // an existing value is replaced
    EXPECT_EQ(RegReadString(key, "CutRite_Path", ""), "e:\\");

    // A text longer than any reader holds is stored cut, so that it reads back.
    const std::string longText = std::string(490, 'a') + Repeat("β", 20);
    RegWriteString(key, "Long", longText);
    // 490 plus 9 is 499 characters, the most a read gives back; the other 11 β are dropped.
    EXPECT_EQ(RegReadString(key, "Long", "default"), std::string(490, 'a') + Repeat("β", 9));
    EXPECT_EQ(RegOpenKeyCount(), 0);
}

} // namespace
