/*
 * Tests separate installer helpers, most of them from tables of cases. They cover the registry
 * value name for a shared library, the blue level of the setup background, the setup command line,
 * and reading the target folder from the registry's Main value. For Main, each case gets its own
 * TestRegistry. A refused value must yield nullopt together with a failure text that mentions
 * Main.
 */
#include "installer/GradientBackground.h"
#include "installer/InstallQueueCallback.h"
#include "installer/SetupArguments.h"
#include "installer/SetupState.h"
#include "tests/installer/InstallerFakes.h"
#include "tests/support/TestRegistry.h"

#include <gtest/gtest.h>

using morvi::MsgResult;

TEST(SharedDllValueName, TakesTheDriveFromTheTargetTheFolderFromTheScript) {
    const std::string dao = "Program Files\\Common Files\\Microsoft Shared\\DAO";
    struct Case {
        const char* target;
        const char* expected;
    };
    // The result keeps the first three characters of the target whatever they are, then the
    // script's folder, then the target's own file name with its letter case. For example,
    // "/tmp/ε\\dao350.dll" gives "/tm" followed by the folder.
    const Case cases[] = {
        {"D:\\Morvi\\dao350.dll",
         "D:\\Program Files\\Common Files\\Microsoft Shared\\DAO\\dao350.dll"},
        {"c:\\x\\y\\DAO350.DLL",
         "c:\\Program Files\\Common Files\\Microsoft Shared\\DAO\\DAO350.DLL"},
        {"/tmp/ε\\dao350.dll", "/tmProgram Files\\Common Files\\Microsoft Shared\\DAO\\dao350.dll"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(installer::SharedDllValueName(c.target, dao), c.expected);
    // A 300-character folder makes the result longer than 260 characters, and it comes back cut to
    // exactly 260.
    EXPECT_EQ(installer::SharedDllValueName("D:\\dao350.dll", std::string(300, 'x')).size(), 260u);
}

TEST(GradientBlue, RunsFromFullBlueAtTheTopToBlackAtTheBottom) {
    // The expected values fit 255 * (height - y) / height cut towards zero. For example, y=300 of
    // 600 gives 127.5, so 127, and y=599 gives 0.425, so 0. A height of 0 gives the top value and
    // does not divide by zero.
    EXPECT_EQ(installer::GradientBlue(0, 600), 255);
    EXPECT_EQ(installer::GradientBlue(1, 600), 254); // 254.575 cut towards zero
    EXPECT_EQ(installer::GradientBlue(300, 600), 127);
    EXPECT_EQ(installer::GradientBlue(599, 600), 0);
    EXPECT_EQ(installer::GradientBlue(0, 0), 255);
}

TEST(SetupArguments, ReadsTheWindowlessModeAndItsAnswers) {
    std::string error;
    // An empty argument list parses and leaves the window on.
    std::optional<installer::SetupArguments> parsed = installer::ParseSetupArguments({}, error);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_TRUE(parsed->window);

    // Each --answer takes the next argument as a message-box result, and the results keep the
    // order given.
    parsed =
        installer::ParseSetupArguments({"--no-window", "--answer", "Ok", "--answer", "No"}, error);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_FALSE(parsed->window);
    EXPECT_EQ(parsed->answers, (std::vector<MsgResult>{MsgResult::Ok, MsgResult::No}));

    // Refused: --answer without --no-window, --answer with no value after it, an unknown result
    // name, and an unknown switch. Each also leaves a non-empty error text.
    const std::vector<std::vector<std::string>> refused = {{"--answer", "Ok"},
                                                           {"--no-window", "--answer"},
                                                           {"--no-window", "--answer", "Maybe"},
                                                           {"/S"}};
    for (const std::vector<std::string>& arguments : refused) {
        EXPECT_FALSE(installer::ParseSetupArguments(arguments, error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

TEST(ReadTargetFolder, TakesMainAsWrittenOrStopsWhereTheHostWouldNotLook) {
    constexpr const char* kDirectories = "Software\\Quellmar\\Morvi7\\Directories";
    struct Case {
        std::optional<std::string> main; // nothing: no Directories key at all
        std::optional<std::string> folder;
    };
    // Main is returned exactly as written, with trailing backslash and letter case kept. 499
    // characters pass but 500 do not, an empty value is refused, and a single name of 256
    // characters is refused while 255 passes.
    const Case cases[] = {
        {std::nullopt, installer::kDefaultTargetFolder},
        {"D:\\Morvi\\", "D:\\Morvi\\"},
        {"d:\\Other", "d:\\Other"},
        // past the 260 bytes of the original program, within what the host reads
        {LongFolder(332), LongFolder(332)},
        {LongFolder(499), LongFolder(499)},
        // what the host does not read, it passes over for its default folder
        {LongFolder(500), std::nullopt},
        {"", std::nullopt},
        // a name longer than the file system allows
        {"/" + std::string(256, 'a'), std::nullopt},
        {"/" + std::string(255, 'a'), "/" + std::string(255, 'a')},
    };
    for (const Case& c : cases) {
        TestRegistry registry;
        if (c.main)
            TestRegistry::Set(kDirectories, "Main", *c.main);
        std::string failure;
        EXPECT_EQ(installer::ReadTargetFolder(failure), c.folder) << c.main.value_or("<no key>");
        // The failure text mentions Main exactly in the cases where no folder comes back.
        EXPECT_EQ(failure.find("Main") != std::string::npos, !c.folder) << failure;
    }

    // A key without a text value Main is a key without Main.
    TestRegistry registry;
    morvi::RegKey key = 0;
    morvi::RegCreateKey(morvi::RegHive::ClassesRoot, kDirectories, key);
    // A DWORD named Main is not a text value, so reading falls back to the default folder just as
    // with no key.
    morvi::RegSetDword(key, "Main", 1);
    morvi::RegCloseKey(key);
    std::string failure;
    EXPECT_EQ(installer::ReadTargetFolder(failure), installer::kDefaultTargetFolder);
}
