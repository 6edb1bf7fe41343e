/*
 * Tests the analysis window form Vord_ShowOneObjAnalysh, built each time over the print-list
 * fixture's window_ state. Tests that need print lists call window_.BufferReports2Tree() before
 * constructing the form, since the form's TreeView2 already holds the six lists once it is built.
 * A click on a print list in TreeView2 fills the result tree TreeView1, enables printing and
 * writes the processed count to Label1. The helpers reach controls the way a user does: toolbar
 * actions by object name, print lists by their kKeyRole key, and clicks at an item's visual
 * centre.
 */
#include "analysis/engine/EngineState.h"
#include "analysis/foundation/ReportHeaderValues.h"
#include "analysis/foundation/forms/QtAnalysisDialogs.h"
#include "analysis/window/WindowLayout.h"
#include "analysis/window/forms/Vord_ShowOneObjAnalysh.h"
#include "platform/ui/Twips.h"
#include "platform/ui/qt/SpreadGrid.h"
#include "tests/analysis/window/PrintListWindowFixture.h"
#include "tests/support/ModalDriver.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

using analysis::SetEditionNameForTests;
using analysis::Settings;
using analysis::Vord_ShowOneObjAnalysh;

namespace {

// Each test hands the fixture's window_ state to the form's constructor.
class AnalysisWindowFormTest : public PrintListWindowFixture {
protected:
    // Toolbar actions are found by object name, such as "DoPrint" or "Settings", not by their
    // Greek captions. The result is null when no action has that name.
    static QAction* Button(Vord_ShowOneObjAnalysh& form, const char* key) {
        return form.Toolbar1->findChild<QAction*>(QString::fromLatin1(key));
    }

    // Scans TreeView2's top-level items in order and returns the first one whose kKeyRole data
    // equals key. It returns nullptr when no item has that key.
    static QTreeWidgetItem* PrintList(Vord_ShowOneObjAnalysh& form, const QString& key) {
        for (int i = 0; i < form.TreeView2->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = form.TreeView2->topLevelItem(i);
            if (item->data(0, Vord_ShowOneObjAnalysh::kKeyRole).toString() == key)
                return item;
        }
        return nullptr;
    }

    // The lines of the tree shown with their text cut off ("…"): the text needs more room than
    // the style gives it in the line's cell.
    static std::string CutLines(QTreeWidget* tree) {
        QStringList cut;
        // The small-icon metric is the decoration size used when the tree's own iconSize is
        // invalid.
        const int icon = tree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree);
        // itemBelow follows display order and skips children of collapsed items, so only lines
        // that are shown get measured.
        for (QTreeWidgetItem* item = tree->topLevelItem(0); item != nullptr;
             item = tree->itemBelow(item)) {
            // The option is filled as a delegate would paint the line, so the style's text
            // rectangle leaves out the icon and the margins.
            QStyleOptionViewItem option;
            option.initFrom(tree->viewport());
            option.widget = tree;
            option.font = tree->font();
            option.rect = tree->visualItemRect(item);
            option.text = item->text(0);
            option.icon = item->icon(0);
            option.decorationSize =
                tree->iconSize().isValid() ? tree->iconSize() : QSize(icon, icon);
            option.features =
                QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
            const QRect text =
                tree->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, tree);
            // A line counts as cut when its full text is wider than that rectangle. For example,
            // 300 pixels of text in a 280-pixel text rectangle is reported.
            if (QFontMetrics(option.font).horizontalAdvance(option.text) > text.width())
                cut << option.text;
        }
        // Lines are joined with newlines, so an empty string means nothing was cut, and a failure
        // prints each cut text on its own line.
        return cut.join(QLatin1Char('\n')).toStdString();
    }

    // visualItemRect is in viewport coordinates, so the click goes to the viewport rather than to
    // the tree widget itself.
    static void ClickItem(QTreeWidget* tree, QTreeWidgetItem* item) {
        const QRect rect = tree->visualItemRect(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    }
};

} // namespace

