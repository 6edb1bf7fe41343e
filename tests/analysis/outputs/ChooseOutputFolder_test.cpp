#include "analysis/outputs/ChooseOutputFolder.h"

#include "tests/analysis/outputs/OutputsFixture.h"

using analysis::ChooseOutputFolder;
using analysis::kCutRitePathValue;
using analysis::kOmgaPathValue;
using morvi::RegHive;

namespace {

class ChooseOutputFolderTest : public OutputsTest {
protected:
    // Drive C stands for a folder of the test.
    std::filesystem::path DriveC() {
        const std::filesystem::path folder = Main() / "drive-c";
        std::filesystem::create_directories(folder / "Cut");
        TestRegistry::Set("Software\\Quellmar\\Morvi7\\Drives", "C", folder.string(),
                          RegHive::LocalMachine);
        return folder;
    }
    // The folder the chooser opened on.
    std::string Shown() const { return Dialogs().Record().back().values.at("Label2"); }
};

TEST_F(ChooseOutputFolderTest, TheFolderConfirmedIsRememberedPerCatalogue) {
    DriveC();
    ConfirmFolder("C:\\Cut");
    EXPECT_EQ(ChooseOutputFolder(kOmgaPathValue), "C:\\Cut");
    EXPECT_EQ(Shown(), ""); // nothing remembered yet
    EXPECT_EQ(TestRegistry::Get("Software\\Quellmar\\Morvi7\\VordiVars\\CAT-UID-1\\VordiGeneral",
                                "OMGA_Path"),
              "C:\\Cut");
    EXPECT_EQ(Setting(kCutRitePathValue), "<missing>");

    ConfirmFolder("C:\\Other");
    EXPECT_EQ(ChooseOutputFolder(kOmgaPathValue), "C:\\Other");
    EXPECT_EQ(Shown(), "C:\\Cut"); // opens on the folder remembered
    EXPECT_TRUE(Ui().Failures().empty());
}

TEST_F(ChooseOutputFolderTest, CancelKeepsTheRememberedFolder) {
    SetSetting(kCutRitePathValue, "C:\\Cut");
    Ui().AnswerDialog({"OutputFolderChooser", "CANCEL", {}});
    EXPECT_EQ(ChooseOutputFolder(kCutRitePathValue), std::nullopt);
    EXPECT_EQ(Setting(kCutRitePathValue), "C:\\Cut");
}

TEST_F(ChooseOutputFolderTest, AFolderThatCannotBeExaminedGivesWayToTheLibrarysFolder) {
    DriveC();
    const struct {
        const char* remembered;
        std::string opensOn;
    } cases[] = {
        {"C:\\Cut", "C:\\Cut"},
        {"C:\\Missing\\Folder", "C:\\Missing\\Folder"}, // well-formed, merely missing
        {"/no/such/folder", "/no/such/folder"},
        {"", ""},
        {"Q:\\Saw", Library().string()}, // a drive that does not exist
        {"C:\\a<b", Library().string()}, // no Windows path holds "<"
        {"C:\\x:y", Library().string()},
        {"CC:\\x", Library().string()},
    };
    for (const auto& c : cases) {
        SetSetting(kOmgaPathValue, c.remembered);
        Ui().AnswerDialog({"OutputFolderChooser", "CANCEL", {}});
        ChooseOutputFolder(kOmgaPathValue);
        EXPECT_EQ(Shown(), c.opensOn) << c.remembered;
    }
}

} // namespace
