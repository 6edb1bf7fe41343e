/*
 * Drives the item-not-found recipe choice form, both built directly and opened modally through the
 * dialogs object. It checks the form's captions, which controls each choice enables, and the
 * answer tag the form returns. Modal runs go through ModalDriver: each handler is queued with
 * NextNamed or Next before the call that opens its window, and runs while that window is open,
 * clicking controls by object name. The fixture installs the real message boxes and register
 * browser for every test and removes them afterwards; some tests swap in a QueuedBrowser for
 * scripted picks. Answers seen here are SPECIAL with a note, SELECID plus the 0-based ticked line,
 * or TIMOKID plus the register id.
 */
#include "analysis/dialogs/forms/VordItemNotFound.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "analysis/dialogs/ChooseObjectDialog.h"
#include "analysis/dialogs/ItemNotFoundReason.h"
#include "analysis/dialogs/forms/QtChooseObjectDialog.h"
#include "analysis/dialogs/forms/QtVordDialogs.h"
#include "platform/ui/qt/QtUi.h"
#include "tests/analysis/dialogs/DialogsTestCatalogue.h"
#include "tests/analysis/dialogs/FormControls.h"
#include "tests/support/ModalDriver.h"

using analysis::Analysis;
using analysis::ItemNotFoundAnswer;
using analysis::kAllSizesDiffer;
using analysis::kNothingMatches;
using analysis::kSeveralExactMatches;
using analysis::kWidthDiffers;
using analysis::SetChooseObjectDialog;
using analysis::VordItemNotFound;
using morvi::Recordset;
using morvi::SetUi;

namespace {

// Reads the list's visible lines in display order, for comparing with the expected candidate
// lines.
std::vector<std::string> Lines(const QListWidget* list) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(list->count()));
    for (int i = 0; i < list->count(); ++i)
        lines.push_back(list->item(i)->text().toStdString());
    return lines;
}

// One flag per list line, true only for Qt::Checked, so a partially checked item would count as
// unticked.
std::vector<bool> Ticks(const QListWidget* list) {
    std::vector<bool> ticks;
    ticks.reserve(static_cast<std::size_t>(list->count()));
    for (int i = 0; i < list->count(); ++i)
        ticks.push_back(list->item(i)->checkState() == Qt::Checked);
    return ticks;
}

// Types a text key by key, as a keyboard with Greek letters does.
void TypeText(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        // The key code is unknown and the character travels only as the event text, which is what
        // a line edit inserts.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
}

// Answers the message box that "Συνέχεια" shows when nothing is chosen, checking its text.
void ExpectMessage(ModalDriver& driver, const char* text) {
    // Queued before the click that raises the box, so the handler is waiting when the box opens.
    driver.Next<QMessageBox>([text](QMessageBox* box) {
        EXPECT_EQ(box->text().toStdString(), text);
        EXPECT_EQ(box->buttons().size(), 1); // OK only
        ModalDriver::Click(box, "MsgOk");
    });
}

class ItemNotFoundForm : public QuestionFormTest {
protected:
    // Installs both hooks after the base set-up; TearDown clears them so nothing keeps pointing at
    // the fixture's members once they are destroyed.
    void SetUp() override {
        QuestionFormTest::SetUp();
        SetUi(&boxes_); // the real message boxes and item-register browser
        analysis::SetChooseObjectDialog(&browser_);
    }
    void TearDown() override {
        analysis::SetChooseObjectDialog(nullptr);
        SetUi(nullptr);
    }

    // Owned by the fixture so they live as long as the global hooks point at them.
    morvi::QtUi boxes_;
    analysis::QtChooseObjectDialog browser_;
};

