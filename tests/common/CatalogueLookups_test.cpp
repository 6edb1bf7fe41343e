/*
 * Tests the catalogue lookups against a catalogue database that each test creates afresh from the
 * SQL file catalogue-tim-info.sql in a host test folder. The tests cover the host main folder read
 * from the registry and the data folders derived from it. They cover catalogue search by uid and
 * name patterns, loading one catalogue record by uid pattern and number, and the single default
 * catalogue for older data marked by Prev72Def. They also cover reading a wardrobe design stream's
 * head from a transfer buffer. Message boxes are collected from the folder's scripted UI, and a
 * failed lookup must leave the record exactly as Untouched() builds it.
 */
#include "common/CatalogueLookups.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/DataFolders.h"
#include "common/TransValueStream.h"
#include "platform/bridge/TransferBuffer.h"
#include "platform/db/Database.h"
#include "platform/text/Utf8.h"
#include "tests/support/HostTestFolder.h"
#include "tests/support/SourceTree.h"

using morvi::CatalogueDbPath;
using morvi::CatalogueIdLookup;
using morvi::CatalogueInfo;
using morvi::Database;
using morvi::DataFolders;
using morvi::FindCatalogueId;
using morvi::FitWidth;
using morvi::GetHostMainFolder;
using morvi::IO_LONG;
using morvi::IO_STRING;
using morvi::kDefaultHostMainFolder;
using morvi::kDirectoriesKey;
using morvi::kManyCataloguesMessage;
using morvi::kManyPrev72CataloguesMessage;
using morvi::kNoCataloguesMessage;
using morvi::kNoPrev72CatalogueMessage;
using morvi::kTransDamagedMessage;
using morvi::LoadCatalogueInfo;
using morvi::LoadPrev72DefaultCatalogue;
using morvi::MsgButtons;
using morvi::ReadTransLong;
using morvi::ReadWardrobeBufferHeader;
using morvi::RegCloseKey;
using morvi::RegCreateKey;
using morvi::RegDeleteKey;
using morvi::RegDeleteValue;
using morvi::RegHive;
using morvi::RegKey;
using morvi::RegOpenKeyCount;
using morvi::RegSetString;
using morvi::ResetTransBuffers;
using morvi::ScriptedBox;
using morvi::SetDataFolders;
using morvi::StartTransStream;
using morvi::TransBufferLength;
using morvi::TransValueStream;
using morvi::WriteTransItem;

namespace {

// The three catalogue ids used in the tests: kUid2 belongs to row TIM_ID 2 and kUid7 to row TIM_ID
// 7. kUid1 and kUid2 share the prefix 6F1C2A40, so that prefix pattern matches two rows.
const std::string kUid1 = "6F1C2A40-0001-4B7E-9C11-0000000000A1";
const std::string kUid2 = "6F1C2A40-0002-4B7E-9C11-0000000000B2";
const std::string kUid7 = "9D00E315-0007-47AA-8D20-0000000000C7";

// A catalogue record that no lookup would give, to see that it stays as it was.
CatalogueInfo Untouched() {
    CatalogueInfo record;
    record.SetName("untouched");
    record.SetUid("untouched-uid");
    // The record holds values that no fixture row carries (id 99, currency -5), so comparing it
    // with a fresh Untouched() shows whether a lookup wrote anything.
    record.TIM_ID = 99;
    record.TIM_CURRENCY = -5;
    return record;
}

class CatalogueLookupsTest : public ::testing::Test {
protected:
    // Transfer buffers are reset before the database is built, so handles and stream positions
    // from an earlier test are gone.
    void SetUp() override {
        ResetTransBuffers();
        Database db;
        ASSERT_TRUE(db.Create(folder_.CatalogueFile().string()));
        ASSERT_TRUE(db.RunScript(TestRegistry::ReadFile(FixtureFile("catalogue-tim-info.sql"))))
            << db.LastError();
    }
    void TearDown() override { ResetTransBuffers(); }
    static void SetMain(const std::string& folder) { HostTestFolder::SetMain(folder); }
    // The helper opens the catalogue file again for one statement. A failed ASSERT returns only
    // from this helper, not from the test.
    void Execute(const std::string& sql) {
        Database db;
        ASSERT_TRUE(db.Open(folder_.CatalogueFile().string()));
        ASSERT_GE(db.Execute(sql), 0) << db.LastError();
    }
    // Every recorded box must have had only an Ok button. The texts are returned for comparison
    // with the expected messages.
    std::vector<std::string> Messages() {
        for (const ScriptedBox& box : folder_.Ui().Record()) {
            EXPECT_EQ(box.buttons, MsgButtons::Ok);
        }
        return folder_.Ui().Texts();
    }
    // The catalogue's texts of a version-5 head, of these lengths in characters (their widths
    // unless a test says otherwise).
    static void WriteHeadTexts(std::size_t name = CatalogueInfo::kNameWidth,
                               std::size_t ver = CatalogueInfo::kVerWidth,
                               std::size_t uid = CatalogueInfo::kUidWidth) {
        // FitWidth brings each text to the given length. The cases further down vary the widths
        // 30, 20 and 36 that the defaults give.
        WriteTransItem(FitWidth("ZOR 7.3 Ντουλάπες", name), IO_STRING);
        WriteTransItem(FitWidth("2024.1", ver), IO_STRING);
        WriteTransItem(FitWidth(kUid1, uid), IO_STRING);
    }
    // A buffer holding a design stream's head, written as the wardrobe writes it.
    static std::int32_t DesignHead(const std::string& tag, bool withCatalogue,
                                   bool withCurrency = true) {
        std::int32_t handle = InitTransBuffer(1000);
        StartTransStream(handle);
        // The tag comes first. The three texts follow only when withCatalogue is set, and the
        // currency only when withCurrency is also set.
        WriteTransItem(tag, IO_STRING);
        if (withCatalogue) {
            WriteHeadTexts();
            if (withCurrency) {
                WriteTransItem(978, IO_LONG);
            }
        }
        WriteTransItem(12345, IO_LONG); // the wardrobe's own data follows
        return handle;
    }

