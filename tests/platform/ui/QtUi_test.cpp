// The real boxes, answered through ModalDriver as a person would answer them.
#include "platform/ui/UiService.h"
#include "platform/ui/qt/QtUi.h"
#include "tests/support/ModalDriver.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

using morvi::MsgButtonObjectName;
using morvi::MsgButtons;
using morvi::MsgIcon;
using morvi::MsgResult;
using morvi::QtUi;
using morvi::ResetUi;
using morvi::Ui;
using morvi::UnansweredQuestion;

namespace {

// The texts are sorted so that a comparison does not depend on the order the style lays the
// buttons out in.
QStringList ButtonTexts(QMessageBox* box) {
    QStringList texts;
    for (QAbstractButton* button : box->buttons())
        texts << button->text();
    texts.sort();
    return texts;
}

// One case: the button set passed to MsgBox, the texts those buttons must show, and the result
// expected once the named button is clicked.
struct BoxCase {
    MsgButtons buttons;
    QStringList texts;
    QString click; // object name of the button clicked
    MsgResult expected;
};

} // namespace

TEST(QtUi, MessageBoxShowsGreekButtonsAndAnswersTheOneClicked) {
    const BoxCase cases[] = {
        {MsgButtons::Ok, {"OK"}, "MsgOk", MsgResult::Ok},
        {MsgButtons::OkCancel, {"OK", "Άκυρο"}, "MsgCancel", MsgResult::Cancel},
        {MsgButtons::YesNo, {"Ναι", "Όχι"}, "MsgYes", MsgResult::Yes},
        {MsgButtons::YesNo, {"Ναι", "Όχι"}, "MsgNo", MsgResult::No},
        {MsgButtons::YesNoCancel, {"Άκυρο", "Ναι", "Όχι"}, "MsgCancel", MsgResult::Cancel},
        {MsgButtons::RetryCancel, {"Άκυρο", "Επανάληψη"}, "MsgRetry", MsgResult::Retry},
    };
    // One QtUi serves every case. Each case gets its own driver, with its one step queued before
    // MsgBox is called, so the step answers the box that MsgBox opens.
    QtUi ui;
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.click.toStdString());
        QStringList shown;
        QString title;
        QString text;
        ModalDriver driver;
        driver.Next<QMessageBox>([&](QMessageBox* box) {
            shown = ButtonTexts(box);
            title = box->windowTitle();
            text = box->text();
            ModalDriver::Click(box, c.click);
        });
        MsgResult result = ui.MsgBox("Να διαγραφεί;", c.buttons, "Διαγραφή", MsgIcon::Question);
        EXPECT_TRUE(driver.Done());
        EXPECT_EQ(result, c.expected);
        QStringList expected = c.texts;
        expected.sort();
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(title, QString("Διαγραφή"));
        EXPECT_EQ(text, QString("Να διαγραφεί;"));
    }
}

