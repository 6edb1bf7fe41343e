// The analysis window over the demo solution, played as a scripted session: DoAnalyze runs the
// solution source and the analysis, the materials list is chosen, Ok.
#include "tests/analysis/window/DemoRunFixture.h"

using analysis::Analysis;
using analysis::kItemMaterialLine;
using analysis::ReportHeader;
using morvi::OpenPrintDatabase;
using morvi::ReadNumber;
using morvi::SingleText;

using analysis::RunAnalysisWindow;

// The window's answer presses DoAnalyze, selects the materials list ec52 and closes with OK.
// QueueRunAnswers supplies the questions the analysis asks in between.
TEST_F(DemoRunTest, AnalysisOfTheDemoSolutionThroughTheWindow) {
    demo.Ui().AnswerDialog(
        {"Vord_ShowOneObjAnalysh", "OK", {{"Toolbar1", "DoAnalyze"}, {"TreeView2", "ec52"}}});
    QueueRunAnswers();

    EXPECT_EQ(RunAnalysisWindow(), "OK");
    // The streamed message is built only when the expectation fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(demo.Ui().Failures().empty()) << demo.Ui().Failures().front();
    // Zero pending means every queued answer was used, none left over.
    EXPECT_EQ(demo.Ui().Pending(), 0U);
    EXPECT_EQ(analysis::Engine().AnalysisCompleted, -1);
    // The sum is kept as a float at each step so that it rounds the way a float total does, which
    // is what EXPECT_FLOAT_EQ compares against.
    float costs = 0;
    for (const auto& item : analysis::AnalyshWorkList())
        if (item->ctype == kItemMaterialLine)
            costs = static_cast<float>(costs + ReadNumber(item->TimhFun));
    EXPECT_GT(costs, 0);
    EXPECT_FLOAT_EQ(Analysis().AnalysisTotal, costs);

    ASSERT_EQ(window.Record().size(), 1U);
    const auto& shown = window.Record()[0].values;
    EXPECT_EQ(shown.at("Caption"), "Ανάλυση (Πελάτης:Παπαδόπουλος Γιώργος, Λύση:Κουζίνα και "
                                   "υπνοδωμάτιο) Κατάλογος:ZOR 7.3 Κουζίνες-Ντουλάπες");
    EXPECT_EQ(shown.at("DoPrint"), "1");
    // rfind with position 0 is a starts-with test: TreeView2 begins with the first print list
    // node.
    EXPECT_EQ(shown.at("TreeView2").rfind("ec1\tΛΙΣΤΑ ΚΟΠΗΣ ΣΩΜΑΤΩΝ\n", 0), 0U);
    // The materials list: its total with profit in the root, every material row at the top,
    // one prn1 row per material node.
    float total = 0;
    // The root's total uses prices with profit from the report collection, not the work list's
    // plain prices.
    for (const auto& row : analysis::PrintList().AnalyshReportCollection)
        if (row->ctype == kItemMaterialLine)
            total = static_cast<float>(total + analysis::PriceWithProfit(row->TimhFun));
    // Only the root's first line is compared.
    EXPECT_EQ(shown.at("TreeView1").substr(0, shown.at("TreeView1").find('\n')),
              "ΑΝΑΛΥΣΗ ΑΝΤΙΚΕΙΜΕΝΟΥ(Γενικό Σύνολο: " + SingleText(total) + ")  [folder]");
    EXPECT_EQ(ReportHeader().SurName, "Παπαδόπουλος");
    EXPECT_EQ(ReportHeader().TotalKind, "Γενικό Σύνολο");
    std::string error;
    auto prndb = OpenPrintDatabase(true, error);
    ASSERT_TRUE(prndb) << error;
    const auto rows =
        prndb->OpenRecordset("SELECT count(*) AS n, sum(parentkey2) AS deeper FROM prn1");
    ASSERT_TRUE(rows);
    EXPECT_GT(rows->Field("n").AsLong(), 5);
    // No prn1 row may have a nonzero parentkey2.
    EXPECT_EQ(rows->Field("deeper").AsLong(), 0);
}

// With the print database as the source, the result tree is hidden. The work list holds the
// wardrobe's 8 parts, and AnalysisCompleted stays 0 even after DoAnalyze.
TEST_F(DemoRunTest, ThePrintDatabaseSourceShowsNoResultTree) {
    analysis::Engine().AnalyshCommand = "prndb.mdb";
    demo.Ui().AnswerDialog({"Vord_ShowOneObjAnalysh", "CANCEL", {{"Toolbar1", "DoAnalyze"}}});
    EXPECT_EQ(RunAnalysisWindow(), "CANCEL");
    ASSERT_EQ(window.Record().size(), 1U);
    EXPECT_EQ(window.Record()[0].values.at("TreeView1.Visible"), "0");
    EXPECT_EQ(analysis::AnalyshWorkList().Count(), 8) << "the demo wardrobe's parts";
    EXPECT_EQ(analysis::AnalyshWorkList().Item(7)->fun_noofitems, 8);
    EXPECT_EQ(analysis::Engine().AnalysisCompleted, 0);
    EXPECT_TRUE(demo.Ui().Failures().empty());
}

// A window closed with OK without DoAnalyze resets AnalysisCompleted to 0.
TEST_F(DemoRunTest, AWindowLeftBeforeAnyAnalysisStoresNothing) {
    analysis::Engine().AnalysisCompleted = -1; // left by an earlier window
    demo.Ui().AnswerDialog({"Vord_ShowOneObjAnalysh", "OK", {}});
    EXPECT_EQ(RunAnalysisWindow(), "OK");
    EXPECT_EQ(analysis::Engine().AnalysisCompleted, 0);
}

TEST_F(DemoRunTest, AnUnansweredWindowIsClosedWithoutATag) {
    // With no answer queued, the window closes with an empty tag and records one failure.
    EXPECT_EQ(RunAnalysisWindow(), "");
    EXPECT_EQ(demo.Ui().Failures().size(), 1U);
}

TEST_F(DemoRunTest, PrintOpensTheOutputChooserOnceAListIsChosenAndIsRefusedBefore) {
    int chooserShown = 0;
    window.SetOutputChooser([&chooserShown] { ++chooserShown; });
    demo.Ui().AnswerDialog({"Vord_ShowOneObjAnalysh", "CANCEL", {{"Print", "1"}}});
    EXPECT_EQ(RunAnalysisWindow(), "CANCEL");
    // Before any list is chosen, Print is refused: the chooser is not shown and the window records
    // that DoPrint is disabled.
    EXPECT_EQ(chooserShown, 0);
    EXPECT_EQ(window.Failures(), std::vector<std::string>{"Vord_ShowOneObjAnalysh: DoPrint is "
                                                          "disabled"});

    demo.Ui().AnswerDialog({"Vord_ShowOneObjAnalysh",
                            "OK",
                            {{"Toolbar1", "DoAnalyze"}, {"TreeView2", "ec52"}, {"Print", "1"}}});
    QueueRunAnswers();
    EXPECT_EQ(RunAnalysisWindow(), "OK");
    EXPECT_EQ(chooserShown, 1);
    // The count stays at 1 because the first run's failure remains and the second run adds none.
    EXPECT_EQ(window.Failures().size(), 1U);
    // Drops the callable so the window keeps nothing that refers to the local counter.
    window.SetOutputChooser({});
}
