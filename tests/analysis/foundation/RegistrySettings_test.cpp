#include "analysis/foundation/RegistrySettings.h"

#include <gtest/gtest.h>

#include "analysis/foundation/FunVarStore.h"
#include "platform/db/Database.h"
#include "tests/analysis/foundation/SettingsTestRegistry.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestUi.h"

using analysis::AskOnceParameters;
using analysis::CatalogueKey;
using analysis::ClearKeptAnswers;
using analysis::FunGetVar;
using analysis::FunLoadStoredAnswers;
using analysis::FunLoadVordParams;
using analysis::FunResetVars;
using analysis::kVordParam;
using analysis::kVordSetQuest;
using analysis::kVordSVord;
using analysis::ProfitPercentAfterDialog;
using analysis::ProfitPercentText;
using analysis::ReadVordParamSettings;
using analysis::WriteVordParamSettings;
using morvi::Database;
using morvi::RegOpenKeyCount;

namespace {

TEST(RegistrySettings, CatalogueKeyTrimsTheUniqueId) {
    EXPECT_EQ(CatalogueKey("  {A1-B2}   "), "Software\\Quellmar\\Morvi7\\VordiVars\\{A1-B2}");
    EXPECT_EQ(CatalogueKey("{A1-B2}", kVordParam),
              "Software\\Quellmar\\Morvi7\\VordiVars\\{A1-B2}\\VordParam");
}

TEST(RegistrySettings, ProfitPercentReadsBackWithItsFraction) {
    SettingsTestRegistry registry; // no sDecimal: the separator is ","
    EXPECT_EQ(ProfitPercentText(12.5F), "12,5");
    EXPECT_EQ(ProfitPercentText(0.0F), "0");

    const struct {
        float before;
        const char* tag;
        const char* text;
        float after;
    } cases[] = {
        {3.0F, "", "12,5", 12.5F},      // the shown text reads back whole
        {3.0F, "", "12.5", 12.5F},      //
        {3.0F, "", " 7 ", 7.0F},        //
        {3.0F, "", "15%", 15.0F},       // the leading number
        {3.0F, "", "abc", 0.0F},        // no number: 0, as typed
        {3.0F, "", "1e60", 3.0F},       // beyond single precision: kept
        {3.0F, "CANCEL", "12,5", 3.0F}, // "Άκυρο" keeps the profit as it was
        {3.0F, "CANCEL", "", 3.0F},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProfitPercentAfterDialog(c.before, c.tag, c.text), c.after)
            << c.tag << " " << c.text;
}

// A catalogue with two parameters asked once for all orders and one asked otherwise.
class CatalogueParameters : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(db_.Create((dir_ / "QuellDB2.mdb").string())) << db_.LastError();
        ASSERT_TRUE(db_.RunScriptFile(SchemaFile("catalogue.sql"))) << db_.LastError();
        const char* insert = "INSERT INTO PARAM_VORD (TIM_ID, PER_PAR_VORD, VAL_PAR_VORD, "
                             "DPAR_ASK) VALUES (?,?,?,?)";
        ASSERT_EQ(db_.Execute(insert, {7, "Ύψος βάσης", "10,5", 4}), 1);
        ASSERT_EQ(db_.Execute(insert, {7, "Πάχος", "1.8", 2}), 1);
        ASSERT_EQ(db_.Execute(insert, {7, "Τύπος\tΠόρτας", "2", 4}), 1);
        ASSERT_EQ(db_.Execute(insert, {8, "Άλλος", "5", 4}), 1);
    }
    void TearDown() override { FunResetVars(); }

    TempDir dir_;
    Database db_;
};

TEST_F(CatalogueParameters, AskOnceParametersOfTheCatalogueOnly) {
    const auto parameters = AskOnceParameters(db_, 7);
    ASSERT_EQ(parameters.size(), 2U);
    EXPECT_EQ(parameters[0].name, "Ύψος βάσης");
    EXPECT_EQ(parameters[0].value, "10,5");
    EXPECT_EQ(parameters[1].name, "Τύπος\tΠόρτας");
    EXPECT_TRUE(AskOnceParameters(db_, 9).empty());
}

