/*
 * Tests AnalBuildPrnOutput, which walks the work list set up by PrintListFixture for one print
 * position and fills the output collection. Rows are keyed with AnalMakeItemKey, equal rows are
 * merged, and bar pieces are packed first-fit into stock lengths. Build starts a new output
 * collection and then runs the pass. Rows and Keys read each output row's used length, cut list,
 * quantity and key for comparison. The cases cover packing limits, the filling of gaps by later
 * lines, merging and grouping types, which items are shown, unknown kinds and the progress text.
 */
#include "analysis/engine/AnalBuildPrnOutput.h"
#include "analysis/engine/AnalSetStatusText.h"
#include "analysis/engine/AnalyshOutputKey.h"
#include "tests/analysis/engine/PrintListFixture.h"

#include <vector>

using analysis::AnalyshCollection;
using analysis::kItemCatalogueObject;
using analysis::kItemDesignObject;
using analysis::kItemMaterialLine;
using analysis::kItemNote;
using analysis::kItemStructureLink;

using analysis::AnalBuildPrnOutput;
using analysis::AnalMakeItemKey;

namespace {

// Used length, cut list and quantity of an output row.
struct RowSummary {
    // colfun1 of an output row, which for a bar is the length it uses.
    std::string used;
    // The row's notes, which for a bar list its pieces joined with "-".
    std::string cuts;
    std::int32_t quantity;
    bool operator==(const RowSummary&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RowSummary& row) {
    return out << '{' << row.used << ", " << row.cuts << ", " << row.quantity << '}';
}

class OutputPassTest : public PrintListFixture {
protected:
    static void Build(std::int16_t printPosition) {
        // A new collection before each pass, so rows from an earlier Build cannot merge with the
        // new ones.
        analysis::NewOutputCollection();
        AnalBuildPrnOutput(printPosition, 1);
    }

    static std::vector<RowSummary> Rows() {
        std::vector<RowSummary> rows;
        for (const auto& row : Output())
            rows.push_back({row->colfun1, row->notes, row->fun_noofitems});
        return rows;
    }

    static std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        for (const auto& row : Output())
            keys.push_back(row->key);
        return keys;
    }
};

} // namespace

TEST_F(OutputPassTest, ThreePiecesIntoStockBarsFirstFit) {
    Append(kItemDesignObject);
    // Three pieces of 250 with a stock length of 600 and an allowance of 0.5 per piece.
    const auto line = AppendBarPieces(1, "250", 3, 600, 0.5F);
    Build(52);
    const std::string own = AnalMakeItemKey(2, 52);
    // Each bar gets the line's key plus its number.
    EXPECT_EQ(Keys(), (std::vector<std::string>{own + "V1root", own + "V2root"}));
    // The first bar holds two pieces, 250.5 + 250.5 = 501. A third would need 751.5 > 600, so it
    // opens a second bar of 250.5.
    EXPECT_EQ(Rows(), (std::vector<RowSummary>{{"501", "250-250", 1}, {"250,5", "250", 1}}));
    EXPECT_EQ(Output().Item(1)->TimhFun, "4,5") << "a bar keeps the opening line's cost";
    EXPECT_EQ(Output().Item(1)->yl_omad_diast, 600);
    EXPECT_EQ(Output().Item(1)->descr, line->descr);
}

TEST_F(OutputPassTest, BarEdgeCases) {
    struct Case {
        const char* name;
        const char* length;
        std::int32_t count;
        double stock;
        float allowance;
        std::vector<RowSummary> bars;
    };
    const Case cases[] = {
        {"a piece of the stock length", "600", 2, 600, 0.5F, {{"600", "", 1}, {"600", "", 1}}},
        {"longer than the stock", "700", 2, 600, 0.5F, {{"700", "700", 1}, {"700", "700", 1}}},
        {"allowance that no longer fits", "299,8", 2, 600, 0.3F, {{"599,9", "299,8-299,8", 1}}},
        {"allowance at its decimal value", "299,7", 2, 600, 0.3F, {{"600", "299,7-299,7", 1}}},
        {"no pieces", "100", 0, 600, 0.5F, {}},
        {"negative quantity", "100", -2, 600, 0.5F, {}},
        {"a length written with a point", "99.5", 2, 200, 0, {{"199", "99.5-99.5", 1}}},
    };
    for (const Case& c : cases) {
        ResetAll();
        Append(kItemDesignObject);
        AppendBarPieces(1, c.length, c.count, c.stock, c.allowance);
        Build(52);
        EXPECT_EQ(Rows(), c.bars) << c.name;
    }
}

