/*
 * Tests the stock-keeping export, which writes each usable print-table material row as one
 * fixed-width line of dexp.txt. For each code it looks up price and fyra in ZOR_LOGIST, and
 * storage and unit (MatInfo1) in ZOR_LOGIST1, in the open catalogue database. The fixture builds
 * that database from its schema plus kStockTables before each test. A row without a code, or with
 * an all-zero code, is shown a message and skipped, while rows with missing price, storage or unit
 * are still written after their messages. The tests also cover the storage chooser, the
 * existing-file question, the station file and failed lookups or writes.
 */
#include "analysis/outputs/StockKeepingExport.h"

#include "analysis/outputs/StockKeepingLine.h"
#include "tests/analysis/outputs/OutputsFixture.h"
#include "tests/support/FileSizeLimit.h"

using analysis::CatalogueDbGlobals;
using analysis::kStockLineLength;
using analysis::ReadListItems;
using analysis::SetEditionNameForTests;
using analysis::StationId;
using analysis::StockKeepingExport;
using analysis::StockKeepingLine;
using analysis::StockLineInputs;
using analysis::StockMessageM1;
using analysis::StockMessageM2;
using analysis::StockMessageM3;
using analysis::StockMessageM4;
using analysis::StockMessageM5;
using morvi::Database;
using morvi::MsgIcon;
using morvi::MsgResult;
using morvi::MsgResultName;
using morvi::ShownDialog;

namespace {

// The firm's stock tables in the open catalogue database.
constexpr const char* kStockTables = R"(
INSERT INTO ZOR_LOGIST (CODE, price, fyra) VALUES
    ('10.01.01.000118', 0.85, 0.5),
    ('10.01.01.000118', 99, 9),
    ('20.00.00.000001', 2, NULL),
    ('30.00.00.000002', NULL, 2),
    ('11.11.11.11', 1, 1);
INSERT INTO ZOR_LOGIST1 (CODE, STORAGE, MatInfo1) VALUES
    ('10.01.01.000118', 'Α1', '2'),
    ('10.01.01.000118', 'Β2', '2'),
    ('20.00.00.000001', 'Γ3', ' 2 '),
    ('30.00.00.000002', 'Δ4', '1'),
    ('40.00.00.000003', 'Ε5', '2'),
    ('11.11.11.11', 'Ζ6', '1');
)";

class StockKeepingExportTest : public OutputsTest {
protected:
    // The database is created in the global CatalogueDb, which is where StockKeepingExport looks
    // for its tables.
    StockKeepingExportTest() {
        Database& db = CatalogueDbGlobals().CatalogueDb;
        const std::string file = (Main() / "files" / "QuellDB2.mdb").string();
        EXPECT_TRUE(db.Create(file) && db.RunScriptFile(SchemaFile("catalogue.sql")) &&
                    db.RunScript(kStockTables))
            << db.LastError();
    }
    std::filesystem::path File() const { return Current() / "dexp.txt"; }
    // Splits the file at CRLF, so each line is expected to end with one.
    std::vector<std::string> Lines() const {
        const std::string bytes = ReadBytes(File());
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t end = bytes.find("\r\n", at);
            lines.push_back(bytes.substr(at, end - at));
            at = end + 2;
        }
        return lines;
    }
    // A material row of the print table with its code, description and sizes.
    void AddMaterial(int index, const char* code, const char* descr = "ΥΛΙΚΟ", const char* d1 = "6",
                     const char* d2 = "4.5") {
        // Every material gets the same parent 2 with its index as the second key, so the rows are
        // written in index order. posot and price keep the blanks they are stored with.
        AddRow({2, index}, {{"code", code},
                            {"descr", descr},
                            {"d1", d1},
                            {"d2", d2},
                            {"posot", "     2"},
                            {"price", "        20 "}});
    }
    // The quantity field is 8 characters from offset 83, and the unit price field is 8 characters
    // from offset 92.
    static std::string Quantity(const std::string& line) { return line.substr(83, 8); }
    static std::string UnitPrice(const std::string& line) { return line.substr(92, 8); }
};

