#include "installer/GradientBackground.h"
#include "installer/InstallQueueCallback.h"
#include "installer/SetupArguments.h"

#include <gtest/gtest.h>

using morvi::MsgResult;

TEST(SharedDllValueName, TakesTheDriveFromTheTargetTheFolderFromTheScript) {
    const std::string dao = "Program Files\\Common Files\\Microsoft Shared\\DAO";
    struct Case {
        const char* target;
        const char* expected;
    };
    const Case cases[] = {
        {"D:\\Morvi\\dao350.dll",
         "D:\\Program Files\\Common Files\\Microsoft Shared\\DAO\\dao350.dll"},
        {"c:\\x\\y\\DAO350.DLL",
         "c:\\Program Files\\Common Files\\Microsoft Shared\\DAO\\DAO350.DLL"},
        {"/tmp/ε\\dao350.dll", "/tmProgram Files\\Common Files\\Microsoft Shared\\DAO\\dao350.dll"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(installer::SharedDllValueName(c.target, dao), c.expected);
    EXPECT_EQ(installer::SharedDllValueName("D:\\dao350.dll", std::string(300, 'x')).size(), 260u);
}

TEST(GradientBlue, RunsFromFullBlueAtTheTopToBlackAtTheBottom) {
    EXPECT_EQ(installer::GradientBlue(0, 600), 255);
    EXPECT_EQ(installer::GradientBlue(1, 600), 254); // 254.575 cut towards zero
    EXPECT_EQ(installer::GradientBlue(300, 600), 127);
    EXPECT_EQ(installer::GradientBlue(599, 600), 0);
    EXPECT_EQ(installer::GradientBlue(0, 0), 255);
}

TEST(SetupArguments, ReadsTheWindowlessModeAndItsAnswers) {
    std::string error;
    std::optional<installer::SetupArguments> parsed = installer::ParseSetupArguments({}, error);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_TRUE(parsed->window);

    parsed =
        installer::ParseSetupArguments({"--no-window", "--answer", "Ok", "--answer", "No"}, error);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_FALSE(parsed->window);
    EXPECT_EQ(parsed->answers, (std::vector<MsgResult>{MsgResult::Ok, MsgResult::No}));

    const std::vector<std::vector<std::string>> refused = {{"--answer", "Ok"},
                                                           {"--no-window", "--answer"},
                                                           {"--no-window", "--answer", "Maybe"},
                                                           {"/S"}};
    for (const std::vector<std::string>& arguments : refused) {
        EXPECT_FALSE(installer::ParseSetupArguments(arguments, error).has_value());
        EXPECT_FALSE(error.empty());
    }
}
