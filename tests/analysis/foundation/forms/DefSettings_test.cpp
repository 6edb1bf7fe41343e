/*
 * Tests the settings dialog, which shows a profit percentage and a three-column grid of a
 * catalogue's structure parameters, and stores them under registry keys for that catalogue. The
 * fixture seeds a stored value for the first parameter, plus entries in two other sections that
 * only the "clear" button touches. Most tests call RunDefSettings and let ModalDriver press the
 * buttons. They then check Settings().ProfitPercent, the stored values (named by the parameter
 * with blanks removed and upper-cased), and that RegOpenKeyCount is back to zero. Ok stores, Άκυρο
 * stores nothing, and a profit that cannot be held is refused while the parameters are still
 * stored.
 */
#include "analysis/foundation/forms/DefSettings.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "analysis/foundation/RegistrySettings.h"
#include "platform/ui/qt/QtUi.h"
#include "platform/ui/qt/SpreadGrid.h"
#include "tests/analysis/foundation/SettingsTestRegistry.h"
#include "tests/support/ModalDriver.h"

using analysis::CatalogueKey;
using analysis::DefSettings;
using analysis::kVordParam;
using analysis::kVordSetQuest;
using analysis::kVordSVord;
using analysis::ResetSettings;
using analysis::RunDefSettings;
using analysis::Settings;
using analysis::VordParamSetting;
using morvi::RegOpenKeyCount;
using morvi::SpreadGrid;

namespace {

// This catalogue uid picks the registry keys every test here reads and writes.
const std::string kUid = "{5D1C-ZOR}";

// Two parameters asked once for all orders; the first has a stored value.
class DefSettingsForm : public testing::Test {
protected:
    void SetUp() override {
        ResetSettings();
        // This is "Ύψος βάσης" stored as 12, overriding its default of 10 in the grid.
        SettingsTestRegistry::Set(CatalogueKey(kUid, kVordParam), "ΎΨΟΣΒΆΣΗΣ", "12");
        // These two entries exist only so that Command2 can be seen clearing their sections.
        SettingsTestRegistry::Set(CatalogueKey(kUid, kVordSVord), "SVORD3RECID4QTYPE4", "1");
        SettingsTestRegistry::Set(CatalogueKey(kUid, kVordSetQuest), "MD1CT1CL1QTYPE4", "MD2");
    }
    void TearDown() override { ResetSettings(); }

    static std::string Stored(const std::string& name) {
        return SettingsTestRegistry::Get(CatalogueKey(kUid, kVordParam), name);
    }

    SettingsTestRegistry registry_;
    // The second parameter has no stored value, so the grid shows its default 2.
    const std::vector<VordParamSetting> parameters_{{"Ύψος βάσης", "10"}, {"Τύπος πόρτας", "2"}};
};

TEST_F(DefSettingsForm, ShowsCaptionControlsAndTheValuesAtOpening) {
    DefSettings form(parameters_, kUid);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Ρυθμίσεις/Προδιαγραφές"));
    EXPECT_EQ(form.findChild<QLabel*>("Label1")->text(), QStringLiteral("Ποσοστό κέρδους"));
    // After SetUp's ResetSettings the profit field shows 0.
    EXPECT_EQ(form.findChild<QLineEdit*>("Text1")->text(), QStringLiteral("0"));
    EXPECT_EQ(form.findChild<QLabel*>("Label2")->text(), QStringLiteral("%"));
    EXPECT_EQ(form.findChild<QPushButton*>("Command2")->text(),
              QStringLiteral("Ακύρωση Προεπιλογών"));
    EXPECT_EQ(form.findChild<QPushButton*>("Command1_0")->text(), QStringLiteral("Οκ"));
    EXPECT_EQ(form.findChild<QPushButton*>("Command1_1")->text(), QStringLiteral("Άκυρο"));
    // The tag stays empty until a button sets it.
    EXPECT_TRUE(form.Tag().isEmpty());

    auto* grid = form.findChild<SpreadGrid*>("Spread1");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->MaxCols(), 3);
    EXPECT_EQ(grid->ColHeaderText(1), QStringLiteral("Παράμετρος"));
    EXPECT_EQ(grid->ColHeaderText(2), QStringLiteral("Αρχ.Τιμή"));
    EXPECT_EQ(grid->ColHeaderText(3), QStringLiteral("Νέα τιμή"));
    ASSERT_EQ(grid->MaxRows(), 2);
    // Each row holds the name, the starting value (stored, else default) and a new value that
    // starts equal to it.
    const QString expected[2][3] = {{"Ύψος βάσης", "12", "12"}, {"Τύπος πόρτας", "2", "2"}};
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 3; ++col)
            EXPECT_EQ(grid->GetText(col, row), expected[row - 1][col - 1]) << col << "," << row;
    // Only the new-value column is left editable.
    EXPECT_TRUE(grid->IsLocked(1, 1));
    EXPECT_TRUE(grid->IsLocked(2, 1));
    EXPECT_FALSE(grid->IsLocked(3, 1));
}

