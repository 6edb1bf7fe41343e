/*
 * Tests the catalogue choice form in Qt: its captions and controls, how ShowCatalogues fills and
 * sorts the two lists, and how the form answers through a click, a double-click or Esc.
 * ModalDriver runs each interaction inside exec() and fires when the form shows. The form answers
 * by itself when one catalogue or none can be analysed. Load is also exercised on a test solution
 * database, where analyses of catalogues not in use are deleted at load and a missing database is
 * reported.
 */
#include "analysis/foundation/forms/ChooseCat2Analyse.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"
#include "tests/analysis/foundation/ChooseCatTestSolution.h"
#include "tests/support/ModalDriver.h"

using analysis::CatalogueChoiceList;
using analysis::CatalogueState;
using analysis::ChooseCat2Analyse;
using morvi::FitWidth;

namespace {

using namespace choosecat;
using State = CatalogueState;

// Converts std::string to QString for comparison with the form's answers.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QStringList Texts(const QListWidget* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) {
        texts << box->item(i)->text();
    }
    return texts;
}

// Three analysable catalogues (one with a stored analysis) and one without structure links.
CatalogueChoiceList ThreeToChoose() {
    CatalogueChoiceList list;
    list.AddCatalogueEntry("Ντουλάπες", "UID-1", State::Analysable);
    list.AddCatalogueEntry("Βιβλιοθήκες", "UID-2", State::NotAnalysable);
    list.AddCatalogueEntry("Κουζίνες", "UID-3", State::Analysable);
    list.AddCatalogueEntry("Γραφεία", "UID-4", State::Analysable);
    list.MarkCatalogueAnalysed("UID-1", 1250.0f);
    return list;
}

// Checks the form before any catalogue is loaded: the texts, the bold labels, the disabled List2,
// and a 2-pixel green Line1.
TEST(ChooseCat2Analyse, ShowsCaptionAndControls) {
    ChooseCat2Analyse form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Επιλογή καταλόγου ειδών για ανάλυση"));
    auto* label1 = form.findChild<QLabel*>("Label1");
    auto* label2 = form.findChild<QLabel*>("Label2");
    auto* list1 = form.findChild<QListWidget*>("List1");
    auto* list2 = form.findChild<QListWidget*>("List2");
    auto* line = form.findChild<QFrame*>("Line1");
    auto* analyse = form.findChild<QPushButton*>("Command1_0");
    auto* back = form.findChild<QPushButton*>("Command1_1");
    ASSERT_TRUE(label1 && label2 && list1 && list2 && line && analyse && back);
    EXPECT_EQ(label1->text(), QStringLiteral("Κατάλογοι ειδών σε χρήση χωρίς ανάλυση υλικών"));
    EXPECT_EQ(label2->text(), QStringLiteral("Κατάλογοι ειδών σε χρήση με ανάλυση υλικών"));
    EXPECT_TRUE(label1->font().bold());
    EXPECT_TRUE(label2->font().bold());
    EXPECT_EQ(analyse->text(), QStringLiteral("Ανάλυση καταλόγου"));
    EXPECT_EQ(back->text(), QStringLiteral("Επιστροφή"));
    EXPECT_FALSE(list2->isEnabled());
    EXPECT_EQ(line->palette().color(QPalette::Window), QColor(0x00, 0x80, 0x00));
    EXPECT_EQ(line->height(), 2);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint); // no control box
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_TRUE(form.Tag().isEmpty());
}

// UserRole holds each catalogue's 1-based position in the order it was added. Γραφεία was added
// fourth, so it holds 4; Ντουλάπες first, so 1; Βιβλιοθήκες second, so 2.
TEST(ChooseCat2Analyse, ListsTheCataloguesSortedWithTheirPositions) {
    ChooseCat2Analyse form;
    form.ShowCatalogues(ThreeToChoose());
    auto* list1 = form.findChild<QListWidget*>("List1");
    auto* list2 = form.findChild<QListWidget*>("List2");
    EXPECT_EQ(Texts(list1), (QStringList{"Γραφεία", "Κουζίνες", "Ντουλάπες (1250)"}));
    EXPECT_EQ(Texts(list2), QStringList{"Βιβλιοθήκες"});
    EXPECT_EQ(list1->item(0)->data(Qt::UserRole).toInt(), 4);
    EXPECT_EQ(list1->item(2)->data(Qt::UserRole).toInt(), 1);
    EXPECT_EQ(list2->item(0)->data(Qt::UserRole).toInt(), 2);
    EXPECT_TRUE(list1->item(0)->isSelected()); // the first in sorted order
    EXPECT_FALSE(list2->isEnabled());
}

