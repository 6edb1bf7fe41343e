/*
 * Tests ScriptedUi, the UI service that answers message boxes, input boxes and dialogs from a
 * queue of answers instead of showing them. It records every box asked and keeps a failure text
 * for each box it could not answer as scripted. An answer of the wrong kind stays queued for its
 * own box, and a box with no fitting answer gets the answer Escape would give. SetUi, Ui and
 * ResetUi choose the current service, and with none chosen a question throws UnansweredQuestion.
 * All ScriptedUi objects read and write one Session.
 */
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/UiService.h"

#include <gtest/gtest.h>

using morvi::MsgButtons;
using morvi::MsgIcon;
using morvi::MsgResult;
using morvi::MsgResultFromName;
using morvi::MsgResultName;
using morvi::ResetUi;
using morvi::ScriptedBox;
using morvi::ScriptedBoxKind;
using morvi::ScriptedDialogAnswer;
using morvi::ScriptedUi;
using morvi::Session;
using morvi::SetUi;
using morvi::Ui;
using morvi::UnansweredQuestion;

TEST(ScriptedUi, AnswersInOrderAndRecordsEveryBox) {
    ScriptedUi ui;
    ui.AnswerMsg(MsgResult::Yes);
    ui.AnswerInput("12,5");
    // A dialog answer: the dialog's name, the tag it returns and its controls' values by name.
    ui.AnswerDialog({"VordChooseObject", "SELECID12", {{"Option1", "3"}}});
    ui.AnswerMsg(MsgResult::Ok);

    EXPECT_EQ(ui.MsgBox("Να διαγραφεί;", MsgButtons::YesNo, "Διαγραφή", MsgIcon::Question),
              MsgResult::Yes);
    EXPECT_EQ(ui.InputBox("ΠΛΑΤΟΣ", "Ερώτηση", "0"), "12,5");
    // A dialog's answer is taken by its name, not asked through MsgBox or InputBox, yet it is
    // still recorded as a box.
    std::optional<ScriptedDialogAnswer> dialog = ui.TakeDialogAnswer("VordChooseObject");
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(dialog->tag, "SELECID12");
    EXPECT_EQ(dialog->values.at("Option1"), "3");
    EXPECT_EQ(ui.MsgBox("Τέλος", MsgButtons::Ok, ""), MsgResult::Ok);

    // The record keeps each box in the order asked; a dialog's text is its name and its answer is
    // its tag.
    const std::vector<ScriptedBox>& record = ui.Record();
    ASSERT_EQ(record.size(), 4u);
    EXPECT_EQ(record[0].kind, ScriptedBoxKind::Message);
    EXPECT_EQ(record[0].text, "Να διαγραφεί;");
    EXPECT_EQ(record[0].title, "Διαγραφή");
    EXPECT_EQ(record[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(record[0].icon, MsgIcon::Question);
    EXPECT_EQ(record[0].answer, "Yes");
    EXPECT_EQ(record[1].kind, ScriptedBoxKind::Input);
    EXPECT_EQ(record[1].text, "ΠΛΑΤΟΣ");
    EXPECT_EQ(record[1].title, "Ερώτηση");
    EXPECT_EQ(record[1].answer, "12,5");
    EXPECT_EQ(record[1].defaultText, "0");
    EXPECT_EQ(record[2].kind, ScriptedBoxKind::Dialog);
    EXPECT_EQ(record[2].text, "VordChooseObject");
    EXPECT_EQ(record[2].answer, "SELECID12");
    EXPECT_EQ(record[3].answer, "Ok");
    EXPECT_TRUE(ui.Failures().empty());
    // Pending 0 means every queued answer was used.
    EXPECT_EQ(ui.Pending(), 0u);
}

TEST(ScriptedUi, BoxesPastTheEndOfTheQueueGetDefaultsAndAFailure) {
    // With nothing queued, each box gets the answer Escape gives in QtUi: Cancel where offered,
    // otherwise No, otherwise Ok.
    const std::pair<MsgButtons, MsgResult> cases[] = {
        {MsgButtons::Ok, MsgResult::Ok},
        {MsgButtons::OkCancel, MsgResult::Cancel},
        {MsgButtons::YesNo, MsgResult::No},
        {MsgButtons::YesNoCancel, MsgResult::Cancel},
        {MsgButtons::RetryCancel, MsgResult::Cancel},
    };
    ScriptedUi ui;
    for (const auto& [buttons, expected] : cases)
        EXPECT_EQ(ui.MsgBox("Ερώτηση", buttons, "Τίτλος"), expected);
    EXPECT_EQ(ui.InputBox("ΠΛΑΤΟΣ", "Ερώτηση", "0"), "");
    EXPECT_FALSE(ui.TakeDialogAnswer("VordChooseObject").has_value());

    std::vector<std::string> failures = ui.Failures();
    // Seven failures in the order asked: five message boxes, then the input box, which answers
    // empty, then the dialog.
    ASSERT_EQ(failures.size(), 7u);
    EXPECT_NE(failures[0].find("no answer queued for the message box \"Ερώτηση\""),
              std::string::npos);
    EXPECT_NE(failures[5].find("input box \"ΠΛΑΤΟΣ\""), std::string::npos);
    EXPECT_NE(failures[6].find("dialog \"VordChooseObject\""), std::string::npos);
}

TEST(ScriptedUi, AnAnswerOfTheWrongKindIsKeptForTheBoxItWasMeantFor) {
    ScriptedUi ui;
    ui.AnswerDialog({"VordChooseObject", "SELECID12", {}});
    ui.AnswerInput("5");

    // A message box nobody expected: default answer, the queue untouched.
    EXPECT_EQ(ui.MsgBox("Απρόσμενο", MsgButtons::OkCancel, ""), MsgResult::Cancel);
    // A dialog of another name does not take the answer either.
    EXPECT_FALSE(ui.TakeDialogAnswer("VordSubStructure").has_value());
    // Neither the unexpected box nor the dialog of another name used an answer, so both answers
    // are still queued.
    EXPECT_EQ(ui.Pending(), 2u);
    EXPECT_EQ(ui.TakeDialogAnswer("VordChooseObject")->tag, "SELECID12");
    EXPECT_EQ(ui.InputBox("Πλήθος", "Ερώτηση", "0"), "5");

    std::vector<std::string> failures = ui.Failures();
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("\"Απρόσμενο\" came where the next answer is for a dialog "
                               "\"VordChooseObject\""),
              std::string::npos);
    EXPECT_NE(failures[1].find("dialog \"VordSubStructure\""), std::string::npos);
}

TEST(ScriptedUi, AButtonTheBoxDoesNotOfferIsAFailureAndTheDefaultIsAnswered) {
    ScriptedUi ui;
    ui.AnswerMsg(MsgResult::Yes);
    ui.AnswerMsg(MsgResult::Ok);
    // Yes is not a button of an OK/Cancel box. That answer is used up, the default Cancel is
    // returned and one failure is noted, so the next box gets the Ok queued after it.
    EXPECT_EQ(ui.MsgBox("Αποθήκευση;", MsgButtons::OkCancel, ""), MsgResult::Cancel);
    EXPECT_EQ(ui.MsgBox("Τέλος", MsgButtons::Ok, ""), MsgResult::Ok);
    ASSERT_EQ(ui.Failures().size(), 1u);
    EXPECT_NE(ui.Failures()[0].find("the answer Yes is not a button"), std::string::npos);
}

TEST(ScriptedUi, ResultNamesReadBack) {
    for (MsgResult result :
         {MsgResult::Ok, MsgResult::Cancel, MsgResult::Yes, MsgResult::No, MsgResult::Retry})
        EXPECT_EQ(MsgResultFromName(MsgResultName(result)), result);
    EXPECT_FALSE(MsgResultFromName("Maybe").has_value());
    // A name reads back only exactly as MsgResultName writes it, so lower-case "yes" is refused.
    EXPECT_FALSE(MsgResultFromName("yes").has_value());
}

TEST(UiService, TheServiceSetIsTheCurrentOneUntilReset) {
    ScriptedUi scripted;
    scripted.AnswerMsg(MsgResult::Retry);
    SetUi(&scripted);
    EXPECT_EQ(&Ui(), &scripted);
    EXPECT_EQ(Ui().MsgBox("Ξανά;", MsgButtons::RetryCancel, ""), MsgResult::Retry);
    // After SetUi(nullptr), and again after ResetUi, the scripted service is no longer the current
    // one.
    SetUi(nullptr);
    EXPECT_NE(&Ui(), &scripted);
    ResetUi();
    EXPECT_NE(&Ui(), &scripted);
}

TEST(UiService, AQuestionNobodyCanAnswerFailsAtOnceWithItsText) {
    ResetUi();
    try {
        Ui().MsgBox("Να αποθηκευτεί η ανάλυση;", MsgButtons::YesNo, "");
        ADD_FAILURE() << "the question was answered";
    } catch (const UnansweredQuestion& question) {
        EXPECT_NE(std::string(question.what()).find("Να αποθηκευτεί η ανάλυση;"),
                  std::string::npos);
    }
    EXPECT_THROW(Ui().InputBox("Όνομα", "", ""), UnansweredQuestion);
    try {
        Ui().DialogAnswer("DParamDefineFrm", {{"Label2", "ΠΑΧΟΣ"}});
        ADD_FAILURE() << "the dialog was answered";
    } catch (const UnansweredQuestion& question) {
        // The dialog's text lists each value given as "name: value" in brackets after the dialog's
        // name.
        EXPECT_STREQ(question.what(),
                     "no ui answers the dialog \"DParamDefineFrm\" (Label2: ΠΑΧΟΣ)");
    }
}

TEST(ScriptedUi, EveryScriptedUiReadsAndWritesTheOneSession) {
    ScriptedUi first;
    ScriptedUi second;
    first.AnswerMsg(MsgResult::Yes);
    second.AnswerInput("12");
    // second answers with the Yes that first queued, and first answers with second's 12, because
    // one queue serves both.
    EXPECT_EQ(second.MsgBox("Συνέχεια;", MsgButtons::YesNo, ""), MsgResult::Yes);
    EXPECT_EQ(first.InputBox("Ποσότητα", "", "1"), "12");
    EXPECT_EQ(Session().Record().size(), 2u);
    // Both objects return the same record object, the Session's.
    EXPECT_EQ(&first.Record(), &second.Record());
    EXPECT_TRUE(Session().Failures().empty());
}
