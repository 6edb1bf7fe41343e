/*
 * Tests the sub-structure selection grid: one row of kind and description per item, and the
 * conversion between a remembered answer of '1' and '0' characters and the grid's row ticks.
 * RememberedTicks reads the answer and TicksAnswer writes it back, so a round trip cuts a longer
 * answer to the grid's size.
 */
#include "analysis/dialogs/SVordSelectionRows.h"

#include <gtest/gtest.h>

#include "tests/analysis/dialogs/DialogsTestCatalogue.h"

using analysis::RememberedTicks;
using analysis::SVordGridRow;
using analysis::SVordGridRows;
using analysis::TicksAnswer;
using morvi::Recordset;

namespace {

TEST(SVordSelectionRows, KindAndDescriptionOfEveryItem) {
    DialogsTestCatalogue catalogue;
    ASSERT_TRUE(catalogue.Ok());
    Recordset items = DialogsTestCatalogue::SubStructureItems(40);
    const std::vector<SVordGridRow> expected = DialogsTestCatalogue::SubStructure40Rows();
    EXPECT_EQ(SVordGridRows(items), expected);
}

// Character i ticks row i only when it is '1'. The result always has exactly `rows` entries:
// missing characters stay unticked and extra ones are dropped.
TEST(SVordSelectionRows, RememberedAnswerTicksOnlyTheGridsRows) {
    const struct {
        const char* answer;
        int rows;
        std::vector<bool> ticks;
    } cases[] = {
        {"101", 3, {true, false, true}},
        {"", 3, {false, false, false}},
        {"1", 3, {true, false, false}},    // shorter: the rest stays unticked
        {"10111", 3, {true, false, true}}, // longer: nothing beyond the grid
        {"0000000001", 2, {false, false}},
        {"1x1", 3, {true, false, true}}, // anything but "1" leaves a row unticked
        {"111", 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RememberedTicks(c.answer, c.rows), c.ticks) << c.answer << " on " << c.rows;
}

TEST(SVordSelectionRows, AnswerTextOfTheTicks) {
    EXPECT_EQ(TicksAnswer({true, false, true}), "101");
    EXPECT_EQ(TicksAnswer({false, false}), "00");
    EXPECT_EQ(TicksAnswer({}), "");
    // Round trip: "10111" on 3 rows gives ticks {true, false, true}, which are written back as
    // "101".
    EXPECT_EQ(TicksAnswer(RememberedTicks("10111", 3)), "101");
}

} // namespace
