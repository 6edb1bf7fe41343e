/*
 * Tests the scripted Session: answers for message boxes and dialogs are queued first and taken in
 * order. Each box, dialog and refusal is appended to Record with what it showed, its answer and
 * any failure. A box or dialog with nothing queued still gets a record, carrying a failure, and
 * LastBoxUnanswered reports it. Session() gives the same object in every call, so tests that leave
 * queued answers or records behind end with Clear. The Scripted flag is set back by hand, since
 * Clear keeps it.
 */
#include "platform/session/ScriptedSession.h"

#include <gtest/gtest.h>

using morvi::MsgButtons;
using morvi::MsgIcon;
using morvi::MsgResult;
using morvi::ScriptedBoxKind;
using morvi::Session;

TEST(ScriptedSession, RecordsEveryBoxAndDialogWithWhatTheDialogShowed) {
    Session().AnswerMsg(MsgResult::No);
    Session().AnswerDialog({"VordShowOlderAnalysh", "DOLAST", {}});
    EXPECT_EQ(Session().MsgBox("Αλλαγές;", MsgButtons::YesNo, "Ανάλυση", MsgIcon::Question),
              MsgResult::No);
    // The dialog passes what it shows, here Option1 set to 1, which the record keeps under shown.
    auto answer = Session().TakeDialogAnswer("VordShowOlderAnalysh", {{"Option1", "1"}});
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->tag, "DOLAST");
    // With no answer queued, the optional is empty and a third record carries the failure.
    EXPECT_FALSE(Session().TakeDialogAnswer("ChooseCat2Analyse").has_value());

    const auto& record = Session().Record();
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[0].answer, "No");
    EXPECT_EQ(record[1].kind, ScriptedBoxKind::Dialog);
    EXPECT_EQ(record[1].shown.at("Option1"), "1");
    EXPECT_EQ(record[2].failure, "no answer queued for the dialog \"ChooseCat2Analyse\"");
    EXPECT_TRUE(Session().LastBoxUnanswered());
    EXPECT_EQ(Session().Pending(), 0u);
}

TEST(ScriptedSession, TheScriptedFlagOutlivesClearing) {
    EXPECT_FALSE(Session().Scripted()); // every test starts with a session not scripted
    Session().SetScripted(true);
    Session().AnswerMsg(MsgResult::Ok);
    Session().Clear();
    EXPECT_TRUE(Session().Scripted());
    EXPECT_EQ(Session().Pending(), 0u);
    Session().SetScripted(false);
}

// A refusal marks the latest showing of its dialog: two refusals are joined with "; " on the
// second showing's record. The unanswered MsgBox is a failure on its own, so Failures counts two.
TEST(ScriptedSession, ARefusedAnswerMarksTheDialogsLastShowing) {
    Session().AnswerDialog({"BrimoMainFrm", "OK", {}});
    Session().AnswerDialog({"BrimoMainFrm", "OK", {}});
    ASSERT_TRUE(Session().TakeDialogAnswer("BrimoMainFrm").has_value());
    ASSERT_TRUE(Session().TakeDialogAnswer("BrimoMainFrm").has_value());
    Session().MsgBox("Τέλος", MsgButtons::Ok, "", MsgIcon::None); // unanswered: a failure
    Session().RefuseDialogAnswer("BrimoMainFrm", "item 1");
    Session().RefuseDialogAnswer("BrimoMainFrm", "item 2");

    const auto& record = Session().Record();
    ASSERT_EQ(record.size(), 3u);
    EXPECT_TRUE(record[0].failure.empty());
    EXPECT_EQ(record[1].failure, "the answer to BrimoMainFrm was refused: item 1; "
                                 "the answer to BrimoMainFrm was refused: item 2");
    EXPECT_EQ(Session().Failures().size(), 2u);
    Session().Clear();
}

// A refusal that comes before any showing of its dialog (a window that takes no answer, or one
// not shown yet) is recorded on its own, naming the dialog and why, and a showing that follows
// is not marked by it.
TEST(ScriptedSession, ARefusalWithNoShowingOfItsDialogIsRecordedOnItsOwn) {
    Session().AnswerDialog({"VordPrnFrm", "", {}});
    ASSERT_TRUE(Session().TakeDialogAnswer("VordPrnFrm").has_value());
    // Comes before any showing of VordReport01, so it becomes a Refusal entry whose text is the
    // dialog's name and whose failure begins with that name.
    Session().RefuseDialogAnswer("VordReport01", "/tmp/r/VordReport01.pdf: Άρνηση πρόσβασης");
    Session().AnswerDialog({"VordReport01", "", {}});
    ASSERT_TRUE(Session().TakeDialogAnswer("VordReport01").has_value());

    const auto& record = Session().Record();
    ASSERT_EQ(record.size(), 3u);
    EXPECT_TRUE(record[0].failure.empty());
    EXPECT_EQ(record[1].kind, ScriptedBoxKind::Refusal);
    EXPECT_EQ(record[1].text, "VordReport01");
    EXPECT_EQ(record[1].failure, "VordReport01: /tmp/r/VordReport01.pdf: Άρνηση πρόσβασης");
    EXPECT_EQ(record[2].kind, ScriptedBoxKind::Dialog);
    EXPECT_TRUE(record[2].failure.empty());
    EXPECT_EQ(Session().Failures(),
              std::vector<std::string>{"VordReport01: /tmp/r/VordReport01.pdf: Άρνηση πρόσβασης"});
    Session().Clear();
}
