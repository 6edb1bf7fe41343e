// The settings dialog and the client index as the analysis window uses them on the demo host
// folder: the catalogue opens, the client index is made in the archive folder, and the dialog
// lists and stores the catalogue's structure parameters asked once for all orders.
#include <QLineEdit>
#include <filesystem>
#include <gtest/gtest.h>

#include "analysis/foundation/ClientIndexDb.h"
#include "analysis/foundation/DefSettingsEffects.h"
#include "analysis/foundation/FunVarStore.h"
#include "analysis/foundation/forms/DefSettings.h"
#include "analysis/foundation/forms/QtAnalysisDialogs.h"
#include "platform/ui/qt/SpreadGrid.h"
#include "tests/analysis/foundation/DemoHostFolder.h"
#include "tests/support/ModalDriver.h"

using analysis::CatalogueDb;
using analysis::ClientIndexIsOpen;
using analysis::ClientIndexPassword;
using analysis::CloseCatalogueDb;
using analysis::CloseClientIndexDb;
using analysis::FunGetVar;
using analysis::FunOpenCatalogue;
using analysis::FunResetVars;
using analysis::OpenClientIndexDb;
using analysis::ResetClientIndex;
using analysis::ResetSettings;
using analysis::RunDefSettings;
using analysis::SaveAllClientAnalyses;
using analysis::Settings;
using morvi::CurrentCatalogue;
using morvi::SpreadGrid;

namespace fs = std::filesystem;

namespace {

class SettingsOnDemoFolder : public testing::Test {
protected:
    void SetUp() override {
        analysis::SetDialogs(&forms_); // the real forms, as the plug-in's root installs them
        ASSERT_TRUE(demo_.LayOut());
        ASSERT_TRUE(demo_.OpenCatalogue(1));
    }
    void TearDown() override {
        analysis::SetDialogs(nullptr);
        ResetClientIndex();
        CloseCatalogueDb();
        ResetSettings();
        FunResetVars();
    }

    DemoHostFolder demo_;
    analysis::QtAnalysisDialogs forms_;
};

TEST_F(SettingsOnDemoFolder, WindowLoadMakesTheClientIndexAndTheDialogStoresParameters) {
    ASSERT_TRUE(OpenClientIndexDb());
    EXPECT_TRUE(fs::is_regular_file(demo_.Host() / "archive" / "VordClientIDX.dom"));
    EXPECT_TRUE(demo_.Ui().Record().empty());
    EXPECT_EQ(ClientIndexPassword(), "4205817"); // the demo's setting

    ModalDriver driver;
    driver.NextNamed("DefSettings", [](QWidget* w) {
        auto* grid = w->findChild<SpreadGrid*>("Spread1");
        ASSERT_EQ(grid->MaxRows(), 1);
        EXPECT_EQ(grid->GetText(1, 1), QStringLiteral("ΥΨΟΣ ΠΟΔΙΩΝ"));
        EXPECT_EQ(grid->GetText(2, 1), QStringLiteral("10"));
        grid->SetText(3, 1, QStringLiteral("12"));
        w->findChild<QLineEdit*>("Text1")->setText(QStringLiteral("8,5"));
        ModalDriver::Click(w, "Command1_0");
    });
    RunDefSettings();
    EXPECT_TRUE(driver.Done());
    EXPECT_FLOAT_EQ(Settings().ProfitPercent, 8.5F);

    // The next analysis run takes the stored value.
    FunResetVars();
    FunOpenCatalogue(CatalogueDb(), CurrentCatalogue().TIM_ID, CurrentCatalogue().TIM_UID);
    EXPECT_EQ(FunGetVar("ΥΨΟΣΠΟΔΙΩΝ", 0), "12");

    SaveAllClientAnalyses();
    CloseClientIndexDb();
    EXPECT_FALSE(ClientIndexIsOpen());
}

} // namespace