TEST_F(ItemNotFoundForm, OpensWithTheSpecialConstructionChosen) {
    // A fresh form with no initialization: checks captions, fonts and the starting state before
    // any reason or candidates are given.
    VordItemNotFound form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Επιλογή συνταγής"));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    const struct {
        const char* name;
        const char* text;
    } texts[] = {
        {"Label1_1", "Δεν βρέθηκε εγγραφή στο μητρώο ειδών που να ταιριάζει με το αντικείμενο:"},
        {"Option1_0", "Θα επιλέξω την συνταγή ενός από αυτά που ταιριάζουν περισσότερο"},
        {"Option1_1", "Δεν θέλω ανάλυση για το συγκεκριμένο αντικείμενο (να μαρκαριστεί σαν "
                      "ειδική κατασκευή)"},
        {"Option1_2", "Θα επιλέξω την συνταγή άλλου αντικειμένου του μητρώου ειδών"},
        {"Command3", "  Μητρώο       ειδών"},
        {"Command1", "Συνέχεια"},
    };
    for (const auto& t : texts) {
        QWidget* control = Control<QWidget>(&form, t.name);
        ASSERT_NE(control, nullptr);
        // Captions sit either on labels or on buttons; radio and push buttons both derive from
        // QAbstractButton, so one of the two casts applies to every name in the table.
        const QString text = qobject_cast<QLabel*>(control)
                                 ? qobject_cast<QLabel*>(control)->text()
                                 : qobject_cast<QAbstractButton*>(control)->text();
        EXPECT_EQ(text.toStdString(), t.text) << t.name;
        EXPECT_EQ(control->font().family(), QStringLiteral("Arial Greek")) << t.name;
    }
    // The default choice is Option1_1, the special construction, which leaves only the note
    // enabled.
    EXPECT_TRUE(form.Option1_1->isChecked());
    EXPECT_FALSE(form.Option1_0->isChecked());
    EXPECT_FALSE(form.List1->isEnabled()); // visible but disabled
    EXPECT_TRUE(form.Text1->isEnabled());
    EXPECT_EQ(form.Text1->text(), QStringLiteral("Σημείωση :"));
    EXPECT_FALSE(form.Label3->isEnabled());
    EXPECT_FALSE(form.Command3->isEnabled());
    EXPECT_TRUE(form.Label4->frameShape() == QFrame::Box);
    // Both tags start empty: nothing is picked until a line or a register object is chosen.
    EXPECT_TRUE(form.Tag().isEmpty());
    EXPECT_TRUE(form.Label3Tag().isEmpty());
}

TEST_F(ItemNotFoundForm, HeadingAndLinesForEveryReason) {
    for (const CandidateListCase& c : CandidateListCases()) {
        VordItemNotFound form;
        // Reasons with no expected lines get an empty recordset, so the list stays empty.
        Recordset rows = c.lines.empty() ? Recordset() : DialogsTestCatalogue::CandidateRows();
        form.InitializeFromAnalMat(*Analysis().AnalyshWorkList.Item(1), rows, c.reason);
        // Label2 describes work-list item 1 the same way whatever the reason.
        EXPECT_EQ(form.Label2->text().toStdString(),
                  "Ντουλάπια, Κρεμαστά, Ομάδα Α1, Ομάδα Β1, Σετ, Λευκό (60x58.5x72) (1,8)");
        EXPECT_EQ(form.Label4->text().toStdString(), c.heading) << c.reason;
        EXPECT_EQ(Lines(form.List1), c.lines) << c.reason;
        EXPECT_EQ(Ticks(form.List1), std::vector<bool>(c.lines.size(), false)) << c.reason;
        // Choosing among candidates is offered only when there is at least one line.
        EXPECT_EQ(form.Option1_0->isEnabled(), !c.lines.empty()) << c.reason;
        EXPECT_TRUE(form.Option1_1->isChecked()) << c.reason;
    }
}

TEST_F(ItemNotFoundForm, EachWayEnablesItsOwnControls) {
    VordItemNotFound form;
    Recordset rows = DialogsTestCatalogue::CandidateRows();
    form.InitializeFromAnalMat(*Analysis().AnalyshWorkList.Item(1), rows, kSeveralExactMatches);
    // Shown so that mouse clicks reach the radio buttons.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Option1_0 enables the list, Option1_2 the Label3 caption and the register button, Option1_1
    // the note; the order starts away from the default Option1_1, so every click changes the
    // choice.
    const struct {
        QRadioButton* option;
        bool list, note, label3, browser;
    } cases[] = {
        {form.Option1_0, true, false, false, false},
        {form.Option1_2, false, false, true, true},
        {form.Option1_1, false, true, false, false},
    };
    for (const auto& c : cases) {
        QTest::mouseClick(c.option, Qt::LeftButton);
        EXPECT_TRUE(c.option->isChecked()) << c.option->objectName().toStdString();
        EXPECT_EQ(form.List1->isEnabled(), c.list) << c.option->objectName().toStdString();
        EXPECT_EQ(form.Text1->isEnabled(), c.note);
        EXPECT_EQ(form.Label3->isEnabled(), c.label3);
        EXPECT_EQ(form.Command3->isEnabled(), c.browser);
    }
    form.hide();
}