// How the user leaves the form, and what it answers.
TEST(ChooseCat2Analyse, AnswersAsTheUserChooses) {
    struct Case {
        const char* label;
        std::function<void(ChooseCat2Analyse*)> act;
        const char* tag;
        std::string uid;
    };
    auto list1 = [](ChooseCat2Analyse* form) { return form->findChild<QListWidget*>("List1"); };
    // Clicks the centre of the row's rectangle inside the viewport, where the list receives mouse
    // events.
    auto clickRow = [&](ChooseCat2Analyse* form, int row) {
        QListWidget* box = list1(form);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {},
                          box->visualItemRect(box->item(row)).center());
    };
    // Rows are in sorted order: row 1 is Κουζίνες (UID-3) and row 2 is Ντουλάπες (UID-1). A
    // double-click answers OK without a button. The uid comes back padded by FitWidth to 36
    // characters.
    const Case cases[] = {
        {"first item as selected at load",
         [](ChooseCat2Analyse* form) { ModalDriver::Click(form, "Command1_0"); }, "OK",
         FitWidth("UID-4", 36)},
        {"another item clicked",
         [&](ChooseCat2Analyse* form) {
             clickRow(form, 2);
             ModalDriver::Click(form, "Command1_0");
         },
         "OK", FitWidth("UID-1", 36)},
        {"double click",
         [&](ChooseCat2Analyse* form) {
             QListWidget* box = list1(form);
             const QPoint at = box->visualItemRect(box->item(1)).center();
             QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, at);
         },
         "OK", FitWidth("UID-3", 36)},
        {"Επιστροφή", [](ChooseCat2Analyse* form) { ModalDriver::Click(form, "Command1_1"); },
         "CANCEL", "NOT_FOUND"},
        {"Esc in the list",
         [&](ChooseCat2Analyse* form) {
             list1(form)->setFocus();
             QTest::keyClick(list1(form), Qt::Key_Escape);
         },
         "CANCEL", "NOT_FOUND"},
    };
    // A fresh form for each case, so the Tag and uid of one case cannot carry into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ChooseCat2Analyse form;
        form.ShowCatalogues(ThreeToChoose());
        // Set inside the callback. It proves the form was still visible with an empty Tag after
        // activation, so with three analysable catalogues it did not answer by itself.
        bool waited = false;
        ModalDriver driver;
        // The callback runs once the modal form is shown inside exec(). exec() returns after the
        // act closes the form.
        driver.Next<ChooseCat2Analyse>([&](ChooseCat2Analyse* shown) {
            QApplication::processEvents(); // the activation has run: the form still waits
            waited = shown->isVisible() && shown->Tag().isEmpty();
            c.act(shown);
        });
        form.exec();
        // Done confirms that the queued callback actually ran.
        EXPECT_TRUE(driver.Done());
        EXPECT_TRUE(waited);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.Tag().toStdString(), c.tag);
        EXPECT_EQ(form.Catalogue2Analyse_UID().toStdString(), c.uid);
    }
}

// With nothing selected, Ανάλυση καταλόγου leaves the form open. Επιστροφή then closes it with
// NOT_FOUND, which also ends exec().
TEST(ChooseCat2Analyse, NothingSelectedKeepsTheFormWaiting) {
    ChooseCat2Analyse form;
    form.ShowCatalogues(ThreeToChoose());
    bool stillShown = false;
    ModalDriver driver;
    driver.Next<ChooseCat2Analyse>([&](ChooseCat2Analyse* shown) {
        shown->findChild<QListWidget*>("List1")->clearSelection();
        ModalDriver::Click(shown, "Command1_0");
        stillShown = shown->isVisible();
        ModalDriver::Click(shown, "Command1_1");
    });
    form.exec();
    EXPECT_TRUE(stillShown);
    EXPECT_EQ(form.Catalogue2Analyse_UID(), QStringLiteral("NOT_FOUND"));
}

// The form answers by itself when it shows: one analysable catalogue or none.
TEST(ChooseCat2Analyse, AnswersWithoutWaiting) {
    // Each case lists the catalogues, the tag expected and the uid expected.
    struct Case {
        const char* label;
        CatalogueChoiceList list;
        const char* tag;
        std::string uid;
    };
    CatalogueChoiceList one;
    one.AddCatalogueEntry("Βιβλιοθήκες", "UID-2", State::NotAnalysable);
    one.AddCatalogueEntry("Κουζίνες", "UID-3", State::Analysable);
    CatalogueChoiceList onlyNotAnalysable;
    onlyNotAnalysable.AddCatalogueEntry("Βιβλιοθήκες", "UID-2", State::NotAnalysable);
    // A single analysable catalogue is taken as OK, and a catalogue without structure links does
    // not count. With none analysable, or no catalogue at all, the answer is CANCEL with
    // NOT_FOUND.
    const Case cases[] = {
        {"one analysable", one, "OK", FitWidth("UID-3", 36)},
        {"none analysable", onlyNotAnalysable, "CANCEL", "NOT_FOUND"},
        {"no catalogue", CatalogueChoiceList{}, "CANCEL", "NOT_FOUND"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ChooseCat2Analyse form;
        form.ShowCatalogues(c.list);
        form.show(); // as exec() shows it, without a loop that could wait forever
        QApplication::processEvents();
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.Tag().toStdString(), c.tag);
        EXPECT_EQ(form.Catalogue2Analyse_UID().toStdString(), c.uid);
    }
}