TEST_F(DefSettingsForm, OkStoresTheNewValuesAndTakesTheProfitWithItsFraction) {
    Settings().ProfitPercent = 12.5F;
    ModalDriver driver;
    driver.NextNamed("DefSettings", [](QWidget* w) {
        auto* text1 = w->findChild<QLineEdit*>("Text1");
        EXPECT_EQ(text1->text(), QStringLiteral("12,5")); // as the system writes numbers
        text1->setText(QStringLiteral("17,25"));
        // The user types the new value of the second parameter into column 3.
        auto* grid = w->findChild<SpreadGrid*>("Spread1");
        // The edit goes through F2 and the grid's own line editor, found in its viewport, so the
        // path a user takes is tested, not only SetText.
        grid->SetActiveCell(3, 2);
        QTest::keyClick(grid, Qt::Key_F2);
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("3"));
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(grid->GetText(3, 2), QStringLiteral("3"));
        ModalDriver::Click(w, "Command1_0");
    });
    RunDefSettings(nullptr, parameters_, kUid);
    EXPECT_TRUE(driver.Done());

    // "17,25" with a comma is taken as 17.25.
    EXPECT_FLOAT_EQ(Settings().ProfitPercent, 17.25F);
    // The untouched parameter keeps its stored 12.
    EXPECT_EQ(Stored("ΎΨΟΣΒΆΣΗΣ"), "12");
    EXPECT_EQ(Stored("ΤΎΠΟΣΠΌΡΤΑΣ"), "3"); // normalised name: no blank, upper case
    EXPECT_EQ(RegOpenKeyCount(), 0);
}

TEST_F(DefSettingsForm, CancelStoresNothingAndKeepsTheProfit) {
    Settings().ProfitPercent = 12.5F;
    QString tag;
    ModalDriver driver;
    driver.NextNamed("DefSettings", [](QWidget* w) {
        w->findChild<QLineEdit*>("Text1")->setText(QStringLiteral("40"));
        w->findChild<SpreadGrid*>("Spread1")->SetText(3, 1, QStringLiteral("99"));
        w->findChild<SpreadGrid*>("Spread1")->SetText(3, 2, QStringLiteral("98"));
        ModalDriver::Click(w, "Command1_1");
    });
    RunDefSettings(nullptr, parameters_, kUid);
    EXPECT_TRUE(driver.Done());

    EXPECT_FLOAT_EQ(Settings().ProfitPercent, 12.5F);
    EXPECT_EQ(Stored("ΎΨΟΣΒΆΣΗΣ"), "12");
    // The second parameter was never written, though 98 was typed.
    EXPECT_EQ(Stored("ΤΎΠΟΣΠΌΡΤΑΣ"), "<missing>");

    // The answer a caller reads: "CANCEL" after "Άκυρο", empty after "Οκ".
    for (const char* button : {"Command1_1", "Command1_0"}) {
        DefSettings form(parameters_, kUid);
        ModalDriver answer;
        answer.NextNamed("DefSettings", [button](QWidget* w) { ModalDriver::Click(w, button); });
        form.exec();
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.Tag(), QString(button == std::string("Command1_1") ? "CANCEL" : ""));
    }
}

TEST_F(DefSettingsForm, ProfitTheStoredAnalysisCannotHoldIsRefusedAndTheOldOneKept) {
    // Installing QtUi makes the refusal appear as a real QMessageBox, answered by the second
    // queued handler.
    morvi::QtUi boxes; // the real message box
    morvi::SetUi(&boxes);
    Settings().ProfitPercent = 12.5F;
    ModalDriver driver;
    driver.NextNamed("DefSettings", [](QWidget* w) {
        w->findChild<QLineEdit*>("Text1")->setText(QStringLiteral("40000"));
        w->findChild<SpreadGrid*>("Spread1")->SetText(3, 2, QStringLiteral("3"));
        ModalDriver::Click(w, "Command1_0");
    });
    driver.Next<QMessageBox>([](QMessageBox* box) {
        EXPECT_TRUE(box->text().startsWith(QStringLiteral("Το ποσοστό κέρδους 40000 δεν γίνεται "
                                                          "δεκτό")))
            << box->text().toStdString();
        ModalDriver::Click(box, "MsgOk");
    });
    RunDefSettings(nullptr, parameters_, kUid);
    // The real message boxes are removed right after the run so later code does not meet them.
    morvi::SetUi(nullptr);
    EXPECT_TRUE(driver.Done());
    EXPECT_FLOAT_EQ(Settings().ProfitPercent, 12.5F);
    EXPECT_EQ(Stored("ΤΎΠΟΣΠΌΡΤΑΣ"), "3"); // the parameters are stored all the same
}

TEST_F(DefSettingsForm, ClearingKeptAnswersLeavesTheDialogOpen) {
    ModalDriver driver;
    driver.NextNamed("DefSettings", [](QWidget* w) {
        // Command2 deletes the two other sections at once while the dialog stays open.
        ModalDriver::Click(w, "Command2");
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(SettingsTestRegistry::KeyExists(CatalogueKey(kUid, kVordSVord)));
        EXPECT_FALSE(SettingsTestRegistry::KeyExists(CatalogueKey(kUid, kVordSetQuest)));
        // Cancelling afterwards shows that the clearing does not depend on Ok.
        ModalDriver::Click(w, "Command1_1");
    });
    RunDefSettings(nullptr, parameters_, kUid);
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(Stored("ΎΨΟΣΒΆΣΗΣ"), "12"); // the structure parameters stay
}

TEST_F(DefSettingsForm, CatalogueWithoutParametersListsNothing) {
    // An empty parameter list gives a grid with no rows.
    DefSettings form({}, "{NO-PARAMS}");
    EXPECT_EQ(form.findChild<SpreadGrid*>("Spread1")->MaxRows(), 0);
}

} // namespace
