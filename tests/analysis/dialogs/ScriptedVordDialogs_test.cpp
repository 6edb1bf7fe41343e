/*
 * Tests ScriptedVordDialogs, which answers the vord questions from answers queued on the
 * catalogue's ScriptedUi. Each question that is shown consumes the next queued answer and is kept
 * in Record() with the values the form displayed. An answer the form could not have given is
 * refused and added to Failures(). The fixture builds the work list before each test, so the
 * design object at index 2 is there to caption the forms. A final test checks which service
 * VordDialogService hands out after installing and resetting.
 */
#include "analysis/dialogs/ScriptedVordDialogs.h"

#include <gtest/gtest.h>

#include "analysis/dialogs/forms/QtVordDialogs.h"
#include "tests/analysis/dialogs/DialogsTestCatalogue.h"

using analysis::IsProdSpecColourKey;
using analysis::ItemNotFoundAnswer;
using analysis::ProdPathAnswer;
using analysis::ProdPathQuestion;
using analysis::ProdSpecNode;
using analysis::ProdSpecTreeNodes;
using analysis::QtVordDialogs;
using analysis::ResetVordDialogs;
using analysis::ScriptedVordDialogs;
using analysis::SetVordDialogs;
using analysis::SVordSelectionAnswer;
using analysis::VordDialogService;
using morvi::Recordset;
using morvi::ScriptedDialogAnswer;
using morvi::ScriptedUi;
using morvi::ShownDialog;

namespace {

// Builds one queued answer: the dialog it is meant for, the tag it ends with, and the control
// values the user is taken to have left.
ScriptedDialogAnswer Answer(const std::string& dialog, const std::string& tag,
                            std::map<std::string, std::string> values = {}) {
    return {dialog, tag, std::move(values)};
}

class ScriptedQuestions : public testing::Test {
protected:
    // Fatal failures here skip the test body. MakeWorkList fills the work list that the questions'
    // currentIndex refers to.
    void SetUp() override {
        ASSERT_TRUE(catalogue_.Ok());
        DialogsTestCatalogue::MakeWorkList();
    }
    ScriptedUi& Ui() { return catalogue_.Folder().Ui(); } // the current ui of the test

    // Offers two colour rows, model 1 type 1 colour 1 and model 3 type 0 colour 12. Their keys end
    // in IDX0 and IDX1, their positions in this list. subObject is shown as Label3.
    static ProdPathQuestion Question() {
        ProdPathQuestion question;
        question.currentIndex = 2;
        question.nodes = ProdSpecTreeNodes({{1, 1, 1}, {3, 0, 12}});
        question.subObject = "ΥΛΙΚΟ******,******,******";
        return question;
    }

    DialogsTestCatalogue catalogue_;
    ScriptedVordDialogs dialogs_;
};

// Removing every colour leaf leaves nothing to choose, so the question returns an empty answer
// without showing the form.
TEST_F(ScriptedQuestions, ChooserWithoutAColourLeafIsNeverShownAndAnswersNoChoice) {
    Ui().AnswerDialog(Answer("VordChooseNewProdPath", "OK", {{"Tree1", "MD1CT1CL1IDX0"}}));
    ProdPathQuestion question = Question();
    std::erase_if(question.nodes,
                  [](const ProdSpecNode& node) { return IsProdSpecColourKey(node.key); });
    const std::optional<ProdPathAnswer> answer = dialogs_.ChooseNewProdPath(question);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->tag, "");
    EXPECT_EQ(answer->selectedKey, "");
    EXPECT_TRUE(dialogs_.Record().empty());
    // Nothing was shown, so nothing consumed the queued answer.
    EXPECT_EQ(Ui().Pending(), 1U); // the queued answer waits for a question that is shown
}

