/*
 * Runs installer::RunInstall end to end on a SetupFixture source folder. Message-box answers come
 * from TestUi, the disk and display probes are fakes, and the starter only records programs. Each
 * test queues its answers with AnswerMsg before calling Run, in the order the boxes will appear.
 * It then checks the boxes shown, flattened by Boxes into "title: text" lines, along with the
 * files in the target folder, the registry values and the programs started. Small helpers read and
 * write DWORDs and create keys under LocalMachine.
 */
#include "installer/RunInstall.h"
#include "platform/paths/WindowsPath.h"
#include "tests/installer/InstallerFakes.h"
#include "tests/support/SetupFixture.h"
#include "tests/support/TestUi.h"

#include <gtest/gtest.h>

using morvi::MsgButtons;
using morvi::MsgIcon;
using morvi::MsgResult;
using morvi::RegCloseKey;
using morvi::RegCreateKey;
using morvi::RegDeleteKey;
using morvi::RegDeleteValue;
using morvi::RegHive;
using morvi::RegKey;
using morvi::RegOpenKey;
using morvi::RegQueryDword;
using morvi::RegSetDword;
using morvi::ScriptedBox;

namespace fs = std::filesystem;
using installer::InstallResult;

namespace {

// The installer writes into these keys only when they already exist, as WithoutTheWindowsKeys
// shows.
constexpr const char* kSharedDlls = "Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";
constexpr const char* kRunOnce = "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
// The shared-use count's value name for a target on C:, where the fixture's default target lies.
constexpr const char* kDaoName =
    "C:\\Program Files\\Common Files\\Microsoft Shared\\DAO\\dao350.dll";
constexpr const char* kStartText = "Πιέστε Ok για να ξεκινήσει η εγκατάσταση";
constexpr const char* kStopped = "Η εγκατάσταση διακόπηκε";

std::optional<std::uint32_t> Dword(const char* subkey, const std::string& name,
                                   RegHive hive = RegHive::LocalMachine) {
    RegKey key = 0;
    std::uint32_t value = 0;
    // The && skips the query when the key does not open, so a missing key and a missing value both
    // give nullopt.
    const bool found = RegOpenKey(hive, subkey, key) && RegQueryDword(key, name, value);
    RegCloseKey(key);
    return found ? std::optional<std::uint32_t>(value) : std::nullopt;
}

void SetDword(const char* subkey, const std::string& name, std::uint32_t value) {
    RegKey key = 0;
    RegCreateKey(RegHive::LocalMachine, subkey, key);
    RegSetDword(key, name, value);
    RegCloseKey(key);
}

void MakeKey(const std::string& subkey) {
    RegKey key = 0;
    RegCreateKey(RegHive::LocalMachine, subkey, key);
    RegCloseKey(key);
}

class RunInstallTest : public ::testing::Test {
protected:
    InstallResult Run() {
        // The services are built afresh on each call from the same probes and starter. A test can
        // therefore change probes_ between runs, and the next run sees the change.
        installer::InstallServices services{probes_, starter_};
        return installer::RunInstall(fixture_.SourceFolder(), services);
    }

    // The keys a Windows machine has: SharedDLLs and RunOnce, with RunOnce\Setup or not.
    static void WindowsKeys(bool setup) {
        MakeKey(kSharedDlls);
        MakeKey(kRunOnce);
        // Whether RunOnce\\Setup exists decides whether the Wrapper entry is written beside
        // GrpConv.
        if (setup)
            MakeKey(std::string(kRunOnce) + "\\Setup");
    }

    // "title: text" of each box shown.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> boxes;
        for (const ScriptedBox& box : ui_.Record())
            boxes.push_back(box.title + ": " + box.text);
        return boxes;
    }

    fs::path Installed(const std::string& name) const { return fixture_.TargetFolder() / name; }
    bool NothingInstalled() const { return !fs::exists(fixture_.TargetFolder()); }

    SetupFixture fixture_;
    TestUi ui_;
    FakeProbes probes_;
    RecordingStarter starter_;
};

} // namespace