TEST_F(OutputPassTest, LaterLinesFillTheGapsOfEarlierBarsFirst) {
    Append(kItemDesignObject);
    AppendBarPieces(1, "250", 3, 600, 0);
    Append(kItemDesignObject);
    // The design objects at positions 1 and 3 share one set of bars. The first 100 fills the 500
    // bar to 600, and the other three go to the 250 bar, 550.
    AppendBarPieces(3, "100", 4, 600, 0);
    Build(52);
    EXPECT_EQ(Rows(),
              (std::vector<RowSummary>{{"600", "250-250-100", 1}, {"550", "250-100-100-100", 1}}));
}

TEST_F(OutputPassTest, EachShownCatalogueObjectHasItsOwnBarsPerObject) {
    Append(kItemDesignObject);
    Append(kItemCatalogueObject, 1);
    AppendBarPieces(2, "250", 1, 600, 0);
    Append(kItemCatalogueObject, 1);
    AppendBarPieces(4, "250", 1, 600, 0);
    auto second = WorkList().Item(4);
    // A different ca keeps the two objects apart. Each object's line then gets bars of its own,
    // keyed with the object's key.
    second->ca = 7; // another catalogue object

    Build(53);
    const std::string line = AnalMakeItemKey(3, 53);
    EXPECT_EQ(Keys(), (std::vector<std::string>{
                          AnalMakeItemKey(2, 53) + "root",
                          line + "V1root" + AnalMakeItemKey(2, 53),
                          AnalMakeItemKey(4, 53) + "root",
                          line + "V1root" + AnalMakeItemKey(4, 53),
                      }));

    // At the materials list no catalogue object is shown, so both lines share their bars.
    for (int position : {2, 4})
        WorkList().Item(position)->prnfl = PrintFlags({53});
    Build(52);
    EXPECT_EQ(Keys(), (std::vector<std::string>{line + "V1root"}));
    EXPECT_EQ(Rows(), (std::vector<RowSummary>{{"500", "250-250", 1}}));
}

TEST_F(OutputPassTest, EqualObjectsMergeTheirQuantitiesAndCosts) {
    Append(kItemDesignObject);
    auto first = Append(kItemCatalogueObject, 1);
    first->TimhFun = "10,5";
    auto second = Append(kItemCatalogueObject, 1);
    second->fun_noofitems = 2;
    second->TimhFun = "2.25";
    Build(51);
    ASSERT_EQ(Output().Count(), 1);
    EXPECT_EQ(Output().Item(1)->fun_noofitems, 3);
    // 10,5 + 2.25 = 12,75. Costs are read with either separator and written with a comma.
    EXPECT_EQ(Output().Item(1)->TimhFun, "12,75");
    EXPECT_EQ(Output().Item(1)->key, AnalMakeItemKey(2, 51) + "root");
}

TEST_F(OutputPassTest, MaterialRowsByGrouping) {
    struct Line {
        const char* length;
        std::int32_t quantity;
        const char* cost;
    };
    struct Case {
        const char* name;
        std::uint8_t allow;
        std::uint8_t type;
        std::vector<Line> lines;
        RowSummary row;
        const char* cost;
    };
    // Type 1, and type 2 with no stock, sum the lengths times the quantities: 100 x 2 + 50 x 3 =
    // 350 and 125,5 x 4 = 502, each as quantity 1. Other types, and lines with grouping off, add
    // the quantities and keep the first length. In every case the costs are added.
    const Case cases[] = {
        {"grouping type 1 sums the lengths",
         1,
         1,
         {{"100", 2, "1"}, {"50", 3, "2,5"}},
         {"350", "", 1},
         "3,5"},
        {"grouping type 2 without stock likewise",
         1,
         2,
         {{"125,5", 4, "12.50"}},
         {"502", "", 1},
         "12,5"},
        {"another grouping type adds quantities",
         1,
         3,
         {{"125,5", 4, "1"}, {"80", 1, "1"}},
         {"125,5", "", 5},
         "2"},
        {"no grouping", 0, 1, {{"125,5", 4, "12.50"}, {"125,5", 1, "1"}}, {"125,5", "", 5}, "13,5"},
    };
    for (const Case& c : cases) {
        ResetAll();
        Append(kItemDesignObject);
        for (const Line& l : c.lines) {
            auto line = Append(kItemMaterialLine, 1);
            line->yl_omad_allow = c.allow;
            line->yl_omad_type = c.type;
            line->colfun1 = l.length;
            line->fun_noofitems = l.quantity;
            line->TimhFun = l.cost;
        }
        Build(52);
        ASSERT_EQ(Output().Count(), 1) << c.name;
        EXPECT_EQ(Rows().front(), c.row) << c.name;
        EXPECT_EQ(Output().Item(1)->TimhFun, c.cost) << c.name;
    }
}

