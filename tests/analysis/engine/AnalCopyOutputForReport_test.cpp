/*
 * Tests AnalCopyOutputForReport, which fills the report collection from the output rows for a
 * print position, and AnalRoundOmadQuantities, which turns grouped stock-length rows in the report
 * into lengths of whole stocks. OutputRow adds an output row of one kind under its key with
 * quantity 1. StockRow adds a material line of grouping type 2 with a stock length, a used length
 * and a cut list. Report rows are the output rows themselves unless the copy changes them. Where
 * the copy does change a row, as with the colour and the rounding, the output row keeps its
 * values.
 */
#include "analysis/engine/AnalCopyOutputForReport.h"
#include "tests/analysis/engine/PrintListFixture.h"

using analysis::AnalyshClass;
using analysis::kItemCatalogueObject;
using analysis::kItemMaterialLine;
using analysis::kItemNote;
using analysis::SetEditionNameForTests;

using analysis::AnalCopyOutputForReport;
using analysis::AnalRoundOmadQuantities;

namespace {

class ReportCopyTest : public PrintListFixture {
protected:
    // An output row of the kind under the key.
    static std::shared_ptr<AnalyshClass> OutputRow(const std::string& key, std::uint8_t kind) {
        auto row = Output().Add(key);
        row->key = key;
        row->ctype = kind;
        row->fun_noofitems = 1;
        return row;
    }

    static std::shared_ptr<AnalyshClass> StockRow(const char* length, double stock) {
        auto row =
            OutputRow("VORD" + std::to_string(Output().Count() + 1) + "root", kItemMaterialLine);
        row->yl_omad_allow = 1;
        row->yl_omad_type = 2;
        row->yl_omad_diast = stock;
        row->colfun1 = length;
        row->notes = "250-250";
        return row;
    }
};

} // namespace

TEST_F(ReportCopyTest, RowsAreSharedInOrderUnderTheirKeys) {
    auto object = OutputRow("TIMOBJroot", kItemCatalogueObject);
    object->descr = "Κουτί";
    object->cl = 7;
    object->TimhFun = "12.50";
    object->Parent = 3;
    auto material = OutputRow("VORDrootTIMOBJ", kItemMaterialLine);
    material->cl = 4;
    OutputRow("NOTEroot", kItemNote)->notes = "σημείωση";

    AnalCopyOutputForReport(4);
    ASSERT_EQ(Report().Count(), 3);
    for (int i = 1; i <= 3; ++i) {
        // Comparing the shared pointers checks that the report holds the same object, not an equal
        // copy.
        EXPECT_EQ(Report().Item(i), Output().Item(i)) << "the row itself, shared, not a copy";
        EXPECT_EQ(Report().Item(i)->key, Output().Item(i)->key);
        EXPECT_EQ(Report().Item(Output().Item(i)->key), Report().Item(i));
    }
    EXPECT_EQ(Report().Item(1)->descr, "Κουτί");
    EXPECT_EQ(Report().Item(1)->TimhFun, "12.50");
    EXPECT_EQ(Report().Item(1)->Parent, 3);
    EXPECT_EQ(Report().Item(1)->cl, 7);
    EXPECT_EQ(Report().Item(3)->notes, "σημείωση");

    // A new report copy replaces the old one.
    Output().Item(1)->descr = "Ράφι";
    // The second copy replaces the first, so the count stays 3 and the change to the output row
    // shows through.
    AnalCopyOutputForReport(4);
    EXPECT_EQ(Report().Count(), 3);
    EXPECT_EQ(Report().Item(1)->descr, "Ράφι");
}

TEST_F(ReportCopyTest, VeldaDropsTheColourAtPrintPositionFour) {
    OutputRow("TIMOBJroot", kItemCatalogueObject)->cl = 7;
    OutputRow("VORDroot", kItemMaterialLine)->cl = 4;
    // Only under this edition name, and only at print position 4, does the report copy lose its
    // colour. Position 5, or another edition, keeps it.
    SetEditionNameForTests("VELDA");
    AnalCopyOutputForReport(4);
    EXPECT_EQ(Report().Item(1)->cl, 0);
    EXPECT_EQ(Report().Item(2)->cl, 0);
    EXPECT_EQ(Output().Item(1)->cl, 7) << "the output rows keep their colour";
    AnalCopyOutputForReport(5);
    EXPECT_EQ(Report().Item(2)->cl, 4);
    SetEditionNameForTests("ZOR");
    AnalCopyOutputForReport(4);
    EXPECT_EQ(Report().Item(2)->cl, 4);
}

