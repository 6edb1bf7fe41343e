/*
 * Tests a catalogue's function rows. OpenFunctionRows runs a query such as FunctionRowsSql(1) on
 * the given database into the shared recordset that FunctionRows() returns. FindFunctionData finds
 * a row's formula by id through a halving search, and FunEvaluateById evaluates it. A missing id
 * or a failed formula ends with the message "aborted !!!!".
 */
#include "analysis/foundation/FunctionRows.h"

#include "tests/analysis/foundation/FormulaTestSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using analysis::FindFunctionData;
using analysis::FormulaValue;
using analysis::FunctionRows;
using analysis::FunctionRowsSql;
using analysis::FunEvaluateById;
using analysis::FunOpenCatalogue;
using analysis::FunSetVar;
using analysis::OpenFunctionRows;
using morvi::DbValue;

namespace {

using Texts = std::vector<std::string>;

class FunctionRowsTest : public FormulaSession {
protected:
    FormulaCatalogue catalogue{folder / "QuellDB2.mdb"};
};

// Each round adds one row to catalogue 1 and reopens, so every table size from 1 to 70 is
// searched. The catalogue-2 rows, with ids ending in 5, lie between them in the table, and the
// query must leave them out.
TEST_F(FunctionRowsTest, HalvingSearchFindsEveryIdOfTablesOfAnySize) {
    // Ids 10, 20, 30 ... of catalogue 1, with rows of another catalogue in between.
    int added = 0;
    for (int size = 1; size <= 70; ++size) {
        for (; added < size; ++added) {
            catalogue.AddFormula((added + 1) * 10, "F" + std::to_string(added + 1));
            catalogue.AddFormula((added + 1) * 10 + 5, "other", 2);
        }
        ASSERT_TRUE(OpenFunctionRows(catalogue.db, FunctionRowsSql(1)));
        ASSERT_EQ(FunctionRows()->RecordCount(), size);
        for (int k = 1; k <= size; ++k)
            EXPECT_EQ(FindFunctionData(k * 10), "F" + std::to_string(k)) << size << " " << k;
        // Ids that are not among the rows: below the first, between two, above the last.
        for (int missing : {-5, 0, 5, 15, size * 10 - 5, size * 10 + 1, 1 << 30})
            EXPECT_EQ(FindFunctionData(missing), std::nullopt) << size << " " << missing;
    }
}

TEST_F(FunctionRowsTest, EvaluatesByIdAndReportsAMissingId) {
    catalogue.AddFormula(1, "[ΜΗΚΟΣ]-2");
    // A Null or blank formula gives NoValue, with no failure and no message.
    catalogue.AddFormula(2, DbValue::Null());
    catalogue.AddFormula(3, "  ");
    catalogue.AddFormula(4, "MM2IN(100)");
    catalogue.AddFormula(5, "2*SIN(30)");
    // "1,5" is read with the comma as the decimal point: 3.
    catalogue.AddFormula(7, "1,5*2");
    // Id 3 of catalogue 2 is never seen, so catalogue 1's blank row stays in effect.
    catalogue.AddFormula(3, "9", 2); // the same id in another catalogue
    FunOpenCatalogue(catalogue.db, 1, "UID");
    FunSetVar("ΜΗΚΟΣ", "60", 0, "ΜΗΚΟΣ");

    EXPECT_EQ(FunEvaluateById(1).number, 58);
    EXPECT_EQ(FunEvaluateById(2).kind, FormulaValue::Kind::NoValue);
    EXPECT_EQ(FunEvaluateById(3).kind, FormulaValue::Kind::NoValue);
    EXPECT_EQ(FunEvaluateById(4).text, "3 15/16\"");
    EXPECT_EQ(FunEvaluateById(7).number, 3);
    EXPECT_TRUE(ui.Record().empty());

    // SIN is refused by character: the kind is Failed, AsNumber() gives 0, and two messages
    // appear.
    FormulaValue failed = FunEvaluateById(5);
    EXPECT_EQ(failed.kind, FormulaValue::Kind::Failed);
    EXPECT_EQ(failed.AsNumber(), 0);
    EXPECT_EQ(Boxes(), (Texts{"Char not allowed {S}", "aborted !!!!"}));

    ui.Clear();
    for (int missing : {6, 0, -1, 8, 1000})
        EXPECT_EQ(FunEvaluateById(missing).kind, FormulaValue::Kind::Failed) << missing;
    EXPECT_EQ(Boxes(), Texts(5, "aborted !!!!"));
}

TEST_F(FunctionRowsTest, NoRowsMeansEveryIdIsMissing) {
    ui.Clear();
    EXPECT_EQ(FunEvaluateById(1).kind, FormulaValue::Kind::Failed); // nothing opened yet
    ASSERT_TRUE(OpenFunctionRows(catalogue.db, FunctionRowsSql(1)));
    EXPECT_EQ(FunEvaluateById(1).kind, FormulaValue::Kind::Failed); // an empty catalogue
    EXPECT_EQ(Boxes(), Texts(2, "aborted !!!!"));
    // A failing query returns false and leaves no rows open.
    EXPECT_FALSE(OpenFunctionRows(catalogue.db, "SELECT * FROM NO_SUCH_TABLE"));
    EXPECT_EQ(FunctionRows(), nullptr);
}

} // namespace
