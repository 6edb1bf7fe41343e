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
        {3.0F, "CANCEL", "12,5", 3.0F}, // "Άκυρο" keeps the profit as it was
        {3.0F, "CANCEL", "", 3.0F},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProfitPercentAfterDialog(c.before, c.tag, c.text), c.after)
            << c.tag << " " << c.text;
}

// A percentage is taken only when a stored analysis can hold it: the Single it becomes, rounded
// to the whole number with halves to even, within -32768..32767. Any other is refused with a
// message and the percentage stays as it was.
TEST(RegistrySettings, ProfitPercentThatTheStoredAnalysisCannotHoldIsRefused) {
    SettingsTestRegistry registry; // no sDecimal: the separator is ","
    TestUi ui;
    const struct {
        const char* text;
        bool taken;
        float after;
    } cases[] = {
        {"32767", true, 32767.0F},     {"32767,49", true, 32767.49F}, // 32767 once rounded
        {"32767,5", false, 3.0F},                                     // 32768 once rounded
        {"32767,4999", false, 3.0F},                                  // as a Single 32767.5
        {"32768", false, 3.0F},        {"-32768", true, -32768.0F},
        {"-32768,5", true, -32768.5F}, // -32768: halves go to the even neighbour
        {"-32768,51", false, 3.0F},    {"-32769", false, 3.0F},
        {"40000", false, 3.0F},        {"1e60", false, 3.0F}, // beyond single precision too
    };
    for (const auto& c : cases) {
        ui.Clear();
        EXPECT_EQ(ProfitPercentAfterDialog(3.0F, "", c.text), c.after) << c.text;
        EXPECT_EQ(ui.Texts().size(), c.taken ? 0U : 1U) << c.text;
    }
    ui.Clear();
    EXPECT_EQ(ProfitPercentAfterDialog(12.5F, "", "40000"), 12.5F);
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{
                              "Το ποσοστό κέρδους 40000 δεν γίνεται δεκτό: η αποθηκευμένη ανάλυση "
                              "κρατά ποσοστό από -32768 έως 32767, στρογγυλεμένο σε ακέραιο.\rΤο "
                              "ποσοστό κέρδους μένει 12,5."});
    ui.Clear();
    EXPECT_EQ(ProfitPercentAfterDialog(12.5F, "CANCEL", "40000"), 12.5F); // not taken: no word
    EXPECT_TRUE(ui.Texts().empty());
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