TEST_F(ReportCopyTest, StockLengthRounding) {
    struct Case {
        const char* length;
        double stock;
        std::int32_t quantity;
    };
    // Each used length is rounded up to whole stocks and the result written as a whole number. 250
    // needs 3 stocks of 100, so 300. 501 needs one stock of 600. 0,5 needs 2 x 0.3 = 0.6, which
    // gives 1, and 62,5 gives 63. An empty length gives 0.
    const Case cases[] = {
        {"250", 100, 300}, {"300", 100, 300}, {"50", 62.5, 63},
        {"", 100, 0},      {"501", 600, 600}, {"0,5", 0.3, 1},
    };
    for (const Case& c : cases)
        StockRow(c.length, c.stock);
    AnalCopyOutputForReport(52);
    AnalRoundOmadQuantities();
    for (int i = 1; i <= Report().Count(); ++i) {
        const Case& c = cases[i - 1];
        EXPECT_EQ(Report().Item(i)->fun_noofitems, c.quantity) << c.length << " / " << c.stock;
        // A rounded row loses its length and cut list in the report.
        EXPECT_EQ(Report().Item(i)->colfun1, "");
        EXPECT_EQ(Report().Item(i)->notes, "");
    }
    EXPECT_EQ(Output().Item(1)->colfun1, "250") << "the output rows stay as grouped";
    EXPECT_EQ(Output().Item(1)->fun_noofitems, 1);
    EXPECT_EQ(Output().Item(1)->notes, "250-250");
    EXPECT_EQ(Report().Item("VORD1root"), Report().Item(1)) << "the rounded row under its key";
}

TEST_F(ReportCopyTest, AStockLengthOfZeroOrBelowLeavesTheRowUnrounded) {
    // With a stock length of 0 or less there is nothing to divide by, so the row keeps quantity 1,
    // its length and its cut list.
    StockRow("250", 0);
    StockRow("250", -100);
    AnalCopyOutputForReport(52);
    AnalRoundOmadQuantities();
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(Report().Item(i)->fun_noofitems, 1);
        EXPECT_EQ(Report().Item(i)->colfun1, "250");
        EXPECT_EQ(Report().Item(i)->notes, "250-250");
    }
}

TEST_F(ReportCopyTest, NotesOfGroupingTypeOneFollowTheSwitch) {
    auto row = StockRow("350", 0);
    row->yl_omad_type = 1;
    auto other = StockRow("350", 0);
    other->yl_omad_type = 3;
    auto object = OutputRow("TIMOBJroot", kItemCatalogueObject);
    object->yl_omad_type = 1;
    object->notes = "σημείωση";

    AnalCopyOutputForReport(52);
    AnalRoundOmadQuantities();
    // A type 1 material line loses its notes in the report while the switch is off. A type 3 line,
    // and a catalogue object even of type 1, keep theirs.
    EXPECT_EQ(Report().Item(1)->notes, "") << "switch off, as before the window ever loaded";
    EXPECT_EQ(Output().Item(1)->notes, "250-250") << "the output row keeps its notes";
    EXPECT_EQ(Report().Item(1)->colfun1, "350");
    EXPECT_EQ(Report().Item(2)->notes, "250-250");
    EXPECT_EQ(Report().Item(3)->notes, "σημείωση");

    // Any non-zero switch value keeps the notes of type 1 lines as well.
    analysis::PrintList().KeepNotesSwitch = 255;
    AnalCopyOutputForReport(52);
    AnalRoundOmadQuantities();
    EXPECT_EQ(Report().Item(1)->notes, "250-250");
}

TEST_F(ReportCopyTest, AnEmptyOutputGivesAnEmptyReport) {
    OutputRow("TIMOBJroot", kItemCatalogueObject);
    AnalCopyOutputForReport(52);
    analysis::NewOutputCollection();
    // The first copy is replaced by the empty one, not added to it.
    AnalCopyOutputForReport(52);
    AnalRoundOmadQuantities();
    EXPECT_EQ(Report().Count(), 0);
}