TEST_F(RunInstallTest, InstallsEveryFileAndEntryAndSchedulesTheGroupConversion) {
    WindowsKeys(true);
    // An existing count of 3 lets the test see the install raise it to 4.
    SetDword(kSharedDlls, kDaoName, 3);
    SetupFixture::Write(Installed("tool.dll"), "newer");
    SetupFixture::Age(Installed("tool.dll"), 48);
    // The three answers go to the start box, the newer-file question and the final box, in that
    // order. No keeps the installed tool.dll, so it still reads "newer" afterwards.
    ui_.AnswerMsg(MsgResult::Ok);
    ui_.AnswerMsg(MsgResult::No); // keep the newer installed file
    ui_.AnswerMsg(MsgResult::Ok);

    const InstallResult result = Run();
    EXPECT_TRUE(result.done);
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(Boxes(), (std::vector<std::string>{
                           std::string("Εκκίνηση εγκατάστασης: ") + kStartText,
                           "Νεότερο αρχείο: Το αρχείο «" + std::string(SetupFixture::kTarget) +
                               "\\tool.dll» που υπάρχει ήδη είναι νεότερο από αυτό που "
                               "εγκαθίσταται.\nΝα αντικατασταθεί;",
                           "Τέλος: Η εγκατάσταση ολοκληρώθηκε"}));
    EXPECT_EQ(ui_.Record()[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(ui_.Record()[0].icon, MsgIcon::Information);
    EXPECT_EQ(ui_.Record()[2].buttons, MsgButtons::Ok);
    EXPECT_TRUE(ui_.Failures().empty());
    // The free space is asked for exactly once, and for the target folder.
    EXPECT_EQ(probes_.asked, std::vector<fs::path>{fixture_.TargetFolder()});

    EXPECT_EQ(TestRegistry::ReadFile(Installed("tool.dll")), "newer");
    EXPECT_EQ(TestRegistry::ReadFile(Installed("files/QuellDB2.mdb")), "catalogue\n");
    EXPECT_EQ(TestRegistry::ReadFile(Installed("dao350.dll")), "database engine\n");
    EXPECT_EQ(TestRegistry::ReadFile(Installed("Morvi.ini")), "[Setup]\nGroup=Quellmar\n");
    EXPECT_EQ(TestRegistry::Get("Software\\Quellmar\\Morvi7\\Directories", "Main"),
              SetupFixture::kTarget);
    EXPECT_EQ(Dword("Software\\Quellmar\\Morvi7\\Setup", "Disks"), 2u);
    EXPECT_EQ(Dword(kSharedDlls, kDaoName), 4u);
    // With RunOnce\\Setup present, both Wrapper and GrpConv are set, and "runonce -r" is started
    // once.
    EXPECT_EQ(TestRegistry::Get(kRunOnce, "Wrapper", RegHive::LocalMachine), "runonce");
    EXPECT_EQ(TestRegistry::Get(kRunOnce, "GrpConv", RegHive::LocalMachine), "grpconv -o");
    EXPECT_EQ(starter_.started, std::vector<std::string>{"runonce -r"});
}

TEST_F(RunInstallTest, AFirstSharedUseCountsOneAndWithoutSetupOnlyGrpConvIsSet) {
    WindowsKeys(false);
    ui_.AnswerMsg(MsgResult::Ok);
    ASSERT_TRUE(Run().done);
    // With no earlier value the count starts at 1. Without RunOnce\\Setup, Wrapper reads as
    // "<missing>", while GrpConv and the start of runonce still happen.
    EXPECT_EQ(Dword(kSharedDlls, kDaoName), 1u);
    EXPECT_EQ(TestRegistry::Get(kRunOnce, "Wrapper", RegHive::LocalMachine), "<missing>");
    EXPECT_EQ(TestRegistry::Get(kRunOnce, "GrpConv", RegHive::LocalMachine), "grpconv -o");
    EXPECT_EQ(starter_.started, std::vector<std::string>{"runonce -r"});
}

TEST_F(RunInstallTest, WithoutTheWindowsKeysNoCountAndNoGroupConversion) {
    ui_.AnswerMsg(MsgResult::Ok);
    ASSERT_TRUE(Run().done);
    EXPECT_TRUE(fs::exists(Installed("dao350.dll")));
    // Files still install, but the installer creates neither key and starts nothing.
    EXPECT_FALSE(TestRegistry::KeyExists(kSharedDlls, RegHive::LocalMachine));
    EXPECT_FALSE(TestRegistry::KeyExists(kRunOnce, RegHive::LocalMachine));
    EXPECT_TRUE(starter_.started.empty());
}

TEST_F(RunInstallTest, InstallsIntoTheFolderThatMainNamesAsWritten) {
    TempDir driveD;
    // Drive D maps to a temporary folder, so "D:\\…" targets land under it.
    TestRegistry::Set("Software\\Quellmar\\Morvi7\\Drives", "D", driveD.Path().string(),
                      RegHive::LocalMachine);
    struct Case {
        std::optional<std::string> main; // nothing: no Directories key at all
        fs::path folder;
        const char* daoName;
        std::uint32_t count;
    };
    // The SharedDLLs count is never reset between cases. The default case counts 1 under the C:
    // name. The D: spellings then share one value because registry names ignore case:
    // "D:\\Morvi\\" makes it 1, "d:\\Other" 2, and the long folder 3.
    const Case cases[] = {
        {std::nullopt, fixture_.TargetFolder(), kDaoName, 1},
        {"D:\\Morvi\\", driveD.Path() / "Morvi",
         "D:\\Program Files\\Common Files\\Microsoft Shared\\DAO\\dao350.dll", 1},
        // the same library for the registry, whose names ignore letter case
        {"d:\\Other", driveD.Path() / "Other",
         "d:\\Program Files\\Common Files\\Microsoft Shared\\DAO\\dao350.dll", 2},
        // longer than the original program's 260 bytes, where the host finds it
        {LongFolder(332), morvi::ToLocalPath(LongFolder(332)),
         "D:\\Program Files\\Common Files\\Microsoft Shared\\DAO\\dao350.dll", 3},
    };
    for (const Case& c : cases) {
        // Each case starts with no Directories key, so one case's Main cannot carry over into the
        // next.
        RegDeleteKey(RegHive::ClassesRoot, "Software\\Quellmar\\Morvi7\\Directories");
        if (c.main)
            TestRegistry::Set("Software\\Quellmar\\Morvi7\\Directories", "Main", *c.main);
        WindowsKeys(false);
        ui_.AnswerMsg(MsgResult::Ok);
        ASSERT_TRUE(Run().done) << c.folder;
        EXPECT_TRUE(fs::exists(c.folder / "files" / "QuellDB2.mdb")) << c.folder;
        EXPECT_EQ(Dword(kSharedDlls, c.daoName), c.count) << c.daoName;
    }

    // A Directories key without Main installs into the default folder too.
    fs::remove_all(fixture_.TargetFolder());
    TestRegistry::Set("Software\\Quellmar\\Morvi7\\Directories", "Other", "x");
    RegKey key = 0;
    RegOpenKey(RegHive::ClassesRoot, "Software\\Quellmar\\Morvi7\\Directories", key);
    RegDeleteValue(key, "Main");
    RegCloseKey(key);
    ui_.AnswerMsg(MsgResult::Ok);
    ASSERT_TRUE(Run().done);
    EXPECT_TRUE(fs::exists(Installed("tool.dll")));
}

TEST_F(RunInstallTest, StopsWhenTheDiskIsFullOrTheDisplayHasTooFewColours) {
    struct Case {
        std::optional<std::uintmax_t> free;
        std::optional<int> depth;
        bool passes;
    };
    // The install needs more than 200000 free bytes and a colour depth of at least 16. For
    // example, 200000 bytes fail while 200001 pass, and depth 8 fails while 16 passes. A probe
    // that gives no answer also stops it.
    const Case cases[] = {
        {200000, 32, false}, {200001, 32, true},        {200001, 8, false},
        {200001, 16, true},  {std::nullopt, 32, false}, {200001, std::nullopt, false},
    };
    for (const Case& c : cases) {
        // Each case starts with an empty target and a cleared box record, with one Ok queued for
        // the start box.
        fs::remove_all(fixture_.TargetFolder());
        ui_.Clear();
        ui_.AnswerMsg(MsgResult::Ok);
        probes_.freeBytes = c.free;
        probes_.colourDepth = c.depth;
        const InstallResult result = Run();
        EXPECT_EQ(result.done, c.passes);
        EXPECT_EQ(NothingInstalled(), !c.passes);
        if (!c.passes) {
            EXPECT_EQ(Boxes(),
                      (std::vector<std::string>{std::string("Εκκίνηση εγκατάστασης: ") + kStartText,
                                                "Λάθος: Μη αρκετός χώρος στο δίσκο ή λάθος υλικό",
                                                std::string("Τέλος: ") + kStopped}));
        }
    }
}

TEST_F(RunInstallTest, CancelAtTheFirstBoxInstallsNothing) {
    ui_.AnswerMsg(MsgResult::Cancel);
    const InstallResult result = Run();
    EXPECT_FALSE(result.done);
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{std::string("Εκκίνηση εγκατάστασης: ") + kStartText,
                                        std::string("Τέλος: ") + kStopped}));
    // Cancel at the start box comes before any probe is asked, and neither files nor Main are
    // written.
    EXPECT_TRUE(probes_.asked.empty());
    EXPECT_TRUE(NothingInstalled());
    EXPECT_EQ(TestRegistry::Get("Software\\Quellmar\\Morvi7\\Directories", "Main"), "<missing>");
}

