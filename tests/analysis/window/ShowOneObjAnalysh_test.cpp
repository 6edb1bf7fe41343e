/*
 * Tests the analysis window's layout arithmetic, its toolbar for each edition, and the print-list
 * and result trees it builds over the fixture's work list and its three catalogue lists.
 * AnalysisWindowTest adds RootText on top of PrintListWindowFixture, which resets the report
 * header and engine state around each test. Print lists are keyed "ec" plus their position:
 * catalogue lists from ec1 and the three summaries at ec51 to ec53. Clicking a key fills the
 * result tree and the report header, and decides whether DoPrint is enabled.
 */
#include "analysis/engine/EngineState.h"
#include "analysis/foundation/ClientIndexDb.h"
#include "analysis/foundation/ReportHeaderValues.h"
#include "analysis/window/ShowOneObjAnalysh.h"
#include "analysis/window/WindowLayout.h"
#include "tests/analysis/window/PrintListWindowFixture.h"

using analysis::ClientIndex;
using analysis::kParamEK;
using analysis::ReportHeader;
using analysis::SetEditionNameForTests;

using analysis::Engine;
using analysis::ShowOneObjAnalysh;

namespace {

class AnalysisWindowTest : public PrintListWindowFixture {
protected:
    // Node 1 is the root; "<no root>" makes a missing root fail with a readable value.
    std::string RootText() const {
        const analysis::ResultTreeNode* root = window_.ResultTree().Node(1);
        return root ? root->Text : std::string("<no root>");
    }
};

} // namespace

TEST(AnalysisWindowLayout, ControlsFollowTheWindowsSize) {
    // Traced: cancel sits at x 10000 - 240 - 1200 = 8560, with y 6520 = 7000 - 120 - 360. The
    // result tree's height is 7000 - 420 - 360 - 240 = 5980, the same as the print-list tree's.
    const analysis::WindowLayout layout = analysis::LayOutWindow(10000, 7000, 1200, 360, 3000, 240);
    EXPECT_EQ(layout.ok, (analysis::ControlRect{10000 - 360 - 2400, 7000 - 120 - 360, 1200, 360}));
    EXPECT_EQ(layout.cancel, (analysis::ControlRect{10000 - 240 - 1200, 6520, 1200, 360}));
    EXPECT_EQ(layout.label, (analysis::ControlRect{120, 6520, 3000, 240}));
    EXPECT_EQ(layout.resultTree, (analysis::ControlRect{2500, 420, 7500, 7000 - 420 - 360 - 240}));
    EXPECT_EQ(layout.printListTree, (analysis::ControlRect{0, 420, 2500, 5980}));
    // Sides below 7000 are raised to 7000; larger ones are kept.
    EXPECT_EQ(analysis::ClampWindowSide(5000), 7000);
    EXPECT_EQ(analysis::ClampWindowSide(9000), 9000);
}

TEST_F(AnalysisWindowTest, ToolbarPerEdition) {
    struct Case {
        const char* edition;
        bool settings;
    };
    // Buttons 2 and 3 (Settings) are visible only in the ZOR editions; the other four are always
    // visible.
    for (const Case& c :
         {Case{"ZOR", true}, Case{"ZOR_FACT", true}, Case{"VELDA", false}, Case{"MURA", false}}) {
        SetEditionNameForTests(c.edition);
        const auto buttons = window_.ToolbarButtons();
        ASSERT_EQ(buttons.size(), 6U);
        EXPECT_EQ(buttons[1].Key, "DoAnalyze");
        EXPECT_EQ(buttons[1].Text, "Ανάλυση");
        EXPECT_EQ(buttons[3].Key, "Settings");
        EXPECT_EQ(buttons[3].Text, "Ρυθμίσεις");
        EXPECT_EQ(buttons[5].Key, "DoPrint");
        EXPECT_EQ(buttons[5].Text, "Εκτυπώσεις");
        for (std::size_t i : {0U, 1U, 4U, 5U})
            EXPECT_TRUE(buttons[i].Visible) << c.edition << " " << i;
        EXPECT_EQ(buttons[2].Visible, c.settings) << c.edition;
        EXPECT_EQ(buttons[3].Visible, c.settings) << c.edition;
    }
}

