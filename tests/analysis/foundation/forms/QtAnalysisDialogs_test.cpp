// With a window, the analysis dialogs show the real forms, answered here as a person would.
#include "analysis/foundation/forms/QtAnalysisDialogs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "analysis/foundation/forms/ChooseCat2Analyse.h"
#include "analysis/foundation/forms/DefSettings.h"
#include "analysis/foundation/forms/VordShowOlderAnalysh.h"
#include "platform/text/Utf8.h"
#include "platform/ui/qt/SpreadGrid.h"
#include "tests/analysis/foundation/SettingsTestRegistry.h"
#include "tests/support/ModalDriver.h"

using analysis::CatalogueChoiceAnswer;
using analysis::CatalogueChoiceList;
using analysis::CatalogueState;
using analysis::ChooseCat2Analyse;
using analysis::DefSettings;
using analysis::Dialogs;
using analysis::QtAnalysisDialogs;
using analysis::ResetDialogs;
using analysis::ResetSettings;
using analysis::SetDialogs;
using analysis::Settings;
using analysis::VordShowOlderAnalysh;
using morvi::FitWidth;

namespace {

// Installs QtAnalysisDialogs as the global Dialogs(), so each call below opens a real form that
// ModalDriver answers.
class QtDialogsRoute : public testing::Test {
protected:
    void SetUp() override {
        SetDialogs(&forms_); // as the plug-in's root installs them with a window
        // This check proves that Dialogs() now returns the installed object, not a default.
        ASSERT_EQ(&Dialogs(), &forms_);
    }
    // The global must be reset, because forms_ is destroyed with the fixture.
    void TearDown() override { ResetDialogs(); }

    QtAnalysisDialogs forms_;
};

TEST_F(QtDialogsRoute, CatalogueChoiceShowsTheFormAndGivesItsAnswer) {
    CatalogueChoiceList list;
    // The entries are added in one order but shown sorted by name, Κουζίνες first.
    list.AddCatalogueEntry("Ντουλάπες", "UID-1", CatalogueState::Analysable);
    list.AddCatalogueEntry("Κουζίνες", "UID-3", CatalogueState::Analysable);
    QStringList shown;
    ModalDriver driver;
    driver.Next<ChooseCat2Analyse>([&shown](ChooseCat2Analyse* form) {
        auto* list1 = form->findChild<QListWidget*>("List1");
        for (int i = 0; i < list1->count(); ++i)
            shown << list1->item(i)->text();
        // Row 1 is Ντουλάπες as shown, so the answer carries UID-1, not the uid of the second
        // entry added.
        list1->setCurrentRow(1);
        ModalDriver::Click(form, "Command1_0");
    });
    const std::optional<CatalogueChoiceAnswer> answer = Dialogs().ChooseCatalogue(list);
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(shown, (QStringList{"Κουζίνες", "Ντουλάπες"}));
    // The answer pairs "OK" with the uid passed through FitWidth to 36 characters.
    EXPECT_EQ(answer, (CatalogueChoiceAnswer{"OK", FitWidth("UID-1", 36)}));
}

TEST_F(QtDialogsRoute, OlderAnalysisShowsTheFormAndGivesItsTag) {
    ModalDriver driver;
    driver.Next<VordShowOlderAnalysh>([](VordShowOlderAnalysh* form) {
        // Choosing this option and pressing Command1 makes the form's tag "DOAGAIN", which the
        // call returns.
        QTest::mouseClick(form->findChild<QRadioButton*>("Option1_1"), Qt::LeftButton);
        ModalDriver::Click(form, "Command1");
    });
    EXPECT_EQ(Dialogs().ShowOlderAnalysh(), "DOAGAIN");
    EXPECT_TRUE(driver.Done());
}

TEST_F(QtDialogsRoute, SettingsShowTheFormAndGiveItsTag) {
    // The registry object stands in for the settings store for this test's duration.
    SettingsTestRegistry registry;
    ResetSettings();
    Settings().ProfitPercent = 4.0F;
    QString rows;
    ModalDriver driver;
    driver.Next<DefSettings>([&rows](DefSettings* form) {
        // Nothing is stored for "{QT-ROUTE}", so row 1 shows the name and the default value passed
        // in.
        rows = form->Spread1->GetText(1, 1) + "=" + form->Spread1->GetText(2, 1);
        form->Text1->setText(QStringLiteral("9"));
        // Cancelling returns "CANCEL" and discards the typed profit of 9, so 4.0 remains.
        ModalDriver::Click(form, "Command1_1");
    });
    EXPECT_EQ(Dialogs().DefineSettings({{"Πάχος", "1,8"}}, "{QT-ROUTE}"), "CANCEL");
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(rows, QStringLiteral("Πάχος=1,8"));
    EXPECT_FLOAT_EQ(Settings().ProfitPercent, 4.0F);
    // Settings are reset again so the profit set here does not leak into other tests.
    ResetSettings();
}

} // namespace