TEST_F(AnalysisWindowFormTest, ControlsByName) {
    Vord_ShowOneObjAnalysh form(window_);
    EXPECT_EQ(form.objectName(), "Vord_ShowOneObjAnalysh");
    EXPECT_EQ(form.windowTitle(), "Ανάλυση Αντικειμένου 7.3.0004");
    for (const char* name :
         {"Toolbar1", "TreeView2", "TreeView1", "Label1", "Command1_0", "Command1_1", "Spread1"})
        EXPECT_NE(form.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(form.Command1_0->text(), "Ok");
    EXPECT_EQ(form.Command1_1->text(), "Άκυρο");
    EXPECT_EQ(form.TreeView1->font().family(), "Courier New Greek");
    EXPECT_EQ(form.TreeView2->font().family(), "Arial Greek");
    form.show();
    // Spread1 exists as a child but stays hidden after show().
    EXPECT_FALSE(form.Spread1->isVisible());

    QStringList actions;
    for (QAction* action : form.Toolbar1->actions())
        actions << (action->isSeparator() ? QStringLiteral("|") : action->text());
    // Separators are recorded as "|": the toolbar opens with one, and one stands before each of
    // the three actions.
    EXPECT_EQ(actions, (QStringList{"|", "Ανάλυση", "|", "Ρυθμίσεις", "|", "Εκτυπώσεις"}));
    EXPECT_FALSE(Button(form, "DoPrint")->isEnabled()) << "no print list chosen yet";
}

TEST_F(AnalysisWindowFormTest, OtherEditionsHideTheSettings) {
    // With another edition name, the settings separator and action (indices 2 and 3 of the six)
    // are hidden. The analysis and print actions at 1 and 5 stay visible.
    SetEditionNameForTests("VELDA");
    Vord_ShowOneObjAnalysh form(window_);
    const QList<QAction*> actions = form.Toolbar1->actions();
    ASSERT_EQ(actions.size(), 6);
    EXPECT_FALSE(actions[2]->isVisible());
    EXPECT_FALSE(actions[3]->isVisible());
    EXPECT_TRUE(actions[1]->isVisible());
    EXPECT_TRUE(actions[5]->isVisible());
}

TEST_F(AnalysisWindowFormTest, APrintListClickFillsTheResultTree) {
    // The print lists are filled before the form is built, so TreeView2 already lists the six
    // keys.
    window_.BufferReports2Tree();
    Vord_ShowOneObjAnalysh form(window_);
    form.show();
    QStringList keys;
    for (int i = 0; i < form.TreeView2->topLevelItemCount(); ++i)
        keys << form.TreeView2->topLevelItem(i)
                    ->data(0, Vord_ShowOneObjAnalysh::kKeyRole)
                    .toString();
    EXPECT_EQ(keys, (QStringList{"ec1", "ec2", "ec3", "ec51", "ec52", "ec53"}));
    EXPECT_EQ(PrintList(form, "ec52")->text(0), "Ανάλυση Υλικών");

    // Clicking "ec52" builds a single expanded root that carries the total, with seven children.
    // It also enables DoPrint and reports 7 of 7 in Label1.
    ClickItem(form.TreeView2, PrintList(form, "ec52"));
    ASSERT_EQ(form.TreeView1->topLevelItemCount(), 1);
    QTreeWidgetItem* root = form.TreeView1->topLevelItem(0);
    EXPECT_EQ(root->text(0), "ΑΝΑΛΥΣΗ ΑΝΤΙΚΕΙΜΕΝΟΥ(Γενικό Σύνολο: 14,887)");
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(root->childCount(), 7);
    // Child lines are laid out in fixed-width columns. The first 35 characters are the name
    // column, trimmed here of its padding.
    EXPECT_EQ(root->child(1)->text(0).left(35).trimmed(), "ΛΕΥΚΗ ΣΕΙΡΑ ΤΥΠΟΣ Α ΛΕΥΚΟ");
    EXPECT_EQ(root->child(1)->data(0, Vord_ShowOneObjAnalysh::kImageRole), "level0bmp");
    EXPECT_TRUE(Button(form, "DoPrint")->isEnabled());
    EXPECT_EQ(form.Label1->text(), "Sum - Επεξεργάστηκαν 7 από 7");

    // Clicking another list replaces the whole tree: the "ec53" root carries a partial total, and
    // its second child has six children.
    ClickItem(form.TreeView2, PrintList(form, "ec53"));
    EXPECT_TRUE(form.TreeView1->topLevelItem(0)->text(0).startsWith(
        QStringLiteral("ΑΝΑΛΥΣΗ ΑΝΤΙΚΕΙΜΕΝΟΥ(Μερικό Σύνολο: ")));
    EXPECT_EQ(form.TreeView1->topLevelItem(0)->child(1)->childCount(), 6);
}

// The check runs at the default size, kWindowWidth by kWindowHeight twips converted to pixels.
TEST_F(AnalysisWindowFormTest, AtItsOwnSizeNoLineOfEitherTreeIsCutOff) {
    window_.BufferReports2Tree();
    Vord_ShowOneObjAnalysh form(window_);
    form.show();
    // The test waits until the window is exposed, so geometry and style metrics are final before
    // anything is measured.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_EQ(form.size(), QSize(analysis::kWindowWidth / morvi::kTwipsPerPixel,
                                 analysis::kWindowHeight / morvi::kTwipsPerPixel));
    for (const char* key : {"ec52", "ec53", "ec1"}) {
        ClickItem(form.TreeView2, PrintList(form, key));
        // Events queued by the click are handled before the lines are measured.
        QCoreApplication::processEvents();
        ASSERT_GT(form.TreeView1->topLevelItem(0)->childCount(), 0) << key;
        EXPECT_EQ(CutLines(form.TreeView1), "") << key;
        EXPECT_EQ(CutLines(form.TreeView2), "") << key;
        // The priced lines are wider than the tree: a scroll bar shows the rest.
        EXPECT_TRUE(form.TreeView1->horizontalScrollBar()->isVisible()) << key;
    }
    // Expanding a line that was collapsed widens the column to its children too.
    QTreeWidgetItem* collapsed = nullptr;
    // Finds the first line, in display order, that has children but is collapsed.
    for (QTreeWidgetItem* item = form.TreeView1->topLevelItem(0); item != nullptr && !collapsed;
         item = form.TreeView1->itemBelow(item)) {
        if (item->childCount() > 0 && !item->isExpanded())
            collapsed = item;
    }
    // This check is skipped when every line with children is already expanded.
    if (collapsed != nullptr) {
        collapsed->setExpanded(true);
        QCoreApplication::processEvents();
        EXPECT_EQ(CutLines(form.TreeView1), "");
    }
}

