/*
 * Tests ScriptedAnalysisDialogs placed in front of a TestUi. Each dialog method records the values
 * it would show, takes the next answer queued on the TestUi, and turns that answer's tag and
 * control values into its result. An answer it cannot use is consumed, gives std::nullopt and adds
 * one entry to the dialogs' own Failures. When no answer is queued at all, the result is also
 * std::nullopt, but the failure is counted in the ui's Failures instead. The settings tests wrap
 * the registry, the global Settings, the ui and the dialogs in one SettingsSession, so each case
 * starts from the same stored values.
 */
#include "analysis/foundation/ScriptedAnalysisDialogs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/text/Utf8.h"
#include "tests/analysis/foundation/SettingsTestRegistry.h"
#include "tests/support/TestUi.h"

using analysis::CatalogueChoiceAnswer;
using analysis::CatalogueChoiceEntry;
using analysis::CatalogueChoiceList;
using analysis::CatalogueKey;
using analysis::CatalogueState;
using analysis::kVordParam;
using analysis::kVordSetQuest;
using analysis::kVordSVord;
using analysis::ResetSettings;
using analysis::ScriptedAnalysisDialogs;
using analysis::Settings;
using analysis::VordParamSetting;
using analysis::VordParamValueName;
using morvi::FitWidth;
using morvi::RegOpenKeyCount;
using morvi::ScriptedDialogAnswer;
using morvi::ShownDialog;

namespace {

using State = CatalogueState;

// Builds a queued answer from the dialog name, the tag the form would end with, and the control
// values keyed by control name (List1, Text1, Spread1, Command2).
ScriptedDialogAnswer Answer(const std::string& dialog, const std::string& tag,
                            std::map<std::string, std::string> values = {}) {
    return {dialog, tag, std::move(values)};
}

// The expected result for an accepted choice is an OK tag with the uid padded by FitWidth to the
// entry width. An answer that already has trailing blanks, such as "UID-1  ", maps to the same
// padded value.
CatalogueChoiceAnswer Chosen(const std::string& uid) {
    return {"OK", FitWidth(uid, CatalogueChoiceEntry::kUidWidth)};
}

// Three analysable catalogues (one with a stored analysis) and one without structure links.
CatalogueChoiceList ThreeToChoose() {
    CatalogueChoiceList list;
    list.AddCatalogueEntry("Ντουλάπες", "UID-1", State::Analysable);
    list.AddCatalogueEntry("Βιβλιοθήκες", "UID-2", State::NotAnalysable);
    list.AddCatalogueEntry("Κουζίνες", "UID-3", State::Analysable);
    list.AddCatalogueEntry("Γραφεία", "UID-4", State::Analysable);
    // An analysed catalogue shows its amount after its name, as "Ντουλάπες (1250)" in List1.
    list.MarkCatalogueAnalysed("UID-1", 1250.0F);
    return list;
}

// List1 lists the analysable catalogues sorted by name, as "uid<TAB>name" rows joined by newlines,
// and List2 lists the rest. An OK answer with no List1 value takes the first sorted row, UID-4.
// CANCEL gives NOT_FOUND whatever List1 holds. A uid from List2, an unknown uid or an empty tag is
// refused.
TEST(ScriptedCatalogueChoice, RecordsBothListsAndAnswersTheCatalogueChosen) {
    const struct {
        const char* label;
        ScriptedDialogAnswer queued;
        std::optional<CatalogueChoiceAnswer> answer; // nothing: refused
    } cases[] = {
        {"chosen by its id", Answer("ChooseCat2Analyse", "OK", {{"List1", "UID-3"}}),
         Chosen("UID-3")},
        {"the id as the form gives it", Answer("ChooseCat2Analyse", "OK", {{"List1", "UID-1  "}}),
         Chosen("UID-1")},
        {"the first item, selected at opening", Answer("ChooseCat2Analyse", "OK"), Chosen("UID-4")},
        {"Επιστροφή", Answer("ChooseCat2Analyse", "CANCEL", {{"List1", "UID-3"}}),
         CatalogueChoiceAnswer{"CANCEL", "NOT_FOUND"}},
        {"a catalogue of List2", Answer("ChooseCat2Analyse", "OK", {{"List1", "UID-2"}}),
         std::nullopt},
        {"a catalogue not in use", Answer("ChooseCat2Analyse", "OK", {{"List1", "UID-9"}}),
         std::nullopt},
        {"no tag of the form", Answer("ChooseCat2Analyse", "", {{"List1", "UID-3"}}), std::nullopt},
    };
    // A fresh TestUi and dialogs object for each case keeps queues, records and failures from
    // carrying over between cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TestUi ui;
        ScriptedAnalysisDialogs dialogs;
        ui.AnswerDialog(c.queued);
        EXPECT_EQ(dialogs.ChooseCatalogue(ThreeToChoose()), c.answer);
        // A refused answer adds exactly one failure, and an accepted one adds none.
        EXPECT_EQ(dialogs.Failures().size(), c.answer ? 0U : 1U);
        // The queued answer is consumed even when it is refused.
        EXPECT_EQ(ui.Pending(), 0U);
        ASSERT_EQ(dialogs.Record().size(), 1U);
        const ShownDialog& shown = dialogs.Record()[0];
        EXPECT_EQ(shown.dialog, "ChooseCat2Analyse");
        // The rows are sorted by name rather than by uid or by the order they were added: Γραφεία,
        // Κουζίνες, Ντουλάπες.
        EXPECT_EQ(shown.values.at("List1"),
                  "UID-4\tΓραφεία\nUID-3\tΚουζίνες\nUID-1\tΝτουλάπες (1250)");
        EXPECT_EQ(shown.values.at("List2"), "UID-2\tΒιβλιοθήκες");
    }
}

