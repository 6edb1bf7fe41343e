/*
 * Golden tests of the print lists made from the fixed work list. Each list is built as the window
 * builds it, and its partial total, result tree and prn1 rows are joined into one text. That text
 * is compared with a stored golden file.
 */
#include "analysis/engine/AnalBuildPrnOutput.h"
#include "analysis/engine/AnalFillResultTree.h"
#include "tests/analysis/engine/Golden.h"
#include "tests/analysis/engine/PrintListWorkList.h"
#include "tests/analysis/engine/Prn1Dump.h"

using analysis::SetEditionNameForTests;
using morvi::OpenPrintDatabase;
using morvi::SingleText;

using analysis::AnalBuildPrnOutput;
using analysis::AnalFillResultTree;
using analysis::PrintList;
using analysis::ResultTreeModel;

namespace {

class PrintListGoldenTest : public PrintListWorkList {
protected:
    // The print list of the position as the window makes it, with its tree and prn1 as text.
    std::string Show(std::int16_t printPosition) {
        // The total is zeroed before each build, so a value left by an earlier Show in the same
        // test does not carry into this one.
        PrintList().PartialTotal = 0;
        analysis::NewOutputCollection();
        AnalBuildPrnOutput(printPosition, 1);
        EXPECT_TRUE(AnalFillResultTree(tree_, printPosition, analysis::kResultTreeTitle));
        std::string error;
        auto db = OpenPrintDatabase(true, error);
        // If the database does not open, the failure is recorded and the prn1 part stays empty, so
        // the golden comparison still runs.
        EXPECT_TRUE(db) << error;
        return "PartialTotal " + SingleText(PrintList().PartialTotal) + "\n== tree ==\n" +
               tree_.Describe() + "== prn1 ==\n" + (db ? DumpPrn1(*db) : std::string());
    }

    ResultTreeModel tree_;
};

} // namespace

TEST_F(PrintListGoldenTest, SummaryLists) {
    PrintList().PriceColumnSwitch = 255;
    PrintList().KeepNotesSwitch = 255;
    for (std::int16_t position : {51, 52, 53})
        ExpectGolden("print-list-" + std::to_string(position) + ".txt", Show(position));
    EXPECT_TRUE(ui_.Texts().empty());
}

TEST_F(PrintListGoldenTest, MaterialsListTotal) {
    Show(52);
    EXPECT_FLOAT_EQ(PrintList().PartialTotal, 14.887F);
    // The same total is checked as text, with the comma separator from the fixture's number
    // settings.
    EXPECT_EQ(SingleText(PrintList().PartialTotal), "14,887");
}

TEST_F(PrintListGoldenTest, VeldaListTwo) {
    SetEditionNameForTests("VELDA");
    PrintList().PriceColumnSwitch = 255;
    ExpectGolden("print-list-velda-2.txt", Show(2));
}