TEST_F(ItemNotFoundForm, NothingListedAnswersSpecialWithTheNote) {
    ModalDriver driver;
    driver.NextNamed("VordItemNotFound", [](QWidget* form) {
        EXPECT_FALSE(Control<QRadioButton>(form, "Option1_0")->isEnabled());
        EXPECT_EQ(Control<QListWidget>(form, "List1")->count(), 0);
        ModalDriver::Click(form, "Command1");
    });
    Recordset none;
    // With no edit, the default note text comes back as the note.
    std::optional<ItemNotFoundAnswer> answer = dialogs_.ItemNotFound(1, none, kNothingMatches);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->tag, "SPECIAL");
    EXPECT_EQ(answer->note, "Σημείωση :");

    // A typed note keeps at most 30 characters.
    driver.NextNamed("VordItemNotFound", [](QWidget* form) {
        auto* note = Control<QLineEdit>(form, "Text1");
        note->clear();
        // The text is longer than 30 characters and the note keeps its first 30: "Ειδική" (6),
        // space, "ντουλάπα" (8), space, "με" (2), space, "καμπύλη" (7), space, "πλά" (3) make 30.
        TypeText(note, QStringLiteral("Ειδική ντουλάπα με καμπύλη πλάτη, βαμμένη"));
        ModalDriver::Click(form, "Command1");
    });
    answer = dialogs_.ItemNotFound(1, none, kNothingMatches);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->tag, "SPECIAL");
    EXPECT_EQ(answer->note, "Ειδική ντουλάπα με καμπύλη πλά");
}

TEST_F(ItemNotFoundForm, TickedLineAnswersItsPosition) {
    // Each case chooses Option1_0, clicks lines in order, then reads the ticks and the answer; the
    // tag ends with the 0-based index of the ticked line.
    const struct {
        std::vector<int> clicks;
        std::vector<bool> ticks;
        const char* tag;
    } cases[] = {
        {{1}, {false, true, false}, "SELECID1"},
        {{2, 0}, {true, false, false}, "SELECID0"}, // one tick at most
        {{0, 0}, {true, false, false}, "SELECID0"}, // clicking the ticked line keeps it
        {{2}, {false, false, true}, "SELECID2"},
    };
    for (const auto& c : cases) {
        std::vector<bool> ticks;
        ModalDriver driver;
        driver.NextNamed("VordItemNotFound", [&](QWidget* form) {
            auto* list = Control<QListWidget>(form, "List1");
            // The list is disabled until Option1_0 is chosen, so this click must come before the
            // line clicks.
            QTest::mouseClick(Control<QRadioButton>(form, "Option1_0"), Qt::LeftButton);
            for (int line : c.clicks)
                ClickLine(list, line);
            ticks = Ticks(list);
            ModalDriver::Click(form, "Command1");
        });
        Recordset rows = DialogsTestCatalogue::CandidateRows();
        const std::optional<ItemNotFoundAnswer> answer =
            dialogs_.ItemNotFound(1, rows, kSeveralExactMatches);
        EXPECT_EQ(ticks, c.ticks) << c.tag;
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->tag, c.tag);
    }
}

TEST_F(ItemNotFoundForm, NoTickedLineShowsTheMessageAndStays) {
    bool stayed = false;
    ModalDriver driver;
    driver.NextNamed("VordItemNotFound", [&](QWidget* form) {
        QTest::mouseClick(Control<QRadioButton>(form, "Option1_0"), Qt::LeftButton);
        // Queued before Command1, because that click raises the message box while the form stays
        // open.
        ExpectMessage(driver, "Δεν έχει επιλεγεί κάποιο αντικείμενο");
        ModalDriver::Click(form, "Command1");
        // Read after the message is answered: the form must still be open for a second try.
        stayed = form->isVisible();
        ClickLine(Control<QListWidget>(form, "List1"), 2);
        ModalDriver::Click(form, "Command1");
    });
    Recordset rows = DialogsTestCatalogue::CandidateRows();
    const std::optional<ItemNotFoundAnswer> answer = dialogs_.ItemNotFound(1, rows, kWidthDiffers);
    // Done confirms that both the form handler and the message handler ran.
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(stayed);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->tag, "SELECID2");
}