using ChooseCat2AnalyseOnSolution = ChooseCatSolutionTest;

// Solution 3 has A and B in use. The wardrobe brings in catalogue Γ, and the analysis of A makes
// it show "(1250)". B stays in List2, and the analysis of kUidOld is deleted during Load, before
// any choice is made. Esc on the form answers CANCEL and does not bring the stale analysis back.
TEST_F(ChooseCat2AnalyseOnSolution, LoadsTheSolutionAndDeletesStaleAnalysesEvenWhenLeft) {
    ASSERT_TRUE(solution.AddRow(3, kUidA, "Κατάλογος Α"));
    ASSERT_TRUE(solution.AddRow(3, kUidB, "Κατάλογος Β"));
    ChooseCatTestSolution::AddWardrobe(WardrobeHead("BRMV1.00.005", "Κατάλογος Γ", kUidC));
    const std::int32_t ofA = ChooseCatTestSolution::AddAnalysis(AnalysisHead(kUidA), 1250);
    const std::int32_t stale = ChooseCatTestSolution::AddAnalysis(AnalysisHead(kUidOld), 80);

    ChooseCat2Analyse form;
    ASSERT_TRUE(form.Load(solution.SolutionDb(), 3, enumRecord));
    EXPECT_FALSE(ChooseCatTestSolution::Holds(stale)); // deleted at load, before any choice
    EXPECT_TRUE(ChooseCatTestSolution::Holds(ofA));

    QStringList shown1;
    QStringList shown2;
    ModalDriver driver;
    driver.Next<ChooseCat2Analyse>([&](ChooseCat2Analyse* shownForm) {
        shown1 = Texts(shownForm->findChild<QListWidget*>("List1"));
        shown2 = Texts(shownForm->findChild<QListWidget*>("List2"));
        QTest::keyClick(shownForm, Qt::Key_Escape);
    });
    form.exec();
    EXPECT_EQ(shown1, (QStringList{"Κατάλογος Α (1250)", "Κατάλογος Γ"}));
    EXPECT_EQ(shown2, QStringList{"Κατάλογος Β"});
    EXPECT_EQ(form.Tag(), QStringLiteral("CANCEL"));
    EXPECT_EQ(form.Catalogue2Analyse_UID(), QStringLiteral("NOT_FOUND"));
    EXPECT_FALSE(ChooseCatTestSolution::Holds(stale));
    EXPECT_TRUE(solution.Messages().empty());
}

// A database path that does not exist makes Load return false. One message starting "Σφάλμα: Η
// βάση της λύσης " is reported, and the empty form then answers CANCEL by itself.
TEST_F(ChooseCat2AnalyseOnSolution, AFaultyDatabaseIsReportedAndAnswersNotFound) {
    ASSERT_TRUE(solution.AddRow(3, kUidA, "Κατάλογος Α"));
    ChooseCat2Analyse form;
    EXPECT_FALSE(form.Load(solution.SolutionDb() + ".missing", 3, enumRecord));
    form.show();
    QApplication::processEvents(); // ends by itself
    EXPECT_EQ(form.Tag(), QStringLiteral("CANCEL"));
    EXPECT_EQ(form.Catalogue2Analyse_UID(), QStringLiteral("NOT_FOUND"));
    ASSERT_EQ(solution.Messages().size(), 1u);
    EXPECT_EQ(solution.Messages()[0].rfind("Σφάλμα: Η βάση της λύσης ", 0), 0u);
}

// Four rows of one uid count as one catalogue, so the form answers OK with that uid as soon as it
// shows.
TEST_F(ChooseCat2AnalyseOnSolution, OneCatalogueInUseIsTakenAtOnce) {
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(solution.AddRow(3, kUidA, "Κατάλογος Α"));
    }
    ChooseCat2Analyse form;
    ASSERT_TRUE(form.Load(solution.SolutionDb(), 3, enumRecord));
    form.show();
    QApplication::processEvents();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.Tag(), QStringLiteral("OK"));
    EXPECT_EQ(form.Catalogue2Analyse_UID(), Q(FitWidth(kUidA, 36)));
}

} // namespace
