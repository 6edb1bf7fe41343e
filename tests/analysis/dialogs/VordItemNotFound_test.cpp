#include "analysis/dialogs/VordItemNotFound.h"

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

#include "DialogsTestCatalogue.h"
#include "FormClicks.h"
#include "analysis/dialogs/ChooseObjectDialog.h"
#include "analysis/dialogs/ItemNotFoundReason.h"
#include "analysis/dialogs/QtVordDialogs.h"
#include "tests/support/ModalDriver.h"

namespace {

template <class T> T* Control(QWidget* form, const char* name) {
    T* control = form->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// Register objects 10, 11, 12 (status 1, 0, 1), positioned on their last row.
Recordset Candidates() {
    Recordset rows = DialogsTestCatalogue::Rows(
        "SELECT * FROM TIMOBJ WHERE TIM_ID=7 AND ID_TIMOBJ IN (10, 11, 12) ORDER BY ID_TIMOBJ");
    rows.MoveLast();
    return rows;
}

std::vector<std::string> Lines(const QListWidget* list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list->count(); ++i)
        lines.push_back(list->item(i)->text().toStdString());
    return lines;
}

std::vector<bool> Ticks(const QListWidget* list) {
    std::vector<bool> ticks;
    for (int i = 0; i < list->count(); ++i)
        ticks.push_back(list->item(i)->checkState() == Qt::Checked);
    return ticks;
}

// Types a text key by key, as a keyboard with Greek letters does.
void TypeText(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
}

// Answers the message box that "Συνέχεια" shows when nothing is chosen, checking its text.
void ExpectMessage(ModalDriver& driver, const char* text) {
    driver.Next<QMessageBox>([text](QMessageBox* box) {
        EXPECT_EQ(box->text().toStdString(), text);
        EXPECT_EQ(box->buttons().size(), 1); // OK only
        ModalDriver::Click(box, "MsgOk");
    });
}

class ItemNotFoundForm : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(catalogue_.Ok());
        DialogsTestCatalogue::MakeWorkList();
        SetUi(nullptr); // the real message boxes
    }

    DialogsTestCatalogue catalogue_;
    QtVordDialogs dialogs_;
};

TEST_F(ItemNotFoundForm, OpensWithTheSpecialConstructionChosen) {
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
        const QString text = qobject_cast<QLabel*>(control)
                                 ? qobject_cast<QLabel*>(control)->text()
                                 : qobject_cast<QAbstractButton*>(control)->text();
        EXPECT_EQ(text.toStdString(), t.text) << t.name;
        EXPECT_EQ(control->font().family(), QStringLiteral("Arial Greek")) << t.name;
    }
    EXPECT_TRUE(form.Option1_1->isChecked());
    EXPECT_FALSE(form.Option1_0->isChecked());
    EXPECT_FALSE(form.List1->isEnabled()); // visible but disabled
    EXPECT_TRUE(form.Text1->isEnabled());
    EXPECT_EQ(form.Text1->text(), QStringLiteral("Σημείωση :"));
    EXPECT_FALSE(form.Label3->isEnabled());
    EXPECT_FALSE(form.Command3->isEnabled());
    EXPECT_TRUE(form.Label4->frameShape() == QFrame::Box);
    EXPECT_TRUE(form.Tag().isEmpty());
    EXPECT_TRUE(form.Label3Tag().isEmpty());
}

TEST_F(ItemNotFoundForm, HeadingAndLinesForEveryReason) {
    const std::vector<std::string> status = {"Status : Eνεργό", "Status : Ανενεργό",
                                             "Status : Eνεργό"};
    const struct {
        std::int16_t reason;
        const char* heading;
        std::vector<std::string> lines;
    } cases[] = {
        {0, "Βρέθηκαν περισσότερες από μία εγγραφές στο μητρώο ειδών", status},
        {1,
         "Βρέθηκαν αντικείμενα με διαφορετικό μήκος",
         {"Μήκος : 40", "Μήκος : 45,5", "Μήκος : 100"}},
        {2,
         "Βρέθηκαν αντικείμενα με διαφορετικό πλάτος",
         {"Πλάτος : 30", "Πλάτος : 32", "Πλάτος : 35"}},
        {3, "Βρέθηκαν αντικείμενα με διαφορετικό ύψος", {"Ύψος : 72", "Ύψος : 80", "Ύψος : 90,25"}},
        {4,
         "Βρέθηκαν αντικείμενα με διαφορετικό μήκος σταθερού",
         {"Σταθερό : 1,6", "Σταθερό : 1,8", "Σταθερό : 2"}},
        {5,
         "Βρέθηκαν αντικείμενα με διαφορετικές διαστάσεις",
         {"Διαστάσεις : (40,30,72) Σταθερό:1,6", "Διαστάσεις : (45,5,32,80) Σταθερό:1,8",
          "Διαστάσεις : (100,35,90,25) Σταθερό:2"}},
        {99, "Δεν βρέθηκαν αντικείμενα που να ταιριάζουν", {}},
        {7, "Δεν βρέθηκαν αντικείμενα που να ταιριάζουν", {}},
    };
    for (const auto& c : cases) {
        VordItemNotFound form;
        Recordset rows = c.lines.empty() ? Recordset() : Candidates();
        form.InitializeFromAnalMat(*Analysis().AnalyshWorkList.Item(1), rows, c.reason);
        EXPECT_EQ(form.Label2->text().toStdString(),
                  "Ντουλάπια, Κρεμαστά, Ομάδα Α1, Ομάδα Β1, Σετ, Λευκό (60x58.5x72) (1,8)");
        EXPECT_EQ(form.Label4->text().toStdString(), c.heading) << c.reason;
        EXPECT_EQ(Lines(form.List1), c.lines) << c.reason;
        EXPECT_EQ(Ticks(form.List1), std::vector<bool>(c.lines.size(), false)) << c.reason;
        EXPECT_EQ(form.Option1_0->isEnabled(), !c.lines.empty()) << c.reason;
        EXPECT_TRUE(form.Option1_1->isChecked()) << c.reason;
    }
}