TEST_F(RunInstallTest, ADamagedForeignOrMissingScriptIsRefusedWithItsLine) {
    const std::string script = fixture_.Script();
    const std::string path = (fixture_.Source() / "TimMorvi.inf").string();
    struct Case {
        std::string text; // "" removes the script
        bool asks;        // whether the start question comes before the refusal
        std::string why;
    };
    // The text to replace must occur in the script. Otherwise find returns npos and replace throws
    // std::out_of_range.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = script;
        return text.replace(text.find(from), from.size(), to);
    };
    // Each case changes the fixture's script in one place: a closing quote dropped, the signature
    // changed, an unknown command put in place of AddReg, or the script removed.
    const std::string damaged = replaced("\"Group=%65603%\"", "\"Group=%65603%");
    const std::string foreign = replaced("$Chicago$", "$Other$");
    const std::string unknown = replaced("AddReg = Morvi.Reg", "DelFiles = Morvi.Reg");
    const Case cases[] = {
        {damaged, false,
         "«" + path + "», γραμμή " +
             std::to_string(SetupFixture::LineOf(damaged, "%65602%\\Morvi.ini")) +
             ": τα εισαγωγικά δεν κλείνουν"},
        {foreign, false, "«" + path + "», γραμμή 3: δεν είναι σενάριο εγκατάστασης"},
        {unknown, true,
         "«" + path + "», γραμμή " + std::to_string(SetupFixture::LineOf(unknown, "DelFiles")) +
             ": άγνωστη εντολή «DelFiles»"},
        {"", false, "«" + path + "»: το σενάριο εγκατάστασης δεν βρέθηκε"},
    };
    for (const Case& c : cases) {
        ui_.Clear();
        ui_.AnswerMsg(MsgResult::Ok);
        if (c.text.empty())
            fs::remove(path);
        else
            fixture_.WriteScript(c.text);
        const InstallResult result = Run();
        EXPECT_FALSE(result.done);
        EXPECT_EQ(result.failure.substr(0, c.why.size()), c.why);
        // Only the unknown command is found after the start question; the other faults are refused
        // before it, leaving the final box alone.
        ASSERT_EQ(ui_.Record().size(), c.asks ? 2u : 1u) << c.why;
        EXPECT_EQ(ui_.Record().back().text, std::string(kStopped) + "\n" + result.failure);
        EXPECT_EQ(ui_.Record().back().title, "Τέλος");
        EXPECT_TRUE(NothingInstalled());
        EXPECT_EQ(TestRegistry::Get("Software\\Quellmar\\Morvi7\\Directories", "Main"),
                  "<missing>");
    }
}