// 10.01.01.000118 has two ZOR_LOGIST1 rows, so the storage chooser is shown for it. The blanks
// around the code are dropped before the lookup.
TEST_F(StockKeepingExportTest, WritesOneLinePerUsableRowWithItsMessages) {
    AddMaterial(1, "  10.01.01.000118  ");
    AddMaterial(2, " - ", "ΧΩΡΙΣ ΚΩΔΙΚΟ");
    AddMaterial(3, "00.00.00.000000");
    AddMaterial(4, "40.00.00.000003", "ΧΩΡΙΣ ΤΙΜΗ");
    AddMaterial(5, "50.00.00.000004", "ΑΓΝΩΣΤΟ");
    AddMaterial(6, "11.11.11.11"); // 11 characters: passes outside append mode
    Ui().AnswerDialog({"StockValueChooser", "2", {}});
    StockKeepingExport();

    EXPECT_EQ(Ui().Texts(), (std::vector<std::string>{
                                "StockValueChooser",
                                StockMessageM1("ΧΩΡΙΣ ΚΩΔΙΚΟ"),
                                StockMessageM2(),
                                StockMessageM3("40.00.00.000003", "ΧΩΡΙΣ ΤΙΜΗ"),
                                StockMessageM3("50.00.00.000004", "ΑΓΝΩΣΤΟ"),
                                StockMessageM4("50.00.00.000004", "ΑΓΝΩΣΤΟ"),
                                StockMessageM5("50.00.00.000004", "ΑΓΝΩΣΤΟ"),
                            }));
    EXPECT_EQ(StockMessageM1("Χ"), "Για το υλικό Χ δεν έχει καταχωρηθεί κωδικός.\r\rΗ εγγραφή "
                                   "δεν είναι δυνατή στο αρχείο εξόδου !!!");
    EXPECT_EQ(StockMessageM5("1", "Χ"), "Για το υλικό 1 - Χ δεν βρέθηκε μονάδα μέτρησης !");

    const ShownDialog& chooser = Dialogs().Record().at(0);
    EXPECT_EQ(chooser.values.at("Caption"), "Επιλογή αποθηκευτικού χώρου");
    EXPECT_EQ(chooser.values.at("Label1"), "Το υλικό 10.01.01.000118 - ΥΛΙΚΟ έχει 2 "
                                           "αποθηκευτικούς χώρους. Επιλέξτε αυτόν που ταιριάζει.");
    EXPECT_EQ(chooser.values.at("List1"), "Α1\nΒ2");

    const std::vector<std::string> lines = Lines();
    // Only the rows with no code (M1) and the all-zero code (M2) are skipped; rows 1, 4, 5 and 6
    // are written.
    ASSERT_EQ(lines.size(), 4U);
    for (const std::string& line : lines)
        EXPECT_EQ(line.size(), kStockLineLength);
    StockLineInputs first;
    first.date = {2026, 3, 5};
    first.orderName = "ABC";
    first.customerName = "ΠΑΠΑΔΟΠΟΥΛΟΣ";
    first.code = "10.01.01.000118";
    first.d1 = "6";
    first.d2 = "4.5";
    first.posot = "     2";
    first.price = "        20 ";
    // The code has two ZOR_LOGIST rows, and the values of the first one are taken.
    first.unitPrice = 0.85; // the first ZOR_LOGIST row
    first.factor = 0.5;
    first.storage = "Β2"; // the entry of item data 2
    first.unitCode = "2";
    EXPECT_EQ(lines[0], StockKeepingLine(first));
    EXPECT_EQ(UnitPrice(lines[1]), "0       "); // 40..03: no unit price
    // The 3 characters from offset 79 hold the unit code, which stays blank when there is no unit.
    EXPECT_EQ(lines[2].substr(79, 3), "   ");   // 50..04: no unit, new-file mode
    // The code field is 15 characters from offset 37, padded with blanks.
    EXPECT_EQ(lines[3].substr(37, 15), "11.11.11.11    ");
}