TEST_F(AnalysisWindowFormTest, TheWindowKeepsItsSmallestSize) {
    Vord_ShowOneObjAnalysh form(window_);
    form.show();
    EXPECT_EQ(form.size(), QSize(analysis::kWindowWidth / morvi::kTwipsPerPixel,
                                 analysis::kWindowHeight / morvi::kTwipsPerPixel));
    // A request for 5000 twips square comes back as 7000 twips square, the smallest size the
    // window keeps.
    form.resize(5000 / morvi::kTwipsPerPixel, 5000 / morvi::kTwipsPerPixel);
    EXPECT_EQ(form.size(), QSize(7000 / morvi::kTwipsPerPixel, 7000 / morvi::kTwipsPerPixel));
    // At 900 by 700 pixels, TreeView2 sits at the left edge, TreeView1 starts 2500 twips in, and
    // both buttons lie side by side below TreeView1.
    form.resize(900, 700);
    EXPECT_EQ(form.TreeView2->geometry().left(), 0);
    EXPECT_EQ(form.TreeView1->geometry().left(), 2500 / morvi::kTwipsPerPixel);
    EXPECT_GT(form.Command1_1->geometry().left(), form.Command1_0->geometry().right());
    EXPECT_LT(form.TreeView1->geometry().bottom(), form.Command1_0->geometry().top());
}

TEST_F(AnalysisWindowFormTest, OkAndCancelSetTheTagAndHide) {
    // Index 0 clicks Command1_0 and expects the tag "OK"; index 1 clicks Command1_1 and expects
    // "CANCEL". Both clicks hide the form.
    for (int index : {0, 1}) {
        Vord_ShowOneObjAnalysh form(window_);
        form.show();
        QTest::mouseClick(index == 0 ? form.Command1_0 : form.Command1_1, Qt::LeftButton);
        EXPECT_EQ(form.Tag(), index == 0 ? "OK" : "CANCEL");
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(AnalysisWindowFormTest, SettingsShowTheProfitAndReadItBackWithItsFraction) {
    analysis::QtAnalysisDialogs forms; // the real forms, as the plug-in's root installs them
    // Installing the real dialogs makes the Settings action open the DefSettings form. The dialogs
    // are cleared again at the end of the test.
    analysis::SetDialogs(&forms);
    Vord_ShowOneObjAnalysh form(window_);
    form.show();
    QString shown;
    ModalDriver driver;
    // The driver answers the next modal dialog named DefSettings. It records the profit shown in
    // Text1, types "7,25" with a comma, and clicks Command1_0.
    driver.NextNamed("DefSettings", [&shown](QWidget* dialog) {
        auto* text = dialog->findChild<QLineEdit*>("Text1");
        shown = text->text();
        text->setText("7,25");
        ModalDriver::Click(dialog, "Command1_0");
    });
    // The modal dialog runs inside trigger(), so driver.Done() can be checked right after it
    // returns.
    Button(form, "Settings")->trigger();
    EXPECT_TRUE(driver.Done());
    // The stored profit is shown as "12,5", with a comma for the fraction, and "7,25" is read back
    // as 7.25.
    EXPECT_EQ(shown, "12,5");
    EXPECT_FLOAT_EQ(Settings().ProfitPercent, 7.25F);
    analysis::SetDialogs(nullptr);
}