TEST_F(RunInstallTest, AFailedCopyNamesTheFileAndAppliesNoEntries) {
    WindowsKeys(true);
    SetDword(kSharedDlls, kDaoName, 3);
    // The disk's tag file stays, so the disk counts as present and the copy itself fails.
    fs::remove(fixture_.Source() / "disk2" / "dao350.dll"); // its disk's tag file is there
    ui_.AnswerMsg(MsgResult::Ok);

    const InstallResult result = Run();
    EXPECT_FALSE(result.done);
    const std::string target = std::string(SetupFixture::kTarget) + "\\dao350.dll";
    // The failure starts with the target between guillemets, then a colon and a space. Each
    // guillemet takes two bytes in UTF-8, so the prefix is the target plus 2+2+1+1 = 6 bytes.
    EXPECT_EQ(result.failure.substr(0, target.size() + 6), "«" + target + "»: ");
    EXPECT_EQ(ui_.Record().back().text, std::string(kStopped) + "\n" + result.failure);
    EXPECT_EQ(ui_.Record().size(), 2u); // no prompt for the disk: its tag file stands for it
    // Files copied before the failure stay. Morvi.ini, Main, the count (still 3) and GrpConv are
    // not written, and nothing is started.
    EXPECT_TRUE(fs::exists(Installed("tool.dll")));
    EXPECT_TRUE(fs::exists(Installed("files/QuellDB2.mdb")));
    EXPECT_FALSE(fs::exists(Installed("dao350.dll")));
    EXPECT_FALSE(fs::exists(Installed("Morvi.ini")));
    EXPECT_EQ(TestRegistry::Get("Software\\Quellmar\\Morvi7\\Directories", "Main"), "<missing>");
    EXPECT_EQ(Dword(kSharedDlls, kDaoName), 3u);
    EXPECT_EQ(TestRegistry::Get(kRunOnce, "GrpConv", RegHive::LocalMachine), "<missing>");
    EXPECT_TRUE(starter_.started.empty());
}

