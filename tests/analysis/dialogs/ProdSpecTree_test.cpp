/*
 * Checks the product specification tree. It covers the keys of its model, type and colour levels,
 * which keys are chosen leaves and the row they carry, the nodes built from a list of rows, and
 * the reading of those rows from a recordset. Node captions come from the test catalogue, which is
 * opened first.
 */
#include "analysis/dialogs/ProdSpecTree.h"

#include <gtest/gtest.h>

#include "tests/analysis/dialogs/DialogsTestCatalogue.h"

using analysis::CatalogueDb;
using analysis::IsProdSpecColourKey;
using analysis::ProdSpecColourKey;
using analysis::ProdSpecModelKey;
using analysis::ProdSpecNode;
using analysis::ProdSpecRow;
using analysis::ProdSpecRowOfKey;
using analysis::ProdSpecRows;
using analysis::ProdSpecTreeNodes;
using analysis::ProdSpecTypeKey;
using morvi::Recordset;

namespace {

// Keys append MD, CT and CL with their codes and end in IDX with the row index; negative codes
// keep their minus sign.
TEST(ProdSpecTree, KeysOfTheThreeLevels) {
    EXPECT_EQ(ProdSpecModelKey(3), "MD3");
    EXPECT_EQ(ProdSpecTypeKey(3, 0), "MD3CT0");
    EXPECT_EQ(ProdSpecColourKey(3, 0, 12, 4), "MD3CT0CL12IDX4");
    EXPECT_EQ(ProdSpecColourKey(-1, 2, 0, 0), "MD-1CT2CL0IDX0");
}

// Any key with a CL part counts as a colour key, but a row comes only from its IDX part. Model and
// type keys, and the empty key, carry no row.
TEST(ProdSpecTree, OnlyColourKeysAreChosenAndGiveTheirRow) {
    const struct {
        const char* key;
        bool colour;
        std::optional<long> row;
    } cases[] = {
        {"MD3CT0CL12IDX4", true, 4},
        {"MD0CT0CL0IDX0", true, 0},
        {"MD1CT2CL3IDX17", true, 17},
        {"MD3", false, std::nullopt},
        {"MD3CT0", false, std::nullopt},
        {"MD3CT0CL12", true, std::nullopt}, // no row: never a key the choosers add
        {"", false, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsProdSpecColourKey(c.key), c.colour) << c.key;
        EXPECT_EQ(ProdSpecRowOfKey(c.key), c.row) << c.key;
    }
}

TEST(ProdSpecTree, RowsShareModelAndTypeNodesAndEachGivesOneLeaf) {
    DialogsTestCatalogue catalogue;
    ASSERT_TRUE(catalogue.Ok());
    // In the choosers' order: MD, CT, CL. Two rows with the same codes give two leaves.
    const std::vector<ProdSpecRow> rows = {{0, 0, 0}, {1, 1, 1},  {1, 1, 2},
                                           {1, 2, 1}, {3, 0, 12}, {3, 0, 12}};
    // Each node is its key, parent key and caption. Model and type nodes appear once, at their
    // first row, and each leaf's IDX is the index of its row, so the two equal rows give IDX4 and
    // IDX5. Code 0 takes a placeholder caption in angle brackets.
    const std::vector<ProdSpecNode> expected = {
        {"MD0", "", "<Χωρίς Μοντέλο>"},
        {"MD0CT0", "MD0", "<Χωρίς Τύπο>"},
        {"MD0CT0CL0IDX0", "MD0CT0", "<Χωρίς Χρώμα>"},
        {"MD1", "", "ΛΕΥΚΑ"},
        {"MD1CT1", "MD1", "ΑΠΛΟΣ"},
        {"MD1CT1CL1IDX1", "MD1CT1", "ΑΣΠΡΟ"},
        {"MD1CT1CL2IDX2", "MD1CT1", "ΜΑΥΡΟ"},
        {"MD1CT2", "MD1", "*ΔΙΠΛΟΣ"}, // a retired type
        {"MD1CT2CL1IDX3", "MD1CT2", "ΑΣΠΡΟ"},
        {"MD3", "", "ΚΑΡΥΔΙΑ"},
        {"MD3CT0", "MD3", "<Χωρίς Τύπο>"},
        {"MD3CT0CL12IDX4", "MD3CT0", "ΜΠΕΖ"},
        {"MD3CT0CL12IDX5", "MD3CT0", "ΜΠΕΖ"},
    };
    EXPECT_EQ(ProdSpecTreeNodes(rows), expected);
}

TEST(ProdSpecTree, RowsOfARecordsetInItsOrder) {
    DialogsTestCatalogue catalogue;
    ASSERT_TRUE(catalogue.Ok());
    // The rows are inserted out of order, so the ORDER BY of the query decides the order in which
    // they are read.
    ASSERT_TRUE(CatalogueDb().RunScript(
        "INSERT INTO TIMSMODEL (TIM_ID, ID_SMD_ST, ID_SMD_MD, ID_SMD_CT, ID_SMD_CL) VALUES "
        "(7, 9, 2, 1, 3), (7, 9, 1, 0, 0), (7, 9, 2, 1, 1)"));
    Recordset offered =
        DialogsTestCatalogue::Rows("SELECT * FROM TIMSMODEL WHERE ID_SMD_ST=9 AND TIM_ID=7 "
                                   "ORDER BY ID_SMD_MD,ID_SMD_CT,ID_SMD_CL");
    offered.MoveLast(); // any position: the rows are read from the first
    const std::vector<ProdSpecRow> rows = ProdSpecRows(offered);
    ASSERT_EQ(rows.size(), 3U);
    // Model 1 comes first, then the two rows of model 2 sorted by colour, 1 before 3.
    EXPECT_EQ(rows[0].md, 1);
    EXPECT_EQ(rows[1].cl, 1);
    EXPECT_EQ(rows[2].cl, 3);
}

} // namespace