TEST_F(CatalogueParameters, StoredUnderTheNormalisedNameAndFoundByTheAnalysis) {
    SettingsTestRegistry registry;
    const auto defaults = AskOnceParameters(db_, 7);

    // No VordParam key yet: the catalogue's defaults, and no key is made by reading.
    const auto shown = ReadVordParamSettings("UID-7 ", defaults);
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0].value, "10,5");
    EXPECT_EQ(shown[1].value, "2");
    EXPECT_FALSE(SettingsTestRegistry::KeyExists(CatalogueKey("UID-7", kVordParam)));

    WriteVordParamSettings("UID-7 ", {{"Ύψος βάσης", "12,5"}, {"Τύπος\tΠόρτας", "3"}});
    const std::string key = CatalogueKey("UID-7", kVordParam);
    EXPECT_EQ(SettingsTestRegistry::Get(key, "ΎΨΟΣΒΆΣΗΣ"), "12,5");
    EXPECT_EQ(SettingsTestRegistry::Get(key, "ΤΎΠΟΣΠΌΡΤΑΣ"), "3");
    EXPECT_EQ(SettingsTestRegistry::Get(key, "Ύψος βάσης"), "<missing>");
    EXPECT_EQ(RegOpenKeyCount(), 0);

    // The dialog shows them again at its next opening ...
    const auto again = ReadVordParamSettings("UID-7", defaults);
    EXPECT_EQ(again[0].value, "12,5");
    EXPECT_EQ(again[1].value, "3");

    // ... and the analysis finds them under the same names.
    TestUi ui;
    FunResetVars();
    FunLoadVordParams(db_, 7);
    FunLoadStoredAnswers(db_, 7, "UID-7");
    EXPECT_TRUE(ui.Record().empty());
    EXPECT_EQ(FunGetVar("ΎΨΟΣΒΆΣΗΣ", 0), "12.5");
    EXPECT_EQ(FunGetVar("ΤΎΠΟΣΠΌΡΤΑΣ", 0), "3");
}

TEST(RegistrySettings, ClearKeptAnswersLeavesTheStructureParameters) {
    SettingsTestRegistry registry;
    const std::string uid = "UID-3";
    SettingsTestRegistry::Set(CatalogueKey(uid, kVordSVord), "SVORD3RECID12", "5");
    SettingsTestRegistry::Set(CatalogueKey(uid, kVordSetQuest), "MD1CT2CL3QTYPE4", "MD1CT2CL4");
    SettingsTestRegistry::Set(CatalogueKey(uid, kVordParam), "ΎΨΟΣ", "12");
    SettingsTestRegistry::Set(CatalogueKey("UID-4", kVordSVord), "SVORD3RECID12", "6");

    ClearKeptAnswers(" UID-3 ");
    EXPECT_FALSE(SettingsTestRegistry::KeyExists(CatalogueKey(uid, kVordSVord)));
    EXPECT_FALSE(SettingsTestRegistry::KeyExists(CatalogueKey(uid, kVordSetQuest)));
    EXPECT_EQ(SettingsTestRegistry::Get(CatalogueKey(uid, kVordParam), "ΎΨΟΣ"), "12");
    EXPECT_EQ(SettingsTestRegistry::Get(CatalogueKey("UID-4", kVordSVord), "SVORD3RECID12"), "6");

    // A catalogue that never kept answers: nothing happens, no key is made.
    ClearKeptAnswers("UID-NEW");
    EXPECT_FALSE(SettingsTestRegistry::KeyExists(CatalogueKey("UID-NEW")));
    EXPECT_EQ(RegOpenKeyCount(), 0);
}

} // namespace