TEST_F(OutputPassTest, WhatIsShownAndWhatIsPassedOver) {
    Append(kItemDesignObject);
    auto zero = Append(kItemCatalogueObject, 1);
    zero->fun_noofitems = 0;
    zero->show = true;
    auto shortFlags = Append(kItemCatalogueObject, 1);
    shortFlags->ca = 2;
    shortFlags->prnfl = "1111";
    shortFlags->show = true;
    auto link = Append(kItemStructureLink, 1);
    link->show = true;
    auto note = Append(kItemNote, 1);
    note->prnfl.clear();
    note->Name = "Σημείωση";
    auto shown = Append(kItemCatalogueObject, 1);
    shown->ca = 3;

    // Position 5 is beyond the four flags of shortFlags, so it is hidden. The link is hidden too,
    // and a note with no flags is shown. Keys come from positions 5 and 6 only, so the
    // zero-quantity object and the link add no row.
    Build(5);
    EXPECT_TRUE(zero->show) << "quantity 0 keeps the show it had";
    EXPECT_FALSE(shortFlags->show);
    EXPECT_FALSE(link->show);
    EXPECT_TRUE(note->show);
    EXPECT_TRUE(shown->show);
    EXPECT_EQ(Keys(), (std::vector<std::string>{AnalMakeItemKey(5, 5) + "root",
                                                AnalMakeItemKey(6, 5) + "root"}));

    // A note under a shown catalogue object carries it in its path, like every other row.
    auto objectNote = Append(kItemNote, 6);
    Build(5);
    EXPECT_EQ(Output().Item(3)->key, AnalMakeItemKey(7, 5) + "root" + AnalMakeItemKey(6, 5));
    // The path is built on the output row. The work item's own key stays empty.
    EXPECT_EQ(objectNote->key, "") << "the work item itself is not changed";
}

TEST_F(OutputPassTest, AnUnknownKindIsReportedAndPassedOver) {
    Append(kItemDesignObject);
    Append(5, 1);
    Append(kItemCatalogueObject, 1);
    Build(51);
    // Kind 5 is reported once and skipped, and the object after it is still output.
    EXPECT_EQ(ui_.Texts(), (std::vector<std::string>{"error type rec"}));
    EXPECT_EQ(Output().Count(), 1);
}

TEST_F(OutputPassTest, ProgressInTheStatusLine) {
    std::vector<std::string> texts;
    analysis::SetStatusTextHandler([&texts](std::string_view text) { texts.emplace_back(text); });
    Append(kItemDesignObject);
    Append(kItemCatalogueObject, 1);
    Append(kItemStructureLink, 2);
    Append(kItemNote, 2);
    Build(51);
    // Cleared because the handler holds a reference to texts, which goes out of scope when the
    // test ends.
    analysis::SetStatusTextHandler({});
    EXPECT_EQ(texts, (std::vector<std::string>{"Π - Επεξεργάστηκαν 2 από 4",
                                               "Π - Επεξεργάστηκαν 4 από 4"}));
}

TEST_F(OutputPassTest, APassOverANewCollectionStartsItsBarsAgain) {
    Append(kItemDesignObject);
    AppendBarPieces(1, "250", 3, 600, 0.5F);
    Build(52);
    const auto first = Rows();
    // Bars start over on each pass, so a second build over the same list packs the same way.
    Build(52);
    EXPECT_EQ(Rows(), first);
    // A caller that makes the collection new by itself gets the same.
    analysis::PrintList().AnalyshOutputCollection = AnalyshCollection{};
    AnalBuildPrnOutput(52, 1);
    EXPECT_EQ(Rows(), first);
}
