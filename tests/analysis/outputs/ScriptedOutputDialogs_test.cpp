#include "analysis/outputs/ScriptedOutputDialogs.h"

#include <gtest/gtest.h>

#include "tests/support/TestUi.h"

using analysis::ScriptedOutputDialogs;

namespace {

TEST(ScriptedOutputDialogs, AnswersFromTheQueueAndRefusesAnEntryTheListLacks) {
    TestUi ui;
    ScriptedOutputDialogs dialogs;
    ui.AnswerDialog({"StockValueChooser", "2", {}});
    ui.AnswerDialog({"StockValueChooser", "3", {}});
    ui.AnswerDialog({"StockValueChooser", "CANCEL", {}});
    ui.AnswerDialog({"OutputFolderChooser", "OK", {}});
    ui.AnswerDialog({"OutputFolderChooser", "CANCEL", {{"Label2", "x"}}});
    EXPECT_EQ(dialogs.StockValueChooser("c", "p", {"a", "b"}), 2);
    EXPECT_EQ(dialogs.StockValueChooser("c", "p", {"a", "b"}), std::nullopt);
    EXPECT_EQ(dialogs.Failures(),
              std::vector<std::string>{"StockValueChooser: no entry carries the item data 3"});
    EXPECT_EQ(dialogs.StockValueChooser("c", "p", {"a", "b"}), std::nullopt);
    EXPECT_EQ(dialogs.OutputFolderChooser("C:\\Saw"), "C:\\Saw"); // confirmed as it opened
    EXPECT_EQ(dialogs.OutputFolderChooser("C:\\Saw"), std::nullopt);
    EXPECT_EQ(dialogs.StockValueChooser("c", "p", {"a"}), std::nullopt); // nothing queued
    // The session's record holds both: the refused answer and the dialog nobody answered.
    ASSERT_EQ(ui.Failures().size(), 2U);
    EXPECT_NE(ui.Failures()[0].find("no entry carries the item data 3"), std::string::npos);
    EXPECT_EQ(dialogs.Record().size(), 6U);
    EXPECT_EQ(dialogs.Record()[0].values.at("List1"), "a\nb");
}

// The two choosers are reached only in the editions that write the stock-keeping file and the
// saw programs, never from this build's headless script: what they cannot answer is refused
// here, the session's record naming the dialog, and gets nothing.
TEST(ScriptedOutputDialogs, RefusesATagOrControlTheChoosersDoNotHave) {
    const struct {
        morvi::ScriptedDialogAnswer queued;
        std::string why;
    } cases[] = {
        {{"StockValueChooser", "2", {{"List1", "b"}}},
         "no control \"List1\": the dialog takes its tag alone"},
        {{"OutputFolderChooser", "ok", {{"Label2", "C:\\Saw"}}},
         "no tag \"ok\": the dialog's tags are \"OK\", \"CANCEL\""},
        {{"OutputFolderChooser", "OK", {{"Text1", "C:\\Saw"}}},
         "no control \"Text1\": the dialog's controls are \"Label2\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TestUi ui;
        ScriptedOutputDialogs dialogs;
        ui.AnswerDialog(c.queued);
        if (c.queued.dialog == "StockValueChooser")
            EXPECT_EQ(dialogs.StockValueChooser("c", "p", {"a", "b"}), std::nullopt);
        else
            EXPECT_EQ(dialogs.OutputFolderChooser("C:\\Old"), std::nullopt);
        EXPECT_EQ(ui.Failures(), std::vector<std::string>{"the answer to " + c.queued.dialog +
                                                          " was refused: " + c.why});
        EXPECT_EQ(dialogs.Failures(), std::vector<std::string>{c.queued.dialog + ": " + c.why});
    }
}

} // namespace