// Two answers are consumed in order. The first keeps the preset frequency 3 because it names no
// Option1. The second ends with an empty tag and sets Option1 to 4.
TEST_F(ScriptedQuestions, ChooserRecordsItsTreeAndAnswersTheKeyAndFrequency) {
    Ui().AnswerDialog(Answer("VordChooseNewProdPath", "OK", {{"Tree1", "MD3CT0CL12IDX1"}}));
    Ui().AnswerDialog(
        Answer("VordChooseNewProdPath", "", {{"Tree1", "MD1CT1CL1IDX0"}, {"Option1", "4"}}));
    std::optional<ProdPathAnswer> answer = dialogs_.ChooseNewProdPath(Question());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->tag, "OK");
    EXPECT_EQ(answer->selectedKey, "MD3CT0CL12IDX1");
    EXPECT_EQ(answer->frequency, 3);
    answer = dialogs_.ChooseNewProdPath(Question());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->tag, "OK"); // the form has no other answer
    EXPECT_EQ(answer->frequency, 4);

    ASSERT_EQ(dialogs_.Record().size(), 2U);
    const ShownDialog& shown = dialogs_.Record()[0];
    EXPECT_EQ(shown.dialog, "VordChooseNewProdPath");
    EXPECT_EQ(shown.values.at("Label2"), DialogsTestCatalogue::kRootCaption);
    EXPECT_EQ(shown.values.at("Label3"), "ΥΛΙΚΟ******,******,******");
    // The tree is recorded as one "key\tcaption" line per node, parents before their children,
    // with lines joined by newlines.
    EXPECT_EQ(shown.values.at("Tree1"), "MD1\tΛΕΥΚΑ\nMD1CT1\tΑΠΛΟΣ\nMD1CT1CL1IDX0\tΑΣΠΡΟ\n"
                                        "MD3\tΚΑΡΥΔΙΑ\nMD3CT0\t<Χωρίς Τύπο>\nMD3CT0CL12IDX1\tΜΠΕΖ");
    EXPECT_EQ(shown.values.at("Option1"), "3");
    EXPECT_TRUE(dialogs_.Failures().empty());
    EXPECT_TRUE(Ui().Failures().empty());
}

// Each case queues one OK answer. A missing frequency means the answer must be refused, which
// gives no result and a recorded failure. disableNextOrderSet refuses option 4 but allows 2.
// askEveryTime locks the frequency on 2, so naming any option is refused.
TEST_F(ScriptedQuestions, ChooserRefusesWhatTheFormCouldNotAnswer) {
    const struct {
        bool disableNextOrderSet;
        bool askEveryTime;
        std::map<std::string, std::string> values;
        std::optional<int> frequency; // nothing: refused
    } cases[] = {
        {false, false, {{"Tree1", "MD3CT0"}}, std::nullopt},        // a type node
        {false, false, {{"Tree1", "MD2CT0CL1IDX0"}}, std::nullopt}, // not in the tree
        {false, false, {}, std::nullopt},                           // nothing selected
        {false, false, {{"Tree1", "MD3CT0CL12IDX1"}, {"Option1", "5"}}, std::nullopt},
        {true, false, {{"Tree1", "MD3CT0CL12IDX1"}, {"Option1", "4"}}, std::nullopt},
        {true, false, {{"Tree1", "MD3CT0CL12IDX1"}, {"Option1", "2"}}, 2},
        {true, true, {{"Tree1", "MD3CT0CL12IDX1"}, {"Option1", "3"}}, std::nullopt},
        {true, true, {{"Tree1", "MD3CT0CL12IDX1"}}, 2}, // option 2 is on and cannot change
    };
    for (const auto& c : cases) {
        // Clearing before each case makes Failures() reflect only that case.
        dialogs_.Clear();
        Ui().AnswerDialog(Answer("VordChooseNewProdPath", "OK", c.values));
        ProdPathQuestion question = Question();
        question.disableNextOrderSet = c.disableNextOrderSet;
        question.askEveryTime = c.askEveryTime;
        const std::optional<ProdPathAnswer> answer = dialogs_.ChooseNewProdPath(question);
        EXPECT_EQ(answer.has_value(), c.frequency.has_value());
        EXPECT_EQ(dialogs_.Failures().empty(), c.frequency.has_value());
        if (answer && c.frequency) {
            EXPECT_EQ(answer->frequency, *c.frequency);
        }
    }
    // Refused answers were consumed all the same.
    EXPECT_EQ(Ui().Pending(), 0U);
}

