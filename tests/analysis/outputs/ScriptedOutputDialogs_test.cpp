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

} // namespace