    HostTestFolder folder_;
};

// Each expected box text is its message constant followed by "\r".
const std::string kNone = std::string(kNoCataloguesMessage) + "\r";
const std::string kMany = std::string(kManyCataloguesMessage) + "\r";
const std::string kNoPrev72 = std::string(kNoPrev72CatalogueMessage) + "\r";
const std::string kManyPrev72 = std::string(kManyPrev72CataloguesMessage) + "\r";

// The registry value "Main" under kDirectoriesKey gets a trailing backslash when it lacks one and
// keeps the one it has. An empty value becomes "\\", and a missing value gives
// kDefaultHostMainFolder.
TEST_F(CatalogueLookupsTest, HostMainFolderComesFromTheRegistry) {
    struct Case {
        const char* value; // nullptr: no value
        std::string folder;
    };
    const Case cases[] = {
        {"d:\\Morvi7", "d:\\Morvi7\\"},
        {"d:\\Morvi7\\", "d:\\Morvi7\\"},
        {"", "\\"},
        {nullptr, kDefaultHostMainFolder},
    };
    for (const Case& c : cases) {
        RegKey key = 0;
        RegCreateKey(RegHive::ClassesRoot, kDirectoriesKey, key);
        if (c.value != nullptr) {
            RegSetString(key, "Main", c.value);
        } else {
            RegDeleteValue(key, "Main");
        }
        RegCloseKey(key);
        EXPECT_EQ(GetHostMainFolder(), c.folder) << (c.value ? c.value : "no value");
    }
    // A 500-character value falls back to the default, as does a deleted key.
    SetMain(std::string(500, 'x')); // does not fit
    EXPECT_EQ(GetHostMainFolder(), kDefaultHostMainFolder);
    RegDeleteKey(RegHive::ClassesRoot, kDirectoriesKey);
    EXPECT_EQ(GetHostMainFolder(), kDefaultHostMainFolder);
    // Every registry key opened by GetHostMainFolder has been closed again.
    EXPECT_EQ(RegOpenKeyCount(), 0);

    SetMain("e:\\Quellmar");
    // SetDataFolders derives its folders from the main folder "e:\Quellmar\". For example, the
    // archive folder becomes "e:\Quellmar\archive\" and the database becomes "Files\QuellDB2.mdb"
    // below it.
    SetDataFolders();
    EXPECT_EQ(DataFolders().HostMainFolder, "e:\\Quellmar\\");
    EXPECT_EQ(DataFolders().Archive, "e:\\Quellmar\\archive\\");
    EXPECT_EQ(DataFolders().Files, "e:\\Quellmar\\files\\");
    EXPECT_EQ(DataFolders().Pictures, "e:\\Quellmar\\pic3d\\");
    EXPECT_EQ(DataFolders().SketchLibrary, "e:\\Quellmar\\Files\\rull.lib");
    EXPECT_EQ(CatalogueDbPath(), "e:\\Quellmar\\Files\\QuellDB2.mdb");
}

TEST_F(CatalogueLookupsTest, FindCatalogueIdByItsPatterns) {
    struct Case {
        std::string uidPattern;
        std::string namePattern;
        std::int16_t id;
        bool found;
        std::vector<std::string> messages;
    };
    // "*" matches anything, and letter case is ignored for Greek too, while "%" and a quote are
    // plain characters. Several matches return the first row's id with found set and one kMany
    // box. No match returns id 1, found false and one kNone box.
    const std::vector<Case> cases = {
        {"*", "ZOR 7.3*", 1, true, {}},
        {"*", "zor 7.3*", 1, true, {}},        // letter case ignored
        {kUid7 + "*", "*", 7, true, {}},       // the catalogue choice's form
        {"*", "κουζίνες*", 7, true, {}},       // Greek letter case ignored
        {"*", "ZOR*", 1, true, {kMany}},       // two: the first row
        {"*", "*", 1, true, {kMany}},          // three
        {"00000000*", "*", 1, false, {kNone}}, // an id not installed
        {"*", "O'Brien*", 1, false, {kNone}},  // a quote is only a character
        {"*", "ZOR 7.3%", 1, false, {kNone}},  // "%" is no pattern character here
    };
    for (const Case& c : cases) {
        folder_.Ui().Clear();
        CatalogueIdLookup found = FindCatalogueId(c.uidPattern, c.namePattern);
        EXPECT_EQ(found.TIM_ID, c.id) << c.uidPattern << " / " << c.namePattern;
        EXPECT_EQ(found.Found, c.found) << c.uidPattern << " / " << c.namePattern;
        EXPECT_EQ(Messages(), c.messages) << c.uidPattern << " / " << c.namePattern;
    }
}

// The record is filled only when exactly one row matches. Its text fields keep their padding to
// width, such as the name padded to 30 characters.
TEST_F(CatalogueLookupsTest, LoadCatalogueInfoFillsTheRecordFromOneRowOnly) {
    CatalogueInfo record = Untouched();
    EXPECT_EQ(LoadCatalogueInfo(record, kUid2 + "*", "*"), "OK");
    EXPECT_EQ(record.TIM_NAME, "ZOR 7.2 Έπιπλα                "); // 30 characters
    EXPECT_EQ(record.TIM_VER, "7.2.15              ");
    EXPECT_EQ(record.TIM_UID, kUid2);
    EXPECT_EQ(record.TIM_CURRENCY, 978);
    EXPECT_EQ(record.TIM_ID, 2);

    // Both inputs are trimmed first, so the uid pattern "  *  " matches every uid and the number "
    // 7" selects TIM_ID 7.
    EXPECT_EQ(LoadCatalogueInfo(record, "  *  ", " 7"), "OK"); // by number; texts trimmed
    EXPECT_EQ(record.TIM_UID, kUid7);
    EXPECT_EQ(record.TIM_ID, 7);
    EXPECT_TRUE(Messages().empty());

    struct Case {
        std::string uidPattern;
        std::string number;
    };
    // Unlike FindCatalogueId, several matching rows count as not found here. Each case answers
    // "NOT_FOUND", leaves the record unchanged, and shows one kNone box.
    const Case notFound[] = {
        {"*", "*"},         // three catalogues
        {"6F1C2A40*", "*"}, // two catalogues
        {kUid1 + "*", "2"}, // the id and the number disagree
        {"*", "12"},        // no such number
        {"*", "1 OR 1=1"},  // a number text is only a value
    };
    for (const Case& c : notFound) {
        folder_.Ui().Clear();
        CatalogueInfo kept = Untouched();
        EXPECT_EQ(LoadCatalogueInfo(kept, c.uidPattern, c.number), "NOT_FOUND") << c.uidPattern;
        EXPECT_EQ(kept, Untouched()) << c.uidPattern;
        EXPECT_EQ(Messages(), (std::vector<std::string>{kNone})) << c.uidPattern;
    }
}

// Exactly one row with Prev72Def = 1 answers "OK" and fills the record from that row. None answers
// "CANCEL" with kNoPrev72, and two answer "CANCEL" with kManyPrev72.
TEST_F(CatalogueLookupsTest, TheDefaultCatalogueOfOlderDataIsTheOnePrev72Row) {
    struct Case {
        const char* rows; // which rows carry Prev72Def = 1
        std::string answer;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"TIM_ID = 2", "OK", {}},
        {"0", "CANCEL", {kNoPrev72}},
        {"TIM_ID IN (2, 7)", "CANCEL", {kManyPrev72}},
    };
    for (const Case& c : cases) {
        folder_.Ui().Clear();
        // The CASE sets Prev72Def to 1 on the rows the condition names and to 0 on all others, so
        // the condition "0" marks no row.
        Execute(std::string("UPDATE TIM_INFO SET Prev72Def = CASE WHEN ") + c.rows +
                " THEN 1 ELSE 0 END");
        CatalogueInfo record = Untouched();
        EXPECT_EQ(LoadPrev72DefaultCatalogue(record), c.answer) << c.rows;
        EXPECT_EQ(Messages(), c.messages) << c.rows;
        if (c.answer == "OK") {
            EXPECT_EQ(record.TIM_UID, kUid2);
            EXPECT_EQ(record.TIM_ID, 2);
        } else {
            EXPECT_EQ(record, Untouched()) << c.rows;
        }
    }
}

