/*
 * Tests the client index database, the file VordClientIDX.dom in an archive folder. Opening it the
 * first time creates the file with one VERSION row and an empty STOIXEIA table, and reports
 * through the UI how many .dcl client files the archive holds. Opening it again opens the existing
 * file and creates nothing. A missing folder or an unreadable file makes the open fail, shows one
 * message and leaves nothing open. Each test gets a temporary folder, a test registry and a TestUi
 * that records message boxes, and TearDown clears the module's shared index after every test.
 */
#include "analysis/foundation/ClientIndexDb.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "analysis/foundation/RegistrySettings.h"
#include "platform/db/Database.h"
#include "tests/analysis/foundation/SettingsTestRegistry.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestUi.h"

using analysis::ClientIndex;
using analysis::ClientIndexIsOpen;
using analysis::ClientIndexPassword;
using analysis::CloseClientIndexDb;
using analysis::CreateClientIndexDb;
using analysis::OpenClientIndexDb;
using analysis::ReportClientFiles;
using analysis::ResetClientIndex;
using analysis::SaveAllClientAnalyses;
using morvi::Database;
using morvi::DbValue;
using morvi::MsgButtons;

namespace fs = std::filesystem;

namespace {

// The index is module state reached through ClientIndex() and the other free functions, so each
// test must start and end with nothing open.
class ClientIndexDatabase : public testing::Test {
protected:
    // Every test except the missing-folder one relies on the archive subfolder existing before the
    // open; that test uses a different folder name instead.
    void SetUp() override { fs::create_directories(dir_ / "archive"); }
    // Without this reset, an index left open by a failing assertion would still be open in the
    // next test.
    void TearDown() override { ResetClientIndex(); }

    // The archive folder as the analysis writes it: Windows-style, ending in a backslash.
    std::string Archive() const { return dir_.Path().string() + "/archive\\"; }
    // The path where the open looks for the index and creates it, as a native path.
    fs::path IndexFile() const { return dir_ / "archive" / "VordClientIDX.dom"; }
    // Writes one byte so that the name exists as an ordinary file that the .dcl pattern can count.
    void Touch(const std::string& name) const { std::ofstream(dir_ / "archive" / name) << "x"; }

    // The texts of the message boxes shown so far, in the order they appeared.
    std::vector<std::string> Messages() const { return ui_.Texts(); }