TEST_F(RunInstallTest, ADiskWithoutItsTagFileIsLookedForByItsFile) {
    // With no tag file, the disk is recognised by the file it should hold. While dao350.dll is
    // there, no prompt appears and only two boxes are shown.
    fs::remove(fixture_.Source() / "disk2" / "disk2.tag");
    ui_.AnswerMsg(MsgResult::Ok);
    ASSERT_TRUE(Run().done);
    EXPECT_EQ(ui_.Record().size(), 2u);

    fs::remove_all(fixture_.TargetFolder());
    fs::remove(fixture_.Source() / "disk2" / "dao350.dll");
    ui_.Clear();
    ui_.AnswerMsg(MsgResult::Ok);
    // With the file gone as well, the install asks for the disk, and Cancel at that prompt stops
    // it. Files copied before that point stay.
    ui_.AnswerMsg(MsgResult::Cancel);
    const InstallResult result = Run();
    EXPECT_FALSE(result.done);
    ASSERT_EQ(ui_.Record().size(), 3u);
    EXPECT_EQ(ui_.Record()[1].title, "Απαιτούνται αρχεία");
    EXPECT_NE(result.failure.find("«Morvi 7, δίσκος 2» δεν βρέθηκε"), std::string::npos);
    EXPECT_TRUE(fs::exists(Installed("tool.dll")));
}

TEST_F(RunInstallTest, AMainThatNamesNoFolderTheHostReadsStopsBeforeAnything) {
    // An empty Main and one of 500 characters both stop before the start box, so no answer is
    // queued. Only the final box appears, no probe is asked, nothing is installed, and Main stays
    // as it was.
    for (const std::string& main : {std::string(), LongFolder(500)}) {
        ui_.Clear();
        TestRegistry::Set("Software\\Quellmar\\Morvi7\\Directories", "Main", main);
        const InstallResult result = Run();
        EXPECT_FALSE(result.done);
        ASSERT_EQ(ui_.Record().size(), 1u);
        EXPECT_EQ(ui_.Record()[0].title, "Τέλος");
        EXPECT_EQ(ui_.Record()[0].text, std::string(kStopped) + "\n" + result.failure);
        EXPECT_NE(result.failure.find("Main"), std::string::npos);
        EXPECT_TRUE(NothingInstalled());
        EXPECT_TRUE(probes_.asked.empty());
        EXPECT_EQ(TestRegistry::Get("Software\\Quellmar\\Morvi7\\Directories", "Main"), main);
    }
}