TEST_F(ItemNotFoundForm, EscAndTheCloseBoxAnswerAsContinue) {
    for (const bool escape : {true, false}) {
        bool stayed = false;
        ModalDriver driver;
        driver.NextNamed("VordItemNotFound", [&](QWidget* form) {
            const auto leave = [&] {
                if (escape)
                    QTest::keyClick(form, Qt::Key_Escape);
                else
                    form->close(); // the close box a window manager shows
            };
            QTest::mouseClick(Control<QRadioButton>(form, "Option1_0"), Qt::LeftButton);
            ExpectMessage(driver, "Δεν έχει επιλεγεί κάποιο αντικείμενο");
            leave();
            stayed = form->isVisible();
            ClickLine(Control<QListWidget>(form, "List1"), 2);
            leave();
        });
        Recordset rows = DialogsTestCatalogue::CandidateRows();
        const std::optional<ItemNotFoundAnswer> answer =
            dialogs_.ItemNotFound(1, rows, kWidthDiffers);
        EXPECT_TRUE(driver.Done()) << escape;
        EXPECT_TRUE(stayed) << escape;
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->tag, "SELECID2") << escape;
    }
}

TEST_F(ItemNotFoundForm, RegisterObjectFromTheBrowser) {
    QueuedBrowser browser({0, 1234}); // first left with "Επιστροφή", then 1234 chosen
    // Replaces the fixture's real browser for this test only; it is cleared right after the call.
    SetChooseObjectDialog(&browser);
    std::vector<QString> label3;
    bool stayed = false;
    ModalDriver driver;
    driver.NextNamed("VordItemNotFound", [&](QWidget* form) {
        QTest::mouseClick(Control<QRadioButton>(form, "Option1_2"), Qt::LeftButton);
        // With Option1_2 chosen and no register object picked yet, Continue raises this message
        // instead of answering.
        ExpectMessage(driver, "Δεν έχει επιλεγεί κάποιο αντικείμενο από το μητρώο ειδών");
        ModalDriver::Click(form, "Command1");
        stayed = form->isVisible();
        ModalDriver::Click(form, "Command3"); // cancelled: Label3 keeps its text
        label3.push_back(Control<QLabel>(form, "Label3")->text());
        ModalDriver::Click(form, "Command3");
        label3.push_back(Control<QLabel>(form, "Label3")->text());
        ModalDriver::Click(form, "Command1");
    });
    Recordset rows = DialogsTestCatalogue::CandidateRows();
    const std::optional<ItemNotFoundAnswer> answer =
        dialogs_.ItemNotFound(1, rows, kAllSizesDiffer);
    SetChooseObjectDialog(nullptr);
    EXPECT_TRUE(stayed);
    // Two openings: the cancelled one and the one that picked 1234.
    EXPECT_EQ(browser.Opened(), 2U);
    // Label3 stays empty after the cancel and shows the description of object 1234 after the pick.
    EXPECT_EQ(label3, (std::vector<QString>{
                          QString(), QStringLiteral("Ντουλάπια, Κρεμαστά, Ομάδα Α1, Ομάδα Β1, "
                                                    "Σετ, Λευκό (60x58,5x72) (1,8)")}));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->tag, "TIMOKID1234");
}

// Uses the fixture's real browser rather than a queued one, so the actual VordChooseObject window
// has to open.
TEST_F(ItemNotFoundForm, RegisterButtonOpensTheItemRegisterBrowser) {
    bool browserShown = false;
    QString label3;
    ModalDriver driver;
    driver.NextNamed("VordItemNotFound", [&](QWidget* form) {
        QTest::mouseClick(Control<QRadioButton>(form, "Option1_2"), Qt::LeftButton);
        // Queued inside the form's handler and before Command3, because the browser opens as a
        // nested modal window while this handler is running.
        driver.NextNamed("VordChooseObject", [&](QWidget* browser) {
            browserShown = true;
            ModalDriver::Click(browser, "Command1_1"); // "Επιστροφή"
        });
        ModalDriver::Click(form, "Command3");
        label3 = Control<QLabel>(form, "Label3")->text();
        // Switching back to Option1_1 makes Continue answer SPECIAL without any register pick.
        QTest::mouseClick(Control<QRadioButton>(form, "Option1_1"), Qt::LeftButton);
        ModalDriver::Click(form, "Command1");
    });
    Recordset rows = DialogsTestCatalogue::CandidateRows();
    const std::optional<ItemNotFoundAnswer> answer =
        dialogs_.ItemNotFound(1, rows, kAllSizesDiffer);
    EXPECT_TRUE(browserShown);
    // Leaving the browser with "Επιστροφή" picks nothing, so Label3 stays empty.
    EXPECT_TRUE(label3.isEmpty());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->tag, "SPECIAL");
}

} // namespace