TEST_F(ItemNotFoundForm, EachWayEnablesItsOwnControls) {
    VordItemNotFound form;
    Recordset rows = Candidates();
    form.InitializeFromAnalMat(*Analysis().AnalyshWorkList.Item(1), rows, kSeveralExactMatches);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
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
    std::optional<ItemNotFoundAnswer> answer = dialogs_.ItemNotFound(1, none, kNothingMatches);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->tag, "SPECIAL");
    EXPECT_EQ(answer->note, "Σημείωση :");

    // A typed note keeps at most 30 characters.
    driver.NextNamed("VordItemNotFound", [](QWidget* form) {
        auto* note = Control<QLineEdit>(form, "Text1");
        note->clear();
        TypeText(note, QStringLiteral("Ειδική ντουλάπα με καμπύλη πλάτη, βαμμένη"));
        ModalDriver::Click(form, "Command1");
    });
    answer = dialogs_.ItemNotFound(1, none, kNothingMatches);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->tag, "SPECIAL");
    EXPECT_EQ(answer->note, "Ειδική ντουλάπα με καμπύλη πλά");
}

TEST_F(ItemNotFoundForm, TickedLineAnswersItsPosition) {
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
            QTest::mouseClick(Control<QRadioButton>(form, "Option1_0"), Qt::LeftButton);
            for (int line : c.clicks)
                ClickLine(list, line);
            ticks = Ticks(list);
            ModalDriver::Click(form, "Command1");
        });
        Recordset rows = Candidates();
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
        ExpectMessage(driver, "Δεν έχει επιλεγεί κάποιο αντικείμενο");
        ModalDriver::Click(form, "Command1");
        stayed = form->isVisible();
        ClickLine(Control<QListWidget>(form, "List1"), 2);
        ModalDriver::Click(form, "Command1");
    });
    Recordset rows = Candidates();
    const std::optional<ItemNotFoundAnswer> answer = dialogs_.ItemNotFound(1, rows, kWidthDiffers);
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(stayed);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->tag, "SELECID2");
}

// The item-register browser: first left with "CANCEL", then the register object 1234 chosen.
class StubBrowser : public ChooseObjectDialog {
public:
    ChooseObjectAnswer ChooseObject() override {
        if (++opened == 1)
            return {"CANCEL", std::nullopt};
        return {"ΟΚ", DialogsTestCatalogue::Rows(
                          "SELECT * FROM TIMOBJ WHERE ID_TIMOBJ=1234 AND TIM_ID=7")};
    }
    int opened = 0;
};

TEST_F(ItemNotFoundForm, RegisterObjectFromTheBrowser) {
    StubBrowser browser;
    SetChooseObjectDialog(&browser);
    std::vector<QString> label3;
    bool stayed = false;
    ModalDriver driver;
    driver.NextNamed("VordItemNotFound", [&](QWidget* form) {
        QTest::mouseClick(Control<QRadioButton>(form, "Option1_2"), Qt::LeftButton);
        ExpectMessage(driver, "Δεν έχει επιλεγεί κάποιο αντικείμενο από το μητρώο ειδών");
        ModalDriver::Click(form, "Command1");
        stayed = form->isVisible();
        ModalDriver::Click(form, "Command3"); // cancelled: Label3 keeps its text
        label3.push_back(Control<QLabel>(form, "Label3")->text());
        ModalDriver::Click(form, "Command3");
        label3.push_back(Control<QLabel>(form, "Label3")->text());
        ModalDriver::Click(form, "Command1");
    });
    Recordset rows = Candidates();
    const std::optional<ItemNotFoundAnswer> answer =
        dialogs_.ItemNotFound(1, rows, kAllSizesDiffer);
    SetChooseObjectDialog(nullptr);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(browser.opened, 2);
    EXPECT_EQ(label3, (std::vector<QString>{
                          QString(), QStringLiteral("Ντουλάπια, Κρεμαστά, Ομάδα Α1, Ομάδα Β1, "
                                                    "Σετ, Λευκό (60x58,5x72) (1,8)")}));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->tag, "TIMOKID1234");
}

TEST_F(ItemNotFoundForm, RegisterButtonOpensTheItemRegisterBrowser) {
    bool browserShown = false;
    QString label3;
    ModalDriver driver;
    driver.NextNamed("VordItemNotFound", [&](QWidget* form) {
        QTest::mouseClick(Control<QRadioButton>(form, "Option1_2"), Qt::LeftButton);
        driver.NextNamed("VordChooseObject", [&](QWidget* browser) {
            browserShown = true;
            ModalDriver::Click(browser, "Command1_1"); // "Επιστροφή"
        });
        ModalDriver::Click(form, "Command3");
        label3 = Control<QLabel>(form, "Label3")->text();
        QTest::mouseClick(Control<QRadioButton>(form, "Option1_1"), Qt::LeftButton);
        ModalDriver::Click(form, "Command1");
    });
    Recordset rows = Candidates();
    const std::optional<ItemNotFoundAnswer> answer =
        dialogs_.ItemNotFound(1, rows, kAllSizesDiffer);
    EXPECT_TRUE(browserShown);
    EXPECT_TRUE(label3.isEmpty());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->tag, "SPECIAL");
}

} // namespace