TEST_F(CatalogueLookupsTest, AWardrobeStreamHeadNamesItsCatalogue) {
    // The tags ending in 0 to 4 name no catalogue. The reader takes the older-data default
    // catalogue, row 2 here, and returns its uid.
    for (int version = 0; version <= 4; ++version) {
        folder_.Ui().Clear();
        CatalogueInfo record = Untouched();
        std::int32_t handle = DesignHead("BRMV1.00.00" + std::to_string(version), false);
        std::string unreadable = "left from before";
        EXPECT_EQ(ReadWardrobeBufferHeader(handle, record, unreadable), kUid2) << version;
        EXPECT_EQ(unreadable, "");
        EXPECT_EQ(record.TIM_ID, 2);
        // The global stream is left on the given handle, so the caller's next reads continue in
        // this buffer.
        EXPECT_EQ(TransValueStream().TransBufferHandle, handle);
        EXPECT_EQ(TransValueStream().TransBufferPos, 14); // behind the tag
        EXPECT_TRUE(Messages().empty());
    }

    CatalogueInfo record = Untouched();
    // A version-5 head fills name, version and currency from the stream and returns the uid
    // written there. TIM_ID keeps its old value.
    std::int32_t handle = DesignHead("BRMV1.00.005", true);
    std::string unreadable;
    EXPECT_EQ(ReadWardrobeBufferHeader(handle, record, unreadable), kUid1);
    EXPECT_EQ(unreadable, "");
    EXPECT_EQ(record.TIM_NAME, "ZOR 7.3 Ντουλάπες             ");
    EXPECT_EQ(record.TIM_VER, "2024.1              ");
    EXPECT_EQ(record.TIM_CURRENCY, 978);
    EXPECT_EQ(record.TIM_ID, 99); // not touched
    // The next read yields the wardrobe's own 12345, after which the position equals the buffer
    // length, so nothing is left unread.
    EXPECT_EQ(ReadTransLong(), 12345);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(TransBufferLength(handle), TransValueStream().TransBufferPos);
}

