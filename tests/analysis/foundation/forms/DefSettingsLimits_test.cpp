// The settings dialog at its limits: leaving it with Esc, and structure-parameter values longer
// than the registry readers hold (499 characters).
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "analysis/foundation/RegistrySettings.h"
#include "analysis/foundation/forms/DefSettings.h"
#include "platform/ui/qt/SpreadGrid.h"
#include "tests/analysis/foundation/SettingsTestRegistry.h"
#include "tests/support/ModalDriver.h"

using analysis::CatalogueKey;
using analysis::kVordParam;
using analysis::ReadVordParamSettings;
using analysis::ResetSettings;
using analysis::RunDefSettings;
using analysis::Settings;
using analysis::VordParamSetting;
using analysis::VordParamValueName;
using morvi::RegOpenKeyCount;
using morvi::SpreadGrid;

namespace {

const std::string kUid = "{LIMITS-UID}";

class DefSettingsLimits : public testing::Test {
protected:
    void SetUp() override { ResetSettings(); }
    void TearDown() override { ResetSettings(); }

    static std::string Stored(const std::string& name) {
        return SettingsTestRegistry::Get(CatalogueKey(kUid, kVordParam), name);
    }

    SettingsTestRegistry registry_;
};

TEST_F(DefSettingsLimits, EscapeIsCancelStoringNothingAndKeepingTheProfit) {
    Settings().ProfitPercent = 7.5F;
    ModalDriver driver;
    driver.NextNamed("DefSettings", [](QWidget* w) {
        w->findChild<QLineEdit*>("Text1")->setText(QStringLiteral("30"));
        w->findChild<SpreadGrid*>("Spread1")->SetText(3, 1, QStringLiteral("99"));
        QTest::keyClick(w, Qt::Key_Escape);
    });
    RunDefSettings(nullptr, {{"Πάχος", "1,8"}}, kUid);
    EXPECT_TRUE(driver.Done());
    EXPECT_FLOAT_EQ(Settings().ProfitPercent, 7.5F);
    EXPECT_FALSE(SettingsTestRegistry::KeyExists(CatalogueKey(kUid, kVordParam)));
}

TEST_F(DefSettingsLimits, ValuesLongerThanAReaderHolds) {
    const std::string longest(499, '7');
    // Stored by another program: one that fits, one a character too long.
    SettingsTestRegistry::Set(CatalogueKey(kUid, kVordParam), VordParamValueName("Ανοχή"), longest);
    SettingsTestRegistry::Set(CatalogueKey(kUid, kVordParam), VordParamValueName("Βάθος"),
                              longest + "7");
    const std::vector<VordParamSetting> parameters = {
        {"Ανοχή", "0"}, {"Βάθος", "56"}, {"Σημείωση", ""}};

    // What the grid shows: the stored value, else the catalogue's default.
    const std::string typed = std::string(600, 'x');
    ModalDriver driver;
    driver.NextNamed("DefSettings", [&](QWidget* w) {
        auto* grid = w->findChild<SpreadGrid*>("Spread1");
        EXPECT_EQ(grid->GetText(2, 1).toStdString(), longest);
        EXPECT_EQ(grid->GetText(2, 2), QStringLiteral("56"));
        grid->SetText(3, 3, QString::fromStdString(typed));
        ModalDriver::Click(w, "Command1_0");
    });
    RunDefSettings(nullptr, parameters, kUid);
    EXPECT_TRUE(driver.Done());

    // A value typed longer than a reader holds is stored cut, so that it reads back; the value
    // too long to read was shown as the default and is now stored as that.
    EXPECT_EQ(Stored(VordParamValueName("Σημείωση")), std::string(499, 'x'));
    EXPECT_EQ(Stored(VordParamValueName("Ανοχή")), longest);
    EXPECT_EQ(Stored(VordParamValueName("Βάθος")), "56");
    const std::vector<VordParamSetting> again = ReadVordParamSettings(kUid, parameters);
    EXPECT_EQ(again[2].value, std::string(499, 'x'));
    EXPECT_EQ(RegOpenKeyCount(), 0);
}

} // namespace