// With at most one analysable catalogue the choice is made without reading the queue. The queued
// answer stays pending for a later dialog and the ui records nothing, yet the dialog still appears
// in the dialogs' Record.
TEST(ScriptedCatalogueChoice, OneOrNoAnalysableCatalogueAnswersWithoutTakingAnAnswer) {
    CatalogueChoiceList one;
    one.AddCatalogueEntry("Βιβλιοθήκες", "UID-2", State::NotAnalysable);
    one.AddCatalogueEntry("Κουζίνες", "UID-3", State::Analysable);
    CatalogueChoiceList onlyNotAnalysable;
    onlyNotAnalysable.AddCatalogueEntry("Βιβλιοθήκες", "UID-2", State::NotAnalysable);
    const struct {
        const char* label;
        CatalogueChoiceList list;
        CatalogueChoiceAnswer answer;
    } cases[] = {
        {"one analysable", one, Chosen("UID-3")},
        {"none analysable", onlyNotAnalysable, {"CANCEL", "NOT_FOUND"}},
        {"no catalogue", CatalogueChoiceList{}, {"CANCEL", "NOT_FOUND"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TestUi ui;
        ScriptedAnalysisDialogs dialogs;
        // Meant for a later dialog: stays queued.
        ui.AnswerDialog(Answer("ChooseCat2Analyse", "OK", {{"List1", "UID-2"}}));
        EXPECT_EQ(dialogs.ChooseCatalogue(c.list), c.answer);
        EXPECT_EQ(ui.Pending(), 1U);
        EXPECT_TRUE(ui.Record().empty());
        EXPECT_TRUE(dialogs.Failures().empty());
        EXPECT_EQ(dialogs.Record().size(), 1U); // shown all the same
    }
}

// Only DOLAST and DOAGAIN are accepted. CANCEL and an empty tag each use up their answer, give
// std::nullopt and count as a failure, so four calls leave two failures and four records.
TEST(ScriptedOlderAnalysis, AnswersEitherTagAndRefusesOthers) {
    TestUi ui;
    ScriptedAnalysisDialogs dialogs;
    for (const char* tag : {"DOLAST", "DOAGAIN", "CANCEL", ""})
        ui.AnswerDialog(Answer("VordShowOlderAnalysh", tag));
    EXPECT_EQ(dialogs.ShowOlderAnalysh(), "DOLAST");
    EXPECT_EQ(dialogs.ShowOlderAnalysh(), "DOAGAIN");
    EXPECT_EQ(dialogs.ShowOlderAnalysh(), std::nullopt);
    EXPECT_EQ(dialogs.ShowOlderAnalysh(), std::nullopt);
    EXPECT_EQ(dialogs.Failures().size(), 2U);
    EXPECT_EQ(dialogs.Record().size(), 4U);
    EXPECT_EQ(dialogs.Record()[0].dialog, "VordShowOlderAnalysh");
}

// With nothing queued both calls give std::nullopt. The two misses go to the ui's Failures, not to
// the dialogs' Failures, and both dialogs are still recorded.
TEST(ScriptedAnalysisDialogs, NobodyAnsweringGivesNothing) {
    TestUi ui;
    ScriptedAnalysisDialogs dialogs;
    EXPECT_EQ(dialogs.ChooseCatalogue(ThreeToChoose()), std::nullopt);
    EXPECT_EQ(dialogs.ShowOlderAnalysh(), std::nullopt);
    EXPECT_EQ(dialogs.Record().size(), 2U);
    EXPECT_EQ(ui.Failures().size(), 2U); // each one unanswered in the ui's record
    EXPECT_TRUE(dialogs.Failures().empty());
}

// Catalogue uid used to build every registry key in the settings tests.
const std::string kUid = "{5D1C-ZOR}";

// A registry of its own with two parameters asked once for all orders, the first with a stored
// value, and kept answers of both kinds; a profit percentage with a fraction.
struct SettingsSession {
    // The body runs after all members are built, so these writes come once the registry member
    // exists. The first parameter gets a stored value of 12, which the grid shows instead of its
    // default of 10; the second has no stored value.
    SettingsSession() {
        ResetSettings();
        Settings().ProfitPercent = 12.5F;
        SettingsTestRegistry::Set(CatalogueKey(kUid, kVordParam), "ΎΨΟΣΒΆΣΗΣ", "12");
        SettingsTestRegistry::Set(CatalogueKey(kUid, kVordSVord), "SVORD3RECID4QTYPE4", "1");
        SettingsTestRegistry::Set(CatalogueKey(kUid, kVordSetQuest), "MD1CT1CL1QTYPE4", "MD2");
    }
    // Resetting here keeps the 12.5 profit, and whatever a case changed, from leaking into the
    // next test.
    ~SettingsSession() { ResetSettings(); }
    SettingsSession(const SettingsSession&) = delete;
    SettingsSession& operator=(const SettingsSession&) = delete;

    static std::string Stored(const std::string& name) {
        return SettingsTestRegistry::Get(CatalogueKey(kUid, kVordParam), name);
    }
    // True only while both the kVordSVord key and the kVordSetQuest key are present. Clicking
    // Command2 removes them.
    static bool KeptAnswers() {
        return SettingsTestRegistry::KeyExists(CatalogueKey(kUid, kVordSVord)) &&
               SettingsTestRegistry::KeyExists(CatalogueKey(kUid, kVordSetQuest));
    }

    SettingsTestRegistry registry;
    TestUi ui;
    ScriptedAnalysisDialogs dialogs;
    // Each entry is a parameter name followed by its default value. The order gives the row order
    // of Spread1.
    const std::vector<VordParamSetting> parameters{{"Ύψος βάσης", "10"}, {"Τύπος πόρτας", "2"}};
};

// The OK tag is empty on this form. Text1 is read with a comma as the decimal sign, so "17,25"
// gives 17.25. Spread1 needs exactly one line per parameter. Command2 "1" drops the kept answers
// even when the dialog is then cancelled. A tag of "OK", a wrong row count or a Command2 value
// other than "1" is refused and changes nothing.
TEST(ScriptedSettings, AnswersChangeWhatTheButtonsChange) {
    const struct {
        const char* label;
        ScriptedDialogAnswer queued;
        std::optional<std::string> tag; // nothing: refused, nothing changed
        float profit;
        std::string second; // the second parameter as stored after
        bool keptAnswers;
    } cases[] = {
        {"Οκ with new values",
         Answer("DefSettings", "", {{"Text1", "17,25"}, {"Spread1", "12\n3"}}), "", 17.25F, "3",
         true},
        {"Οκ as opened", Answer("DefSettings", ""), "", 12.5F, "2", true},
        {"Άκυρο", Answer("DefSettings", "CANCEL", {{"Text1", "40"}, {"Spread1", "99\n98"}}),
         "CANCEL", 12.5F, "<missing>", true},
        {"Ακύρωση Προεπιλογών, then Άκυρο", Answer("DefSettings", "CANCEL", {{"Command2", "1"}}),
         "CANCEL", 12.5F, "<missing>", false},
        {"Ακύρωση Προεπιλογών, then Οκ",
         Answer("DefSettings", "", {{"Command2", "1"}, {"Spread1", "12\n"}}), "", 12.5F, "", false},
        {"no tag of the form", Answer("DefSettings", "OK", {{"Text1", "40"}}), std::nullopt, 12.5F,
         "<missing>", true},
        {"a row too many", Answer("DefSettings", "", {{"Spread1", "12\n3\n4"}}), std::nullopt,
         12.5F, "<missing>", true},
        {"a row too few", Answer("DefSettings", "", {{"Spread1", "12"}}), std::nullopt, 12.5F,
         "<missing>", true},
        {"Command2 neither clicked nor not",
         Answer("DefSettings", "", {{"Command2", "yes"}, {"Text1", "40"}}), std::nullopt, 12.5F,
         "<missing>", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SettingsSession session;
        session.ui.AnswerDialog(c.queued);
        EXPECT_EQ(session.dialogs.DefineSettings(session.parameters, kUid), c.tag);
        // The failure count shows whether the answer was accepted or refused.
        EXPECT_EQ(session.dialogs.Failures().size(), c.tag ? 0U : 1U);
        EXPECT_EQ(session.ui.Pending(), 0U);
        EXPECT_FLOAT_EQ(Settings().ProfitPercent, c.profit);
        EXPECT_EQ(SettingsSession::Stored("ΎΨΟΣΒΆΣΗΣ"), "12");
        // "<missing>" is what the registry returns when the value was never written. Cancelled or
        // refused cases leave it that way, while "as opened" writes the default 2.
        EXPECT_EQ(SettingsSession::Stored("ΤΎΠΟΣΠΌΡΤΑΣ"), c.second);
        EXPECT_EQ(SettingsSession::KeptAnswers(), c.keptAnswers);
        // Every registry key that DefineSettings opens has to be closed again by the time it
        // returns.
        EXPECT_EQ(RegOpenKeyCount(), 0);
    }
}

// What the dialog is opened with: the profit written with a comma as the decimal sign, and one
// "name<TAB>value" row per parameter, taking the stored value over the default.
TEST(ScriptedSettings, RecordsTheProfitAndTheRowsAtOpening) {
    SettingsSession session;
    session.ui.AnswerDialog(Answer("DefSettings", "CANCEL"));
    ASSERT_EQ(session.dialogs.DefineSettings(session.parameters, kUid), "CANCEL");
    ASSERT_EQ(session.dialogs.Record().size(), 1U);
    const ShownDialog& shown = session.dialogs.Record()[0];
    EXPECT_EQ(shown.dialog, "DefSettings");
    EXPECT_EQ(shown.values.at("Text1"), "12,5"); // as the system writes numbers
    EXPECT_EQ(shown.values.at("Spread1"), "Ύψος βάσης\t12\nΤύπος πόρτας\t2");

    // Nobody answers: nothing changes.
    EXPECT_EQ(session.dialogs.DefineSettings(session.parameters, kUid), std::nullopt);
    EXPECT_TRUE(SettingsSession::KeptAnswers());
    EXPECT_EQ(session.ui.Failures().size(), 1U);
}

// An empty value still fills its row, so "\n2" gives two rows: an empty Σημείωση and 2 for Πάχος.
TEST(ScriptedSettings, EmptyValuesKeepTheirRows) {
    SettingsSession session;
    const std::vector<VordParamSetting> parameters = {{"Σημείωση", ""}, {"Πάχος", "1,8"}};
    session.ui.AnswerDialog(Answer("DefSettings", "")); // as opened
    session.ui.AnswerDialog(Answer("DefSettings", "", {{"Spread1", "\n2"}}));
    ASSERT_EQ(session.dialogs.DefineSettings(parameters, kUid), "");
    EXPECT_EQ(SettingsSession::Stored(VordParamValueName("Σημείωση")), "");
    EXPECT_EQ(SettingsSession::Stored(VordParamValueName("Πάχος")), "1,8");
    ASSERT_EQ(session.dialogs.DefineSettings(parameters, kUid), "");
    EXPECT_EQ(SettingsSession::Stored(VordParamValueName("Πάχος")), "2");
    EXPECT_EQ(session.dialogs.Record()[0].values.at("Spread1"), "Σημείωση\t\nΠάχος\t1,8");
}

// With no parameters the grid opens empty. Any Spread1 text, such as "1", is one row too many and
// is refused, while the first answer changes only the profit, to 5.
TEST(ScriptedSettings, CatalogueWithoutParametersTakesAnEmptyGridOnly) {
    SettingsSession session;
    session.ui.AnswerDialog(Answer("DefSettings", "", {{"Text1", "5"}}));
    session.ui.AnswerDialog(Answer("DefSettings", "", {{"Spread1", "1"}}));
    EXPECT_EQ(session.dialogs.DefineSettings({}, kUid), "");
    EXPECT_EQ(session.dialogs.DefineSettings({}, kUid), std::nullopt);
    EXPECT_FLOAT_EQ(Settings().ProfitPercent, 5.0F);
    EXPECT_EQ(session.dialogs.Record()[0].values.at("Spread1"), "");
}

} // namespace