// A head that cannot be read is described for the caller, who names the wardrobe; the lookup
// of an older stream's default catalogue shows its own message.
TEST_F(CatalogueLookupsTest, AWardrobeStreamHeadThatNamesNoCatalogueMatchesNone) {
    struct Case {
        const char* what;
        std::string tag;
        bool withCatalogue;
        bool withCurrency;
        const char* prev72Rows;
        std::string unreadable;
        std::vector<std::string> messages;
    };
    // Version 6 and a foreign tag are reported as "Error: Wrong version" followed by the tag. A
    // version-5 head without its currency counts as damaged. Older tags whose default lookup fails
    // give no unreadable text, only that lookup's own box. Every case returns an empty uid.
    const std::vector<Case> cases = {
        {"a later version",
         "BRMV1.00.006",
         true,
         true,
         "TIM_ID = 2",
         "Error: Wrong version BRMV1.00.006",
         {}},
        {"a foreign tag",
         "VORD_ZORV2.00.000",
         false,
         false,
         "TIM_ID = 2",
         "Error: Wrong version VORD_ZORV2.00.000",
         {}},
        {"a head cut short", "BRMV1.00.005", true, false, "TIM_ID = 2", kTransDamagedMessage, {}},
        {"two default catalogues",
         "BRMV1.00.003",
         false,
         false,
         "TIM_ID IN (2, 7)",
         "",
         {kManyPrev72}},
        {"no default catalogue", "BRMV1.00.001", false, false, "0", "", {kNoPrev72}},
    };
    for (const Case& c : cases) {
        folder_.Ui().Clear();
        Execute(std::string("UPDATE TIM_INFO SET Prev72Def = CASE WHEN ") + c.prev72Rows +
                " THEN 1 ELSE 0 END");
        std::int32_t handle = InitTransBuffer(100);
        StartTransStream(handle);
        WriteTransItem(c.tag, IO_STRING);
        if (c.withCatalogue) {
            WriteHeadTexts();
        }
        if (c.withCurrency) {
            WriteTransItem(978, IO_LONG);
        }
        CatalogueInfo record = Untouched();
        std::string unreadable;
        EXPECT_EQ(ReadWardrobeBufferHeader(handle, record, unreadable), "") << c.what;
        EXPECT_EQ(record, Untouched()) << c.what;
        EXPECT_EQ(unreadable, c.unreadable) << c.what;
        EXPECT_EQ(Messages(), c.messages) << c.what;
    }

    // No buffer was ever made for handle 4711. The reader reports the damaged message and shows no
    // box.
    folder_.Ui().Clear(); // a buffer that is not there at all
    CatalogueInfo record = Untouched();
    std::string unreadable;
    EXPECT_EQ(ReadWardrobeBufferHeader(4711, record, unreadable), "");
    EXPECT_EQ(unreadable, kTransDamagedMessage);
    EXPECT_TRUE(Messages().empty());
}