// The candidate rows have three lines, so SELECID2 is accepted and SELECID3 is refused. With no
// candidates, SELECID0 is refused. A TIMOKID tag needs a number that fits a 32-bit Long:
// 2147483647 is accepted, while 2147483648 or no number is refused. A typed note is cut to 30
// characters, and without Text1 the form's default note is kept.
TEST_F(ScriptedQuestions, RecipeChoiceRecordsItsLinesAndAnswersTheTag) {
    Recordset rows = DialogsTestCatalogue::CandidateRows();
    Recordset none;
    const struct {
        Recordset* candidates;
        std::int16_t reason;
        ScriptedDialogAnswer queued;
        std::optional<ItemNotFoundAnswer> answer;
    } cases[] = {
        {&rows, 1, Answer("VordItemNotFound", "SELECID2"),
         ItemNotFoundAnswer{"SELECID2", "Σημείωση :"}},
        {&rows, 1, Answer("VordItemNotFound", "SELECID3"), std::nullopt}, // three lines only
        {&none, 99, Answer("VordItemNotFound", "SELECID0"), std::nullopt},
        {&none, 99, Answer("VordItemNotFound", "SPECIAL"),
         ItemNotFoundAnswer{"SPECIAL", "Σημείωση :"}},
        {&none, 99,
         Answer("VordItemNotFound", "SPECIAL",
                {{"Text1", "Καμπύλη ντουλάπα με βαμμένη πλάτη και φωτισμό"}}),
         ItemNotFoundAnswer{"SPECIAL", "Καμπύλη ντουλάπα με βαμμένη πλ"}},
        {&none, 99, Answer("VordItemNotFound", "TIMOKID1234"),
         ItemNotFoundAnswer{"TIMOKID1234", "Σημείωση :"}},
        {&none, 99, Answer("VordItemNotFound", "TIMOKID"), std::nullopt},
        {&none, 99, Answer("VordItemNotFound", "TIMOKID2147483648"), std::nullopt}, // no Long
        {&none, 99, Answer("VordItemNotFound", "TIMOKID2147483647"),
         ItemNotFoundAnswer{"TIMOKID2147483647", "Σημείωση :"}},
        {&none, 99, Answer("VordItemNotFound", "CANCEL"), std::nullopt},
        // the way is the tag's: the form's options are no control of the answer
        {&none, 99, Answer("VordItemNotFound", "SPECIAL", {{"Option1", "1"}}), std::nullopt},
    };
    for (const auto& c : cases) {
        dialogs_.Clear();
        Ui().AnswerDialog(c.queued);
        const std::optional<ItemNotFoundAnswer> answer =
            dialogs_.ItemNotFound(1, *c.candidates, c.reason);
        ASSERT_EQ(answer.has_value(), c.answer.has_value()) << c.queued.tag;
        if (answer) {
            EXPECT_EQ(answer->tag, c.answer->tag);
            EXPECT_EQ(answer->note, c.answer->note);
        }
        EXPECT_EQ(dialogs_.Failures().empty(), c.answer.has_value()) << c.queued.tag;
    }
    // Clear() ran before every case, so only the last case's dialog is kept. That case had no
    // candidates, hence the empty List1.
    ASSERT_EQ(dialogs_.Record().size(), 1U);
    const ShownDialog& shown = dialogs_.Record()[0];
    EXPECT_EQ(shown.values.at("Label2"),
              "Ντουλάπια, Κρεμαστά, Ομάδα Α1, Ομάδα Β1, Σετ, Λευκό (60x58.5x72) (1,8)");
    EXPECT_EQ(shown.values.at("Label4"), "Δεν βρέθηκαν αντικείμενα που να ταιριάζουν");
    EXPECT_EQ(shown.values.at("List1"), "");
}

