/*
 * Tests the shared variable store that the formula functions read and write. It covers entries
 * set, read and updated by a key that ignores letter case, and bracketed names replaced in formula
 * text. It also covers the ask types, which decide whether a parameter's value is used as it is,
 * read from the registry or asked through the parameter dialog. The fixture holds a test catalogue
 * file: StartRun empties the store and opens catalogue 1, and StoreAnswers writes values under the
 * registry key, so it must run before the StartRun that reads them. AnswerParam queues answers
 * before the evaluation that asks, and ParamQuestions lists each question's name and shown value
 * in order.
 */
#include "analysis/foundation/FunVarStore.h"

#include "analysis/foundation/CatalogueDb.h"
#include "analysis/foundation/FormulaLanguage.h"
#include "analysis/foundation/ParamAskType.h"
#include "common/CatalogueLookups.h"
#include "tests/analysis/foundation/FormulaTestSession.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using analysis::CatalogueDb;
using analysis::FormulaValue;
using analysis::FunEvaluateById;
using analysis::FunEvaluateText;
using analysis::FunGetVar;
using analysis::FunLoadStoredAnswers;
using analysis::FunLoadVordParams;
using analysis::FunOpenCatalogue;
using analysis::FunResetVars;
using analysis::FunSetVar;
using analysis::FunSubstituteVars;
using analysis::FunUpdateVar;
using analysis::FunVarStore;
using analysis::kAnsweredStored;
using analysis::kAnsweredThisRun;
using analysis::kAskEveryTime;
using analysis::kAskEveryTimeOnce;
using analysis::kAskNever;
using analysis::kAskOncePerRun;
using analysis::kAskOnceStored;
using analysis::kAskWhileEmpty;
using analysis::kMaxSubstitutions;
using analysis::LastSql;
using analysis::ResetCatalogueDb;
using morvi::CurrentCatalogue;
using morvi::RegCloseKey;
using morvi::RegCreateKey;
using morvi::RegHive;
using morvi::RegKey;
using morvi::RegOpenKeyCount;
using morvi::RegSetString;
using morvi::ResetCatalogueLookups;

namespace {

using Questions = std::vector<std::pair<std::string, std::string>>;
using Texts = std::vector<std::string>;

// StartRun passes this id with three trailing blanks while kStoredKey uses it bare, yet the stored
// answers are still found, so opening trims the id.
const std::string kUid = "0D5C1E7A-2B44-4C61-9E0B-5A0D3C2F7B19";
const std::string kStoredKey = "Software\\Quellmar\\Morvi7\\VordiVars\\" + kUid + "\\VordParam";

class FunVarStoreTest : public FormulaSession {
protected:
    // Returns the number field even when the kind is wrong; the EXPECT then fails the test, naming
    // the formula.
    double Eval(const std::string& formula) {
        FormulaValue value = FunEvaluateText(formula);
        EXPECT_EQ(value.kind, FormulaValue::Kind::Number) << formula;
        return value.number;
    }
    // A run's start: the store emptied and the catalogue's parameters and answers loaded.
    void StartRun() {
        FunResetVars();
        FunOpenCatalogue(catalogue.db, 1, kUid + "   ");
    }
    void StoreAnswers(const std::vector<std::pair<std::string, std::string>>& values) {
        RegKey key = 0;
        // ASSERT_TRUE in this void helper leaves only the helper; the calling test goes on and
        // fails on its own later checks.
        ASSERT_TRUE(RegCreateKey(RegHive::ClassesRoot, kStoredKey, key));
        for (const auto& [name, value] : values)
            RegSetString(key, name, value);
        // The key must be closed for the RegOpenKeyCount() == 0 checks in the tests.
        RegCloseKey(key);
    }
    Texts MessageTexts() const { return Boxes(); }