    // ClientIndexPassword reads its value from this registry, so the registry must exist for the
    // whole test.
    SettingsTestRegistry registry_;
    TempDir dir_;
    TestUi ui_;
};

TEST_F(ClientIndexDatabase, CreatedOnceWithItsSingleVersionRow) {
    SettingsTestRegistry::Set("Software\\Quellmar\\Morvi7\\Preferences", "ClientIndexDbPassword",
                              "4205817");
    EXPECT_EQ(ClientIndexPassword(), "4205817");

    // Archive() ends in a backslash, so the open must accept a Windows-style folder and append the
    // file name itself.
    ASSERT_TRUE(OpenClientIndexDb(Archive()));
    EXPECT_TRUE(ClientIndexIsOpen());
    EXPECT_TRUE(fs::is_regular_file(IndexFile()));
    EXPECT_TRUE(Messages().empty()); // no client files: nothing to report
    ASSERT_TRUE(ClientIndex().clients.has_value());
    EXPECT_EQ(ClientIndex().clients->RecordCount(), 0);
    // With no pending client, SaveAllClientAnalyses returns without writing anything.
    SaveAllClientAnalyses(); // no pending client: nothing happens
    CloseClientIndexDb();
    EXPECT_FALSE(ClientIndexIsOpen());
    CloseClientIndexDb(); // a second close does nothing

    {
        // A separate connection, opened after the close, checks the schema the creation wrote,
        // without going through the module.
        Database db;
        ASSERT_TRUE(db.Open(IndexFile().string()));
        auto version = db.OpenRecordset("SELECT * FROM VERSION");
        ASSERT_TRUE(version);
        ASSERT_EQ(version->RecordCount(), 1);
        EXPECT_EQ(version->Field("VER_ID").AsLong(), 1);
        EXPECT_EQ(version->Field("VER_NO").AsText(), "1.2");
        EXPECT_EQ(version->Field("OWNER").AsText(), "QUELLMAR");

        auto clients = db.OpenRecordset("SELECT * FROM STOIXEIA");
        ASSERT_TRUE(clients);
        // The field order is compared one by one, so adding or reordering a column in the creation
        // breaks this test.
        const std::vector<std::string> columns = {
            "PEL_ID",        "PEL_FNAME",    "PEL_LNAME",      "PEL_CREATION_DATE", "PEL_LAST_EDIT",
            "PEL_FILENAME",  "PEL_ORDER_NO", "PEL_ORDER_MADE", "PEL_IMPORTED",      "PEL_ANALYZED",
            "PEL_ANAL_DATE", "PEL_STATUS",   "PEL_NOTES"};
        ASSERT_EQ(clients->FieldCount(), static_cast<int>(columns.size()));
        for (int i = 0; i < clients->FieldCount(); ++i)
            EXPECT_EQ(clients->FieldName(i), columns[i]);
        // The two rows inserted here let the second open be checked: its recordset must count 2.
        ASSERT_EQ(db.Execute("INSERT INTO STOIXEIA (PEL_FNAME, PEL_LNAME) VALUES (?, ?)",
                             {"Νίκος", "Παπαδόπουλος"}),
                  1);
        ASSERT_EQ(db.Execute("INSERT INTO STOIXEIA (PEL_FNAME, PEL_LNAME) VALUES (?, ?)",
                             {"Ελένη", "Γεωργίου"}),
                  1);
    }

    // The second load finds the file, opens it and creates nothing; the client files that
    // appeared in the meantime are not looked for.
    Touch("one.dcl");
    Touch("two.dcl");
    // The files touched after creation bring no message, because only creation reports the client
    // files.
    ASSERT_TRUE(OpenClientIndexDb(Archive()));
    EXPECT_TRUE(Messages().empty());
    ASSERT_TRUE(ClientIndex().clients.has_value());
    EXPECT_EQ(ClientIndex().clients->RecordCount(), 2);
    // After counting, the recordset is moved back to its first row, at position 0.
    EXPECT_EQ(ClientIndex().clients->AbsolutePosition(), 0); // back on the first row
    CloseClientIndexDb();

    Database db;
    ASSERT_TRUE(db.Open(IndexFile().string()));
    // Still one VERSION row, so the second open did not run the creation again.
    EXPECT_EQ(db.OpenRecordset("SELECT * FROM VERSION")->RecordCount(), 1);
}

// Both .dcl files count whatever their letter case, and notes.txt does not, so the single OK
// message says 2.
TEST_F(ClientIndexDatabase, CreationReportsTheClientFilesOfTheArchive) {
    Touch("Papadopoulos.dcl");
    Touch("GEORGIOU.DCL");
    Touch("notes.txt");
    ASSERT_TRUE(OpenClientIndexDb(Archive()));
    ASSERT_EQ(ui_.Record().size(), 1U);
    EXPECT_EQ(ui_.Record()[0].text, "Βρέθηκαν 2 αρχεία πελατών !");
    EXPECT_EQ(ui_.Record()[0].buttons, MsgButtons::Ok);
    EXPECT_TRUE(ClientIndexIsOpen());
}

TEST_F(ClientIndexDatabase, ReportWithoutClientFiles) {
    // The pattern is the archive followed by *.dcl; with no match, the "none found" text is shown.
    ReportClientFiles(Archive() + "*.dcl");
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Δεν βρέθηκαν αρχεία πελατών !"}));
}

// A failed open leaves no workspace behind and does not create the missing folder.
TEST_F(ClientIndexDatabase, MissingArchiveFolderIsReportedAndNothingStaysOpen) {
    const std::string missing = dir_.Path().string() + "/no-archive\\";
    EXPECT_FALSE(OpenClientIndexDb(missing));
    EXPECT_FALSE(ClientIndexIsOpen());
    EXPECT_FALSE(ClientIndex().workspace);
    ASSERT_EQ(ui_.Record().size(), 1U);
    EXPECT_NE(ui_.Record()[0].text.find("Το ευρετήριο πελατών δεν είναι διαθέσιμο"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(dir_ / "no-archive"));
    // A close after a failed open must be harmless.
    CloseClientIndexDb(); // the window's unload still closes without harm
}

// An existing file that is not a database is reported and left byte for byte as it was; it is not
// replaced.
TEST_F(ClientIndexDatabase, UnreadableIndexIsReportedAndLeftAsItWas) {
    std::ofstream(IndexFile()) << "not a database";
    EXPECT_FALSE(OpenClientIndexDb(Archive()));
    EXPECT_FALSE(ClientIndexIsOpen());
    ASSERT_EQ(ui_.Record().size(), 1U);
    EXPECT_NE(ui_.Record()[0].text.find("Το ευρετήριο πελατών δεν είναι διαθέσιμο"),
              std::string::npos);
    std::ifstream in(IndexFile());
    std::string content;
    std::getline(in, content);
    EXPECT_EQ(content, "not a database");
}

// Creating over an existing file fails and fills the optional error text.
TEST_F(ClientIndexDatabase, ColumnsTakeWhatTheirTypesAllow) {
    ASSERT_TRUE(CreateClientIndexDb(Archive() + "VordClientIDX.dom"));
    std::string error;
    EXPECT_FALSE(CreateClientIndexDb(Archive() + "VordClientIDX.dom", &error)); // exists already
    EXPECT_FALSE(error.empty());

    Database db;
    ASSERT_TRUE(db.Open(IndexFile().string()));
    // The length limits are 20 for PEL_FNAME, 40 for PEL_LNAME and 15 for PEL_ORDER_NO. Some text
    // columns reject empty strings and others accept them. PEL_ANALYZED accepts -1 but not 2.
    const struct {
        const char* column;
        DbValue value;
        bool accepted;
    } cases[] = {
        {"PEL_FNAME", std::string(20, 'a'), true},
        {"PEL_FNAME", std::string(21, 'a'), false}, // Text(20)
        {"PEL_FNAME", "", false},                   // no zero length
        {"PEL_LNAME", std::string(40, 'b'), true},
        {"PEL_LNAME", std::string(41, 'b'), false},
        {"PEL_ORDER_NO", "", true}, // zero length allowed
        {"PEL_ORDER_NO", std::string(15, '1'), true},
        {"PEL_ORDER_NO", std::string(16, '1'), false},
        {"PEL_NOTES", "", true},
        {"PEL_FILENAME", "", false},
        {"PEL_FILENAME", "c:\\clients\\Νίκος.dcl", true},
        {"PEL_ANALYZED", -1, true},
        {"PEL_ANALYZED", 2, false},
    };
    // Each case inserts only its one column, and counts as accepted exactly when Execute reports
    // one affected row.
    for (const auto& c : cases) {
        const std::string sql = std::string("INSERT INTO STOIXEIA (") + c.column + ") VALUES (?)";
        EXPECT_EQ(db.Execute(sql, {c.value}) == 1, c.accepted)
            << c.column << " " << c.value.AsText();
    }
    // Ids count on by themselves; a new client is not analysed unless set.
    auto rows = db.OpenRecordset("SELECT PEL_ID, PEL_ANALYZED FROM STOIXEIA ORDER BY PEL_ID");
    // The first accepted insert was the 20-letter first name; it got PEL_ID 1 and the default
    // PEL_ANALYZED 0.
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->Field("PEL_ID").AsLong(), 1);
    EXPECT_EQ(rows->Field("PEL_ANALYZED").AsLong(), 0);
}

} // namespace
