// The real analysis window over the demo solution: DoAnalyze clicked, the run's questions
// answered by the scripted dialogs, the materials list clicked, Ok.
#include "analysis/window/forms/Vord_ShowOneObjAnalysh.h"
#include "tests/analysis/window/DemoRunFixture.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

using analysis::Vord_ShowOneObjAnalysh;

TEST_F(DemoRunTest, AFullRunThroughTheForm) {
    // The answers are queued before anything runs, since the analysis started by DoAnalyze asks
    // its questions while trigger() is still running.
    QueueRunAnswers();
    analysis::ShowOneObjAnalysh state;
    state.Load();
    {
        // The form lives in its own scope, so it is destroyed before state.Unload() runs.
        Vord_ShowOneObjAnalysh form(state);
        form.show();
        EXPECT_EQ(form.TreeView2->topLevelItemCount(), 0);
        form.Toolbar1->findChild<QAction*>("DoAnalyze")->trigger();
        EXPECT_EQ(form.windowTitle(), "Ανάλυση (Πελάτης:Παπαδόπουλος Γιώργος, Λύση:Κουζίνα και "
                                      "υπνοδωμάτιο) Κατάλογος:ZOR 7.3 Κουζίνες-Ντουλάπες");
        ASSERT_EQ(form.TreeView2->topLevelItemCount(), 6);
        EXPECT_EQ(analysis::Engine().AnalysisCompleted, -1);

        // The fifth print list is checked by its key before it is clicked, so the click is known
        // to hit "ec52".
        QTreeWidgetItem* materials = form.TreeView2->topLevelItem(4);
        ASSERT_EQ(materials->data(0, Vord_ShowOneObjAnalysh::kKeyRole).toString(), "ec52");
        QTest::mouseClick(form.TreeView2->viewport(), Qt::LeftButton, {},
                          form.TreeView2->visualItemRect(materials).center());
        ASSERT_EQ(form.TreeView1->topLevelItemCount(), 1);
        EXPECT_TRUE(form.TreeView1->topLevelItem(0)->text(0).startsWith(
            QStringLiteral("ΑΝΑΛΥΣΗ ΑΝΤΙΚΕΙΜΕΝΟΥ(Γενικό Σύνολο: ")));
        EXPECT_GT(form.TreeView1->topLevelItem(0)->childCount(), 5);
        EXPECT_TRUE(form.Toolbar1->findChild<QAction*>("DoPrint")->isEnabled());
        EXPECT_TRUE(form.Label1->text().startsWith(QStringLiteral("Sum - Επεξεργάστηκαν ")));

        QTest::mouseClick(form.Command1_0, Qt::LeftButton);
        EXPECT_EQ(form.Tag(), "OK");
    }
    state.Unload();
    // After unloading, the demo's scripted UI must have recorded no failure and must have no
    // queued answer left unused.
    EXPECT_TRUE(demo.Ui().Failures().empty()) << demo.Ui().Failures().front();
    EXPECT_EQ(demo.Ui().Pending(), 0U);
}
