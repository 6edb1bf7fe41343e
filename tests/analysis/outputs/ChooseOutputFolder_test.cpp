/*
 * Tests how an output folder is chosen for an export. The chooser opens on the folder remembered
 * under the given setting, or on the library's folder when that value is empty or cannot be
 * examined. A confirmed folder is checked before it is stored and returned. The fixture answers
 * dialogs and message boxes from queued answers and records each one shown. DriveC maps drive
 * letter C in the test registry to a temporary folder, so Windows-style paths such as C:\Cut
 * resolve into it. ChooseOutputFolder returns the folder on success and nullopt on cancel or
 * refusal.
 */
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
        // Main() is the fixture's temporary root, and the Cut subfolder is created so that C:\Cut
        // names a real folder.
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
    std::filesystem::create_directories(DriveC() / "Other");
    ConfirmFolder("C:\\Cut");
    EXPECT_EQ(ChooseOutputFolder(kOmgaPathValue), "C:\\Cut");
    // The chooser's Label2 value is the folder it opened on, and with nothing stored yet that is
    // the library's folder.
    EXPECT_EQ(Shown(), Library().string()); // nothing remembered yet
    // The value is stored under a key that carries the catalogue's identifier. Only the setting
    // passed in changes: kCutRitePathValue is still unset and reads back as <missing>.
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
    // Cancel returns nullopt and leaves the stored value as it was.
    EXPECT_EQ(ChooseOutputFolder(kCutRitePathValue), std::nullopt);
    EXPECT_EQ(Setting(kCutRitePathValue), "C:\\Cut");
}

TEST_F(ChooseOutputFolderTest, NoFolderOrOneThatCannotBeExaminedGivesWayToTheLibrarysFolder) {
    DriveC();
    // A well-formed remembered folder is offered even when it does not exist, in Windows or native
    // form. The library's folder is used instead for an empty value, an unknown drive letter, a
    // character no Windows path allows, a colon past the drive, or a two-letter drive.
    const struct {
        const char* remembered;
        std::string opensOn;
    } cases[] = {
        {"C:\\Cut", "C:\\Cut"},
        {"C:\\Missing\\Folder", "C:\\Missing\\Folder"}, // well-formed, merely missing
        {"/no/such/folder", "/no/such/folder"},
        {"", Library().string()},        // nothing remembered
        {"Q:\\Saw", Library().string()}, // a drive that does not exist
        {"C:\\a<b", Library().string()}, // no Windows path holds "<"
        {"C:\\x:y", Library().string()},
        {"CC:\\x", Library().string()},
    };
    for (const auto& c : cases) {
        SetSetting(kOmgaPathValue, c.remembered);
        // Each round is cancelled, so only the starting folder is observed.
        Ui().AnswerDialog({"OutputFolderChooser", "CANCEL", {}});
        ChooseOutputFolder(kOmgaPathValue);
        EXPECT_EQ(Shown(), c.opensOn) << c.remembered;
    }
}

TEST_F(ChooseOutputFolderTest, AConfirmedFolderThatIsEmptyOrMissingIsRefusedAndNotStored) {
    DriveC();
    std::filesystem::create_directories(Main() / "saw");
    // A plain file at the confirmed path is refused with the same does-not-exist reason as a
    // missing folder.
    const std::string aFile = (Main() / "saw" / "a-file").string();
    WriteBytes(aFile, "not a folder");
    const std::string missing = (Main() / "no-such-folder").string();
    // Every refused confirmation shows one critical box with only Ok. Its text is the reason, a
    // carriage return, and a fixed line saying no file was written. The stored folder stays
    // C:\Cut.
    const struct {
        std::string confirmed;
        std::string reason;
    } cases[] = {
        {"", "Δεν επιλέχθηκε φάκελος για τα αρχεία εξαγωγής."},
        {"C:\\Missing", "Ο φάκελος 'C:\\Missing' δεν υπάρχει."},
        {missing, "Ο φάκελος '" + missing + "' δεν υπάρχει."},
        {aFile, "Ο φάκελος '" + aFile + "' δεν υπάρχει."},
        {"Q:\\Saw", "Ο φάκελος 'Q:\\Saw' δεν υπάρχει."}, // a drive that does not exist
        {"C:\\a<b", "Ο φάκελος 'C:\\a<b' δεν υπάρχει."},
    };
    for (const auto& c : cases) {
        SetSetting(kOmgaPathValue, "C:\\Cut");
        Ui().AnswerDialog({"OutputFolderChooser", "OK", {{"Label2", c.confirmed}}});
        Ui().AnswerMsg(morvi::MsgResult::Ok);
        EXPECT_EQ(ChooseOutputFolder(kOmgaPathValue), std::nullopt) << c.confirmed;
        const morvi::ScriptedBox& box = Ui().Record().back();
        EXPECT_EQ(box.text, c.reason + "\rΔεν γράφτηκε κανένα αρχείο.");
        EXPECT_EQ(box.title, "Εξαγωγή αρχείου");
        EXPECT_EQ(box.buttons, morvi::MsgButtons::Ok);
        EXPECT_EQ(box.icon, morvi::MsgIcon::Critical);
        EXPECT_EQ(Setting(kOmgaPathValue), "C:\\Cut") << c.confirmed;
    }
    // A folder that exists is taken, in either kind of path.
    for (const std::string& folder : {std::string("C:\\Cut"), (Main() / "saw").string()}) {
        // A drive-C path and a native path are each returned and stored exactly as confirmed.
        ConfirmFolder(folder);
        EXPECT_EQ(ChooseOutputFolder(kCutRitePathValue), folder);
        EXPECT_EQ(Setting(kCutRitePathValue), folder);
    }
    EXPECT_TRUE(Ui().Failures().empty());
}

} // namespace