// Quantity traced for unit 2 is d1 × d2 × posot × factor. Row 1 gives 6 × 4.5 × 2 × 0.5 = 27. Row
// 2 has no price row, so its factor is 0 and the quantity is 0. Row 3 has an empty fyra, taken as
// -1, which gives -54.
TEST_F(StockKeepingExportTest, EveryRowStartsWithoutTheFactorOfTheRowBefore) {
    AddMaterial(1, "10.01.01.000118");
    AddMaterial(2, "40.00.00.000003"); // unit "2" but no ZOR_LOGIST row: factor 0, not 0.5
    AddMaterial(3, "20.00.00.000001"); // empty fyra: -1, no message of its own
    AddMaterial(4, "30.00.00.000002"); // a row without a price: M3 and unit price 0
    // Closing the chooser without a choice leaves row 1 with no storage, which is why M4 appears
    // for that row.
    Ui().AnswerDialog({"StockValueChooser", "CANCEL", {}}); // closed without a choice
    StockKeepingExport();
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(Quantity(lines[0]), "27      ");
    EXPECT_EQ(lines[0].substr(101, 3), "   "); // no storage taken
    EXPECT_EQ(Quantity(lines[1]), "0       ");
    EXPECT_EQ(Quantity(lines[2]), "-54     ");
    EXPECT_EQ(UnitPrice(lines[2]), "2       ");
    EXPECT_EQ(UnitPrice(lines[3]), "0       ");
    EXPECT_EQ(Quantity(lines[3]), "2       "); // unit "1": the pieces
    EXPECT_EQ(Ui().Texts(), (std::vector<std::string>{"StockValueChooser",
                                                      StockMessageM4("10.01.01.000118", "ΥΛΙΚΟ"),
                                                      StockMessageM3("40.00.00.000003", "ΥΛΙΚΟ"),
                                                      StockMessageM3("30.00.00.000002", "ΥΛΙΚΟ")}));
}

TEST_F(StockKeepingExportTest, AnExistingFileIsAppendedToReplacedOrLeft) {
    // In append mode the 11-character code gets M1 and is not written, so only the 30..02 line is
    // new.
    AddMaterial(1, "11.11.11.11");     // too short to append
    AddMaterial(2, "30.00.00.000002"); // M3 only
    const struct {
        MsgResult answer;
        std::size_t oldLines, newLines;
    } cases[] = {{MsgResult::Yes, 1, 1}, {MsgResult::No, 0, 2}, {MsgResult::Cancel, 1, 0}};
    for (const auto& c : cases) {
        WriteBytes(File(), "old line\r\n");
        Ui().Clear();
        Ui().AnswerMsg(c.answer);
        StockKeepingExport();
        // Unlike the order export, this message names the file without its folder.
        EXPECT_EQ(Ui().Record()[0].text, "Το αρχείο 'dexp.txt' υπάρχει\rΝα προσθεθούν τα δεδομένα "
                                         "στο τέλος του αρχείου;");
        EXPECT_EQ(Ui().Record()[0].icon, MsgIcon::Critical);
        const std::vector<std::string> lines = Lines();
        ASSERT_EQ(lines.size(), c.oldLines + c.newLines) << MsgResultName(c.answer);
        EXPECT_EQ(lines[0] == "old line", c.oldLines == 1);
        if (c.answer == MsgResult::Yes) {
            EXPECT_EQ(Ui().Texts()[1], StockMessageM1("ΥΛΙΚΟ"));
            EXPECT_EQ(Quantity(lines[1]), "2       "); // append: field 8 holds the pieces
        }
    }
}