TEST_F(AnalysisWindowTest, PrintListsOfTheCatalogueAndTheThreeSummaries) {
    Engine().AnalysisCompleted = -1;
    // Starting from -1, initialising resets AnalysisCompleted to 0 and fills the header with fixed
    // test values.
    window_.OneObjInitialize();
    std::vector<std::string> lists;
    for (const analysis::PrintListEntry& entry : window_.PrintLists())
        lists.push_back(entry.Key + " " + entry.Text);
    EXPECT_EQ(lists, (std::vector<std::string>{"ec1 Κοπή", "ec2 Παραγγελία", "ec3 Τιμοκατάλογος",
                                               "ec51 Πλήρης Ανάλυση", "ec52 Ανάλυση Υλικών",
                                               "ec53 Υλικών ανά αντικείμενο"}));
    EXPECT_EQ(Engine().AnalysisCompleted, 0);
    EXPECT_EQ(ReportHeader().SurName, "ΔΟΚΙΜΑΣΤΙΚΗ ΑΝΑΛΥΣΗ");
    EXPECT_EQ(ReportHeader().SolutionName, "**********");
    EXPECT_EQ(ReportHeader().HeaderNumber, "2");

    // With no catalogue lists, only the three summaries remain, starting at ec51.
    SetList(kParamEK, {});
    ShowOneObjAnalysh bare;
    bare.BufferReports2Tree();
    ASSERT_EQ(bare.PrintLists().size(), 3U);
    EXPECT_EQ(bare.PrintLists()[0].Key, "ec51");
}

// 55 catalogue lists are cut to 50 (ec1 to ec50), then the three summaries follow, giving 53
// entries; ec52 still builds its root.
TEST_F(AnalysisWindowTest, MoreThanFiftyPrintListsAreCutToFifty) {
    std::vector<std::string> names;
    for (int i = 1; i <= 55; ++i)
        names.push_back("Λίστα " + std::to_string(i));
    std::vector<std::pair<const char*, bool>> rows;
    for (const std::string& name : names)
        rows.emplace_back(name.c_str(), true);
    SetList(kParamEK, rows);
    window_.BufferReports2Tree();
    const auto& lists = window_.PrintLists();
    ASSERT_EQ(lists.size(), 53U);
    EXPECT_EQ(lists[49].Key, "ec50");
    EXPECT_EQ(lists[49].Text, "Λίστα 50");
    EXPECT_EQ(lists[50].Key, "ec51");
    EXPECT_EQ(lists[50].Text, "Πλήρης Ανάλυση");
    window_.PrintListClick("ec52");
    EXPECT_EQ(RootText().rfind("ΑΝΑΛΥΣΗ ΑΝΤΙΚΕΙΜΕΝΟΥ(Γενικό Σύνολο: ", 0), 0U);
}

// DoPrint is disabled until a list is clicked. ec52 gives a grand total, ec51 and ec2 give partial
// totals, and the header caption follows the last click. Clicking "root" disables DoPrint again.
TEST_F(AnalysisWindowTest, APrintListShowsItsTotalInTheRoot) {
    window_.BufferReports2Tree();
    EXPECT_FALSE(window_.DoPrintEnabled());
    window_.PrintListClick("ec52");
    // The total is printed with a comma as its decimal separator.
    EXPECT_EQ(RootText(), "ΑΝΑΛΥΣΗ ΑΝΤΙΚΕΙΜΕΝΟΥ(Γενικό Σύνολο: 14,887)");
    EXPECT_EQ(ReportHeader().TotalKind, "Γενικό Σύνολο");
    EXPECT_EQ(ReportHeader().PrintListCaption, "Ανάλυση Υλικών");
    EXPECT_TRUE(window_.DoPrintEnabled());
    EXPECT_EQ(ClientIndex().CurrentClientSerial, 1);
    EXPECT_EQ(Output().Count(), 0) << "the output rows are released";

    for (const char* key : {"ec51", "ec2"}) {
        window_.PrintListClick(key);
        EXPECT_EQ(RootText().rfind("ΑΝΑΛΥΣΗ ΑΝΤΙΚΕΙΜΕΝΟΥ(Μερικό Σύνολο: ", 0), 0U) << key;
        EXPECT_EQ(ReportHeader().TotalKind, "Μερικό Σύνολο");
    }
    EXPECT_EQ(ReportHeader().PrintListCaption, "Παραγγελία");

    window_.PrintListClick("root");
    EXPECT_FALSE(window_.DoPrintEnabled());
}

TEST_F(AnalysisWindowTest, OkAndCancel) {
    // Button index 0 tags the window OK and index 1 tags it CANCEL.
    window_.Command1Click(0);
    EXPECT_EQ(window_.Tag(), "OK");
    window_.Command1Click(1);
    EXPECT_EQ(window_.Tag(), "CANCEL");
    // A key's position is its number after "ec"; an unknown key gives 0.
    EXPECT_EQ(analysis::PrintListPosition("ec53"), 53);
    EXPECT_EQ(analysis::PrintListPosition("xx"), 0);
    EXPECT_EQ(analysis::TotalCaption(false, 2.5F), "(Μερικό Σύνολο: 2,5)");
}