// A head whose texts are not of their widths was damaged, its catalogue is no catalogue.
TEST_F(CatalogueLookupsTest, AWardrobeStreamHeadWhoseTextsAreNotOfTheirWidthsIsDamaged) {
    struct Case {
        std::size_t name;
        std::size_t ver;
        std::size_t uid;
    };
    // Each case puts one text off its width: the name at 7 or 31 instead of 30, the version at 0
    // instead of 20, or the uid at 35 or 292 instead of 36.
    const Case cases[] = {{7, 20, 36}, {31, 20, 36}, {30, 0, 36}, {30, 20, 35}, {30, 20, 292}};
    for (const Case& c : cases) {
        const std::string what =
            std::to_string(c.name) + "/" + std::to_string(c.ver) + "/" + std::to_string(c.uid);
        folder_.Ui().Clear();
        std::int32_t handle = InitTransBuffer(1000);
        StartTransStream(handle);
        WriteTransItem("BRMV1.00.005", IO_STRING);
        WriteHeadTexts(c.name, c.ver, c.uid);
        WriteTransItem(978, IO_LONG);
        WriteTransItem(12345, IO_LONG);
        CatalogueInfo record = Untouched();
        std::string unreadable;
        EXPECT_EQ(ReadWardrobeBufferHeader(handle, record, unreadable), "") << what;
        EXPECT_EQ(record, Untouched()) << what;
        EXPECT_EQ(unreadable, kTransDamagedMessage) << what;
        EXPECT_TRUE(Messages().empty()) << what;
    }
}

TEST_F(CatalogueLookupsTest, ACatalogueDatabaseThatCannotBeReadGivesTheNotFoundResults) {
    const std::filesystem::path file = folder_.CatalogueFile();
    struct Case {
        const char* what;
        const char* content; // nullptr: no file
    };
    const Case cases[] = {{"missing", nullptr}, {"not a database", "this is no database"}};
    // With the file missing or holding plain text, each of the four lookups shows one box naming
    // Files/QuellDB2.mdb as unreadable. Each also gives its not-found result: id 1 with Found
    // false, "NOT_FOUND", "CANCEL", and an empty uid.
    for (const Case& c : cases) {
        std::filesystem::remove(file);
        if (c.content != nullptr) {
            std::ofstream(file) << c.content;
        }
        folder_.Ui().Clear();
        CatalogueInfo record = Untouched();
        CatalogueIdLookup found = FindCatalogueId("*", "*");
        EXPECT_EQ(found.TIM_ID, 1) << c.what;
        EXPECT_FALSE(found.Found) << c.what;
        EXPECT_EQ(LoadCatalogueInfo(record, "*", "*"), "NOT_FOUND") << c.what;
        EXPECT_EQ(LoadPrev72DefaultCatalogue(record), "CANCEL") << c.what;
        std::string unreadable;
        // An old-version head sends the reader to the database for the default catalogue, so this
        // call also meets the unreadable file. It reports this through its box, not through
        // unreadable.
        EXPECT_EQ(ReadWardrobeBufferHeader(DesignHead("BRMV1.00.000", false), record, unreadable),
                  "")
            << c.what;
        EXPECT_EQ(unreadable, "") << c.what;
        EXPECT_EQ(record, Untouched()) << c.what;
        ASSERT_EQ(Messages().size(), 4u) << c.what;
        for (const std::string& text : Messages()) {
            EXPECT_NE(text.find("Files/QuellDB2.mdb δεν διαβάζεται"), std::string::npos)
                << c.what << ": " << text;
        }
    }
}

} // namespace