TEST_F(StockKeepingExportTest, AnEmptyPrintTableWritesAndShowsNothing) {
    // With no rows, no box is shown and dexp.txt is never created.
    StockKeepingExport();
    EXPECT_TRUE(Ui().Record().empty());
    EXPECT_FALSE(std::filesystem::exists(File()));
}

// The station id goes into the 3 characters from offset 140.
TEST_F(StockKeepingExportTest, TheStationFileIsReadInEditionZorFactUntilItsFirstItemIsSet) {
    AddMaterial(1, "11.11.11.11");
    WriteBytes(Current() / "StationID.ini", ",B,5\r\n");
    SetEditionNameForTests("ZOR");
    StockKeepingExport(); // not read outside ZOR_FACT
    EXPECT_EQ(Lines()[0].substr(140, 3), "   ");

    SetEditionNameForTests("ZOR_FACT");
    const auto run = [&] {
        std::filesystem::remove(File());
        StockKeepingExport();
        return Lines()[0].substr(140, 3);
    };
    // The file's first item is empty, so the id is used but not kept, and the file is read again
    // on the next run.
    EXPECT_EQ(run(), " 5 "); // item 1 empty: read again next time
    // The file name now differs only in case, and the quoted middle item holds a comma. The first
    // item A is set this time, so the values are kept.
    WriteBytes(Current() / "stationid.ini", "A, \"B, b\" ,7\r\n");
    std::filesystem::remove(Current() / "StationID.ini");
    EXPECT_EQ(run(), " 7 ");
    std::filesystem::remove(Current() / "stationid.ini");
    // With no station file at all, the values kept from the earlier read are still used.
    EXPECT_EQ(run(), " 7 "); // kept for the library's life
    EXPECT_EQ(StationId().Item1, "A");
}

// Blanks around an unquoted item are dropped, blanks inside quotes are kept, CR and LF separate
// items like commas, and missing items are filled with empty texts up to the count.
TEST(ReadListItems, SplitsAtCommasAndLineEndsKeepingQuotedTexts) {
    EXPECT_EQ(ReadListItems("A,B,7", 3), (std::vector<std::string>{"A", "B", "7"}));
    EXPECT_EQ(ReadListItems("  A\r\n\"x, y \" ,7\n", 3),
              (std::vector<std::string>{"A", "x, y ", "7"}));
    EXPECT_EQ(ReadListItems(",B", 3), (std::vector<std::string>{"", "B", ""}));
    EXPECT_EQ(ReadListItems("", 3), (std::vector<std::string>{"", "", ""}));
}

TEST_F(StockKeepingExportTest, AFailedLookupOrWriteIsOneMessageAndLeavesTheFile) {
    AddMaterial(1, "11.11.11.11");
    AddMaterial(2, "30.00.00.000002");
    // With the catalogue closed, the lookup fails. The export shows one critical box and creates
    // no file.
    CatalogueDbGlobals().CatalogueDb.Close();
    StockKeepingExport();
    ASSERT_EQ(Ui().Record().size(), 1U);
    EXPECT_EQ(Ui().Record()[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(std::filesystem::exists(File()));

    ASSERT_TRUE(
        CatalogueDbGlobals().CatalogueDb.Open((Main() / "files" / "QuellDB2.mdb").string()));
    const std::string earlier(60, 'x');
    WriteBytes(File(), earlier);
    Ui().Clear();
    // No asks the export to replace the file. With the size limit in force the replacement fails,
    // and the 60 earlier bytes must still be there afterwards.
    Ui().AnswerMsg(MsgResult::No);
    {
        const FileSizeLimit fullDisk(100);
        StockKeepingExport();
    }
    EXPECT_EQ(Ui().Record().back().text.rfind("Το αρχείο 'dexp.txt' δεν γράφτηκε.\r", 0), 0U);
    EXPECT_EQ(ReadBytes(File()), earlier);
}

} // namespace