// Four answers are consumed in order. The first leaves the preset, so the remembered "10111" cut
// to three items gives "101", and the caller's frequency 3 is kept. The second ticks "011" with
// option 4. The third gives four ticks for three items and the fourth names option 1; both are
// refused.
TEST_F(ScriptedQuestions, SubStructureRecordsItsRowsAndAnswersTheTicks) {
    Recordset items = DialogsTestCatalogue::SubStructureItems(41);
    Ui().AnswerDialog(Answer("VordSVORDSelection", "")); // as preset
    Ui().AnswerDialog(Answer("VordSVORDSelection", "", {{"Spread1", "011"}, {"Option1", "4"}}));
    Ui().AnswerDialog(Answer("VordSVORDSelection", "", {{"Spread1", "0110"}}));
    Ui().AnswerDialog(Answer("VordSVORDSelection", "", {{"Option1", "1"}}));

    std::optional<SVordSelectionAnswer> answer = dialogs_.SVordSelection(2, items, "10111", 3);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->ticks, "101"); // the remembered answer ticks nothing beyond the items
    EXPECT_EQ(answer->frequency, 3);
    answer = dialogs_.SVordSelection(2, items, "", 3);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->ticks, "011");
    EXPECT_EQ(answer->frequency, 4);
    EXPECT_FALSE(dialogs_.SVordSelection(2, items, "", 3)); // four ticks for three items
    EXPECT_FALSE(dialogs_.SVordSelection(2, items, "", 3)); // no such option
    EXPECT_EQ(dialogs_.Failures().size(), 2U);

    // Record()[0] is the first showing, because this test never clears the record.
    const ShownDialog& shown = dialogs_.Record()[0];
    EXPECT_EQ(shown.dialog, "VordSVORDSelection");
    EXPECT_EQ(shown.values.at("Label2"), DialogsTestCatalogue::kRootCaption);
    EXPECT_EQ(shown.values.at("Label3"), "ΕΞΑΡΤΗΜΑΤΑ");
    // The grid is recorded as "kind\tdescription" rows joined by newlines.
    EXPECT_EQ(shown.values.at("Spread1"),
              "Αντικ.Μητρώου\tΝτουλάπια, Κρεμαστά,  ,  ,  ,   (40x30x72) (1,6)\n"
              "Υλικό\tΜΕΛΑΜΙΝΗ 18mm\n"
              "Ημιέτοιμο\t<Το ημιέτοιμο δεν βρέθηκε στο μητρώο ειδών>");
    EXPECT_EQ(shown.values.at("Ticks"), "101");
}

// With nothing queued, each question is still shown and recorded, but gives no answer.
TEST_F(ScriptedQuestions, NobodyAnsweringGivesNothing) {
    Recordset none;
    EXPECT_FALSE(dialogs_.ChooseNewProdPath(Question()));
    EXPECT_FALSE(dialogs_.ItemNotFound(1, none, 99));
    EXPECT_FALSE(dialogs_.SVordSelection(2, none, "", 2));
    EXPECT_EQ(dialogs_.Record().size(), 3U);
    EXPECT_EQ(Ui().Failures().size(), 3U); // each one unanswered in the ui's record
}

// With nothing installed, the service is not the Qt forms. Each SetVordDialogs call replaces the
// installed service, and nullptr returns to the default.
TEST(VordDialogService, TheInstalledOnesFirstAndNeverTheFormsUnasked) {
    // The real forms are the root's to install (AnalysisPlugin); a window is no reason.
    ResetVordDialogs();
    EXPECT_EQ(dynamic_cast<QtVordDialogs*>(&VordDialogService()), nullptr);
    ScriptedVordDialogs scripted;
    SetVordDialogs(&scripted);
    EXPECT_EQ(&VordDialogService(), &scripted);
    QtVordDialogs forms;
    SetVordDialogs(&forms);
    EXPECT_EQ(&VordDialogService(), &forms);
    SetVordDialogs(nullptr);
    EXPECT_EQ(dynamic_cast<QtVordDialogs*>(&VordDialogService()), nullptr);
}

} // namespace