    // Parameters and formulas added to this file are read when StartRun opens catalogue 1.
    FormulaCatalogue catalogue{folder / "QuellDB2.mdb"};
};

// FunGetVar's second argument picks the value (0) or the ask type as text (1), and a missing key
// gives "-999999" for either. FunSetVar takes name, value, ask type and key, and lookups go by the
// key.
TEST_F(FunVarStoreTest, SetGetAndUpdateByKey) {
    EXPECT_EQ(FunGetVar("ΜΗΚΟΣ", 0), "-999999");
    EXPECT_EQ(FunGetVar("ΜΗΚΟΣ", 1), "-999999");
    FunSetVar("ΜΗΚΟΣ", "60", 0, "ΜΗΚΟΣ");
    FunSetVar("SVORD", "101", 4, "SV12/1");
    EXPECT_EQ(FunVarStore().Count(), 2);
    EXPECT_EQ(FunGetVar("μηκος", 0), "60");
    // Found through the key "SV12/1" in lower case, not through the name "SVORD".
    EXPECT_EQ(FunGetVar("sv12/1", 1), "4");

    FunSetVar("ΜΗΚΟΣ", "61.5", 3, "ΜΗΚΟΣ"); // overwrites, adds nothing
    EXPECT_EQ(FunVarStore().Count(), 2);
    EXPECT_EQ(FunGetVar("ΜΗΚΟΣ", 0), "61.5");
    EXPECT_EQ(FunGetVar("ΜΗΚΟΣ", 1), "3");

    FunUpdateVar("ΑΠΟΝ", "1", 0, "ΑΠΟΝ"); // no entry: nothing happens
    EXPECT_EQ(FunVarStore().Count(), 2);
    // FunUpdateVar takes the key first and the name last, the reverse of FunSetVar, and replaces
    // the value, type and name of the entry it finds.
    FunUpdateVar("SV12/1", "110", 31, "SVORD");
    EXPECT_EQ(FunVarStore().Item("SV12/1")->VVar, "110");
    EXPECT_EQ(FunVarStore().Item("SV12/1")->VType, 31);
    EXPECT_EQ(FunVarStore().Item("SV12/1")->VarValue, "SVORD");

    FunResetVars();
    EXPECT_EQ(FunVarStore().Count(), 0);
    EXPECT_EQ(FunGetVar("ΜΗΚΟΣ", 0), "-999999");
}

// A value that reads as a number goes in in its shortest form: "012.50" gives "12.5" and "0,25"
// gives ".25", with the comma taken as the decimal point. Other values go in as written and are
// substituted again, so [Δ] becomes "[ΜΗΚΟΣ]/2" and then "60/2". An unclosed bracket or a lone "]"
// stays as it is and still counts as success.
TEST_F(FunVarStoreTest, ValuesArePutInAsNumberTexts) {
    FunSetVar("ΜΗΚΟΣ", "60", 0, "ΜΗΚΟΣ");
    FunSetVar("Α", "012.50", 0, "Α");
    FunSetVar("Β", "2*3", 0, "Β");
    FunSetVar("Γ", "0,25", 0, "Γ");
    FunSetVar("Δ", "[ΜΗΚΟΣ]/2", 0, "Δ");
    const std::pair<const char*, const char*> cases[] = {
        {"[ΜΗΚΟΣ]-2", "60-2"}, {"[μηκος]-2", "60-2"},    {"[Α]", "12.5"},      {"[Β]+1", "2*3+1"},
        {"[Γ]", ".25"},        {"[Δ]+[Δ]", "60/2+60/2"}, {"[ΜΗΚΟΣ", "[ΜΗΚΟΣ"}, {"2]", "2]"},
    };
    for (const auto& [before, after] : cases) {
        std::string text = before;
        EXPECT_TRUE(FunSubstituteVars(text)) << before;
        EXPECT_EQ(text, after) << before;
    }
    // Lower-case names are raised by the formula's normalisation before substitution.
    EXPECT_EQ(Eval("[μηκος]-2"), 58);
    // The result is 7, not 12: "2*3" goes in without parentheses, so the formula becomes 2*3+1.
    EXPECT_EQ(Eval("[Β]+1"), 7);
    EXPECT_EQ(Eval("[Δ]+[Δ]"), 60);
    EXPECT_TRUE(ui.Record().empty());
}

// An unknown name raises one message and is then kept with value 1 and type 41. A later
// occurrence, in either letter case, is therefore not reported again: 1+1 = 2.
TEST_F(FunVarStoreTest, UnknownNameIsReportedOnceAndCountsAsOne) {
    EXPECT_EQ(Eval("[ΑΓΝΩΣΤΟ]*5"), 5);
    EXPECT_EQ(Eval("[αγνωστο]+[ΑΓΝΩΣΤΟ]"), 2);
    EXPECT_EQ(MessageTexts(),
              Texts{"Η παράμετρος ΑΓΝΩΣΤΟ δεν βρέθηκε.\r\rΘα χρησιμοποιηθεί η τιμή 1."});
    EXPECT_EQ(FunGetVar("ΑΓΝΩΣΤΟ", 1), "41");
    // The next run reports it again.
    FunResetVars();
    ui.Clear();
    EXPECT_EQ(Eval("[ΑΓΝΩΣΤΟ]"), 1);
    EXPECT_EQ(MessageTexts().size(), 1U);
    // A value that is the no-value mark itself counts as unknown too.
    FunSetVar("Χ", "-999999", 0, "Χ");
    EXPECT_EQ(Eval("[Χ]"), 1);
    // The entry holding the no-value mark is overwritten with 1.
    EXPECT_EQ(FunGetVar("Χ", 0), "1");
}

// The parameter is asked at its first occurrence only, showing the catalogue's "1,8" as "1.8". The
// answer 2 is kept with type 31, so [ΠΑΧΟΣ]*10 = 20 and [ΠΑΧΟΣ]+[ΠΑΧΟΣ] = 4 without another
// question.
TEST_F(FunVarStoreTest, OncePerRunParameterIsAskedOnceEachRun) {
    catalogue.AddParam("παχος", "1,8", kAskOncePerRun);
    StartRun();
    AnswerParam("2");
    EXPECT_EQ(Eval("[ΠΑΧΟΣ]*10"), 20);
    EXPECT_EQ(Eval("[ΠΑΧΟΣ]+[ΠΑΧΟΣ]"), 4);
    EXPECT_EQ(ParamQuestions(), (Questions{{"ΠΑΧΟΣ", "1.8"}}));
    EXPECT_EQ(FunGetVar("ΠΑΧΟΣ", 1), "31");

    StartRun(); // the next run asks again, from the catalogue's default
    AnswerParam("3");
    EXPECT_EQ(Eval("[ΠΑΧΟΣ]"), 3);
    EXPECT_EQ(ParamQuestions(), (Questions{{"ΠΑΧΟΣ", "1.8"}, {"ΠΑΧΟΣ", "1.8"}}));
    EXPECT_EQ(ui.Pending(), 0U);
}

// The blank inside "ΥΨΟΣ ΠΑΓΚΟΥ" is dropped from the stored name, so formulas and registry values
// use "ΥΨΟΣΠΑΓΚΟΥ".
TEST_F(FunVarStoreTest, StoredParameterUsesTheRegistryOrIsAskedOnce) {
    catalogue.AddParam("ΥΨΟΣ ΠΑΓΚΟΥ", "85", kAskOnceStored);
    catalogue.AddParam("ΒΑΘΟΣ", "60", kAskOnceStored);
    catalogue.AddParam("ΑΛΛΟ", "7", kAskOncePerRun); // not of ask type 4: never read there

    // No key for the catalogue: nothing is loaded or shown; each parameter is asked once.
    StartRun();
    AnswerParam("90");
    AnswerParam("55");
    // 90 + 55 + 90: the second occurrence uses the kept answer.
    EXPECT_EQ(Eval("[ΥΨΟΣΠΑΓΚΟΥ]+[ΒΑΘΟΣ]+[ΥΨΟΣΠΑΓΚΟΥ]"), 235);
    EXPECT_EQ(ParamQuestions(), (Questions{{"ΥΨΟΣΠΑΓΚΟΥ", "85"}, {"ΒΑΘΟΣ", "60"}}));
    EXPECT_EQ(FunGetVar("ΒΑΘΟΣ", 1), "41");
    EXPECT_EQ(RegOpenKeyCount(), 0);

    // A stored value: never asked. A key without the value: "Not found " and the name at the
    // start of the run, then asked once.
    StoreAnswers({{"ΥΨΟΣΠΑΓΚΟΥ", "92,5"}, {"ΑΛΛΟ", "1"}});
    ui.Clear();
    dialogs.Clear();
    StartRun();
    EXPECT_EQ(MessageTexts(), Texts{"Not found ΒΑΘΟΣ"});
    // "92,5" from the registry reads as 92.5 and takes type 41, as an answered parameter does.
    EXPECT_EQ(FunGetVar("ΥΨΟΣΠΑΓΚΟΥ", 0), "92.5");
    EXPECT_EQ(FunGetVar("ΥΨΟΣΠΑΓΚΟΥ", 1), "41");
    // The registry value for ΑΛΛΟ is ignored and its catalogue default stays.
    EXPECT_EQ(FunGetVar("ΑΛΛΟ", 0), "7");
    AnswerParam("58");
    // 92.5 + 58 + 58: ΒΑΘΟΣ is asked once, at its first occurrence.
    EXPECT_EQ(Eval("[ΥΨΟΣΠΑΓΚΟΥ]+[ΒΑΘΟΣ]+[ΒΑΘΟΣ]"), 208.5);
    EXPECT_EQ(ParamQuestions(), (Questions{{"ΒΑΘΟΣ", "60"}}));
    EXPECT_EQ(RegOpenKeyCount(), 0);
}

// A 500-character value counts as absent: the catalogue's 60 stays with type 4, still to be asked,
// and the key is still closed.
TEST_F(FunVarStoreTest, StoredValueTooLongForTheBufferIsNotFound) {
    catalogue.AddParam("ΒΑΘΟΣ", "60", kAskOnceStored);
    StoreAnswers({{"ΒΑΘΟΣ", std::string(500, '1')}});
    StartRun();
    EXPECT_EQ(MessageTexts(), Texts{"Not found ΒΑΘΟΣ"});
    EXPECT_EQ(FunGetVar("ΒΑΘΟΣ", 0), "60");
    EXPECT_EQ(FunGetVar("ΒΑΘΟΣ", 1), "4");
    EXPECT_EQ(RegOpenKeyCount(), 0);
}

// The parameter is asked at each occurrence, each question showing the answer before it: 2 and 3
// give 2*10+3 = 23, then 4. The last answer stays as the value and the type stays 2.
TEST_F(FunVarStoreTest, EveryTimeParameterShowsThePreviousAnswer) {
    catalogue.AddParam("ΦΥΛΛΑ", "1", kAskEveryTime);
    StartRun();
    AnswerParam("2");
    AnswerParam("3");
    AnswerParam("4");
    EXPECT_EQ(Eval("[ΦΥΛΛΑ]*10+[ΦΥΛΛΑ]"), 23);
    EXPECT_EQ(Eval("[ΦΥΛΛΑ]"), 4);
    EXPECT_EQ(ParamQuestions(), (Questions{{"ΦΥΛΛΑ", "1"}, {"ΦΥΛΛΑ", "2"}, {"ΦΥΛΛΑ", "3"}}));
    EXPECT_EQ(FunGetVar("ΦΥΛΛΑ", 0), "4");
    EXPECT_EQ(FunGetVar("ΦΥΛΛΑ", 1), "2");
}

// ΛΑΒΗ has a value and is never asked. ΠΟΡΤΕΣ is empty, is asked at each occurrence, and its
// answer is not kept, so both questions show "": 3*2+3 = 9, then 5.
TEST_F(FunVarStoreTest, WhileEmptyParameterIsAskedOnlyWithoutAValue) {
    catalogue.AddParam("ΛΑΒΗ", "3", kAskWhileEmpty);
    catalogue.AddParam("ΠΟΡΤΕΣ", "", kAskWhileEmpty);
    StartRun();
    AnswerParam("2");
    AnswerParam("5");
    EXPECT_EQ(Eval("[ΛΑΒΗ]*[ΠΟΡΤΕΣ]+[ΛΑΒΗ]"), 9);
    EXPECT_EQ(Eval("[ΠΟΡΤΕΣ]"), 5);
    EXPECT_EQ(ParamQuestions(), (Questions{{"ΠΟΡΤΕΣ", ""}, {"ΠΟΡΤΕΣ", ""}}));
    EXPECT_EQ(FunGetVar("ΠΟΡΤΕΣ", 0), "");
    EXPECT_EQ(FunGetVar("ΠΟΡΤΕΣ", 1), "1");
}

TEST_F(FunVarStoreTest, OtherAskTypes) {
    FunSetVar("ΣΤΑΘΕΡΟ", "4", kAskNever, "ΣΤΑΘΕΡΟ");
    FunSetVar("ΚΑΘΕ", "6", kAskEveryTimeOnce, "ΚΑΘΕ");
    FunSetVar("ΑΠΑΝΤΗΜΕΝΟ", "8", kAnsweredThisRun, "ΑΠΑΝΤΗΜΕΝΟ");
    FunSetVar("ΑΠΟΘΗΚΕΥΜΕΝΟ", "9", kAnsweredStored, "ΑΠΟΘΗΚΕΥΜΕΝΟ");
    FunSetVar("ΛΑΘΟΣ", "10", 7, "ΛΑΘΟΣ");

    // These three types are used with no question: 4 + 8 + 9.
    EXPECT_EQ(Eval("[ΣΤΑΘΕΡΟ]+[ΑΠΑΝΤΗΜΕΝΟ]+[ΑΠΟΘΗΚΕΥΜΕΝΟ]"), 21);
    EXPECT_TRUE(ui.Record().empty());

    // 21: asked at every occurrence, the answer used once and not kept.
    AnswerParam("1");
    AnswerParam("2");
    // 1*10 + 2; the stored 6 is shown at both questions and stays.
    EXPECT_EQ(Eval("[ΚΑΘΕ]*10+[ΚΑΘΕ]"), 12);
    EXPECT_EQ(ParamQuestions(), (Questions{{"ΚΑΘΕ", "6"}, {"ΚΑΘΕ", "6"}}));
    EXPECT_EQ(FunGetVar("ΚΑΘΕ", 0), "6");
    EXPECT_EQ(FunGetVar("ΚΑΘΕ", 1), "21");

    // An invalid ask type: a message at every occurrence, the value used unchanged.
    ui.Clear();
    // 10 + 10, with one message per occurrence.
    EXPECT_EQ(Eval("[ΛΑΘΟΣ]+[ΛΑΘΟΣ]"), 20);
    EXPECT_EQ(MessageTexts(), Texts(2, "Error - DVar Type Not Correct !!"));
}

// An answer is trimmed, read with "," as the decimal point, and stored as number text.
TEST_F(FunVarStoreTest, AnswersAreReadAsNumbersAndAnEmptyAnswerAsksAgain) {
    FunSetVar("Α", "1", kAskEveryTime, "Α");
    AnswerParam("1,5");
    EXPECT_EQ(Eval("[Α]*2"), 3);
    EXPECT_EQ(FunGetVar("Α", 0), "1.5");

    AnswerParam(" 3 ");
    EXPECT_EQ(Eval("[Α]"), 3);
    EXPECT_EQ(FunGetVar("Α", 0), "3");

    // An empty or blank answer is refused and the question repeats, now showing an empty box.
    AnswerParam("");
    AnswerParam("  ");
    AnswerParam("4");
    EXPECT_EQ(Eval("[Α]"), 4);
    EXPECT_EQ(ParamQuestions(),
              (Questions{{"Α", "1"}, {"Α", "1.5"}, {"Α", "3"}, {"Α", ""}, {"Α", ""}}));
    EXPECT_EQ(ui.Pending(), 0U);
    EXPECT_TRUE(ui.Failures().empty());
}

TEST_F(FunVarStoreTest, UnansweredQuestionTakesTheValueShownOrFails) {
    FunSetVar("Α", "1,8", kAskOncePerRun, "Α");
    FunSetVar("Β", "", kAskWhileEmpty, "Β");
    // Nobody answers: the box is taken as it shows.
    EXPECT_EQ(Eval("[Α]"), 1.8);
    // Nothing shown and nobody to answer: the formula fails instead of asking for ever.
    ui.Clear();
    EXPECT_EQ(FunEvaluateText("[Β]").kind, FormulaValue::Kind::Failed);
    EXPECT_EQ(MessageTexts(), (Texts{"[dialog DParamDefineFrm]", "aborted !!!!"}));
}

// A value that leads back to itself, directly or through another name, stops substitution at its
// limit. FunSubstituteVars returns false, and evaluation fails with the single message "aborted
// !!!!".
TEST_F(FunVarStoreTest, ValueNamingItselfEndsWithTheFormulasFailure) {
    FunSetVar("Α", "[Α]", kAskNever, "Α");
    FunSetVar("Β", "[Γ]+1", kAskNever, "Β");
    FunSetVar("Γ", "[Β]*2", kAskNever, "Γ");
    for (const char* formula : {"[Α]", "[Β]", "1+[Γ]"}) {
        std::string text = formula;
        EXPECT_FALSE(FunSubstituteVars(text)) << formula;
        ui.Clear();
        EXPECT_EQ(FunEvaluateText(formula).kind, FormulaValue::Kind::Failed);
        EXPECT_EQ(MessageTexts(), Texts{"aborted !!!!"});
    }
    // A long formula of many variables is not cut short.
    FunSetVar("Δ", "1", kAskNever, "Δ");
    std::string many = "[Δ]";
    for (int k = 1; k < kMaxSubstitutions; ++k)
        many += "+[Δ]";
    // kMaxSubstitutions occurrences of [Δ], each worth 1, still evaluate, so that many
    // substitutions are allowed in one formula.
    EXPECT_EQ(Eval(many), kMaxSubstitutions);
}

// The argument-less FunOpenCatalogue uses the shared database and the current catalogue's TIM_ID
// and uid. Only catalogue 1's ΠΑΧΟΣ is loaded, and the stored 55 replaces ΒΑΘΟΣ's default: 1.8*55
// = 99.
TEST_F(FunVarStoreTest, RunStartsOnTheOpenCatalogue) {
    catalogue.AddParam("ΠΑΧΟΣ", "1,8", kAskNever);
    catalogue.AddParam("ΠΑΧΟΣ", "2", kAskNever, 2); // another catalogue
    catalogue.AddParam("ΒΑΘΟΣ", "60", kAskOnceStored);
    catalogue.AddFormula(4, "[ΠΑΧΟΣ]*[ΒΑΘΟΣ]");
    StoreAnswers({{"ΒΑΘΟΣ", "55"}});
    catalogue.db.Close();
    ASSERT_TRUE(CatalogueDb().Open((folder / "QuellDB2.mdb").string(), true));
    CurrentCatalogue().TIM_ID = 1;
    CurrentCatalogue().SetUid(kUid);

    FunResetVars();
    FunOpenCatalogue();
    EXPECT_EQ(LastSql(), "SELECT * FROM FUNCTION WHERE TIM_ID=1 ORDER BY ID_FUNCTION");
    EXPECT_EQ(FunEvaluateById(4).number, 99);
    EXPECT_TRUE(ui.Record().empty());

    // Loading the parameters alone puts back the catalogue default of 60; loading the stored
    // answers then brings back 55.
    FunLoadVordParams();
    EXPECT_EQ(LastSql(), "SELECT * FROM PARAM_VORD WHERE TIM_ID=1");
    EXPECT_EQ(FunGetVar("ΒΑΘΟΣ", 0), "60");
    FunLoadStoredAnswers();
    EXPECT_EQ(LastSql(), "SELECT * FROM PARAM_VORD WHERE TIM_ID=1 AND DPAR_ASK=4");
    EXPECT_EQ(FunGetVar("ΒΑΘΟΣ", 0), "55");
    EXPECT_EQ(RegOpenKeyCount(), 0);

    // Clears the shared database and lookups so later tests start with no catalogue open.
    ResetCatalogueDb();
    ResetCatalogueLookups();
}

} // namespace