// Escape picks Cancel where the box offers it, otherwise No, and Ok for a box with only Ok. The
// default button is always the first of the set.
TEST(QtUi, EscapeAnswersCancelOrNoAndTheFirstButtonIsTheDefault) {
    struct EscapeCase {
        MsgButtons buttons;
        MsgResult onEscape;
        MsgResult byDefault;
    };
    const EscapeCase cases[] = {
        {MsgButtons::Ok, MsgResult::Ok, MsgResult::Ok},
        {MsgButtons::OkCancel, MsgResult::Cancel, MsgResult::Ok},
        {MsgButtons::YesNo, MsgResult::No, MsgResult::Yes},
        {MsgButtons::YesNoCancel, MsgResult::Cancel, MsgResult::Yes},
        {MsgButtons::RetryCancel, MsgResult::Cancel, MsgResult::Retry},
    };
    QtUi ui;
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(MsgButtonObjectName(c.byDefault));
        QString defaultButton;
        ModalDriver driver;
        driver.Next<QMessageBox>([&](QMessageBox* box) {
            // The default button is identified by the object name QtUi gives it, the same name
            // MsgButtonObjectName returns.
            defaultButton = box->defaultButton()->objectName();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        EXPECT_EQ(ui.MsgBox("Συνέχεια;", c.buttons, "Τίτλος"), c.onEscape);
        EXPECT_EQ(defaultButton, QString::fromStdString(MsgButtonObjectName(c.byDefault)));
    }
}

TEST(QtUi, MessageBoxIconAndDefaultTitle) {
    QtUi ui;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    ModalDriver driver;
    driver.Next<QMessageBox>([&](QMessageBox* box) {
        icon = box->icon();
        title = box->windowTitle();
        ModalDriver::Click(box, "OK");
    });
    // An empty title falls back to the application's name.
    ui.MsgBox("Σφάλμα", MsgButtons::Ok, "", MsgIcon::Critical);
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(title, QApplication::applicationName());
}

TEST(QtUi, InputBoxGivesTheTypedTextOrEmptyWhenCancelled) {
    QtUi ui;
    QString prompt;
    QString shownDefault;
    QString okText;
    QString cancelText;
    ModalDriver driver;
    driver.Next<QInputDialog>([&](QInputDialog* dialog) {
        prompt = dialog->labelText();
        shownDefault = dialog->textValue();
        okText = dialog->okButtonText();
        cancelText = dialog->cancelButtonText();
        QLineEdit* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        // selectAll first, so that the typed 12,5 replaces the proposed 0 instead of joining it.
        QTest::keyClicks(edit, "12,5");
        ModalDriver::Click(dialog, "OK");
    });
    EXPECT_EQ(ui.InputBox("ΠΛΑΤΟΣ", "Ερώτηση", "0"), "12,5");
    EXPECT_EQ(prompt, QString("ΠΛΑΤΟΣ"));
    EXPECT_EQ(shownDefault, QString("0"));
    EXPECT_EQ(okText, QString("OK"));
    EXPECT_EQ(cancelText, QString("Άκυρο"));

    // Cancel gives an empty string, not the proposed text.
    driver.Next<QInputDialog>([](QInputDialog* dialog) { ModalDriver::Click(dialog, "Άκυρο"); });
    EXPECT_EQ(ui.InputBox("Αρχείο εξαγωγής", "Εξαγωγή αρχείου", "export.txt"), "");

    // OK without typing gives back the proposed text; the one driver took three steps in turn, and
    // Done checks that all of them were used.
    driver.Next<QInputDialog>([](QInputDialog* dialog) { ModalDriver::Click(dialog, "OK"); });
    EXPECT_EQ(ui.InputBox("Αρχείο εξαγωγής", "Εξαγωγή αρχείου", "export.txt"), "export.txt");
    EXPECT_TRUE(driver.Done());
}

// The box shows its title whole beside the title bar's icon and three buttons (each about as wide
// as the bar is high), and its field the text it proposes: a short name, where the title decides,
// and a long path.
TEST(QtUi, InputBoxIsWideEnoughToShowItsTitleAndTheTextItProposes) {
    QtUi ui;
    for (const QString& path :
         {QString("export.txt"),
          QString("/home/morvi/Έπιπλα Μορβή/παραγγελίες 2026/βιβλιοθήκη/export.txt")}) {
        SCOPED_TRACE(path.toStdString());
        // Sizes are read inside the step, while the dialog is open and laid out.
        int shown = 0, needed = 0, wide = 0, titleNeeds = 0;
        ModalDriver driver;
        driver.Next<QInputDialog>([&](QInputDialog* dialog) {
            QLineEdit* edit = dialog->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            shown = edit->width();
            needed = edit->fontMetrics().horizontalAdvance(path);
            wide = dialog->width();
            QFont bold = dialog->font();
            bold.setBold(true);
            titleNeeds = QFontMetrics(bold).horizontalAdvance(dialog->windowTitle()) +
                         4 * dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight);
            ModalDriver::Click(dialog, "OK");
        });
        EXPECT_EQ(ui.InputBox("Αρχείο εξαγωγής", "Εξαγωγή αρχείου", path.toStdString()),
                  path.toStdString());
        EXPECT_TRUE(driver.Done());
        EXPECT_GT(shown, needed);
        EXPECT_GE(wide, titleNeeds);
    }
}

TEST(QtUi, NoServiceIsChosenBecauseThereIsAnApplication) {
    // With the service reset, Ui() is not a QtUi even though a QApplication is running, and a
    // question throws UnansweredQuestion instead of opening a box.
    ResetUi();
    EXPECT_EQ(dynamic_cast<QtUi*>(&Ui()), nullptr);
    EXPECT_THROW(Ui().MsgBox("Αποθήκευση;", MsgButtons::YesNo, ""), UnansweredQuestion);
}

TEST(QtUi, CarriageReturnsBreakLines) {
    QtUi ui;
    QString text;
    ModalDriver driver;
    driver.Next<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        ModalDriver::Click(box, "MsgOk");
    });
    // Each lone \r and each \r\n becomes one \n, so \r\r gives an empty line.
    ui.MsgBox("Η παράμετρος\r\rΧ\r\nδεν βρέθηκε.", MsgButtons::Ok, "");
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(text, QString("Η παράμετρος\n\nΧ\nδεν βρέθηκε."));
}
