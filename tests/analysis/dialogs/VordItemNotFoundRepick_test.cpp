// The recipe choice's register button used several times: a cancelled browser leaves the
// object picked before, a later pick replaces it.
#include "analysis/dialogs/forms/VordItemNotFound.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "analysis/dialogs/ChooseObjectDialog.h"
#include "analysis/dialogs/ItemNotFoundReason.h"
#include "analysis/dialogs/ObjectCard.h"
#include "analysis/dialogs/forms/QtVordDialogs.h"
#include "analysis/foundation/GetTimObjRowDescr.h"
#include "tests/analysis/dialogs/DialogsTestCatalogue.h"
#include "tests/support/ModalDriver.h"

using analysis::GetTimObjRowDescr;
using analysis::ItemNotFoundAnswer;
using analysis::kNothingMatches;
using analysis::QtVordDialogs;
using analysis::SetChooseObjectDialog;
using analysis::VordItemNotFound;
using morvi::Recordset;

namespace {

// Builds the caption expected for a register object: reads the TIMOBJ row with TIM_ID 7 and the
// given ID_TIMOBJ from the test catalogue and formats it with GetTimObjRowDescr.
std::string Descr(int id) {
    Recordset row = DialogsTestCatalogue::Rows(
        "SELECT * FROM TIMOBJ WHERE TIM_ID=7 AND ID_TIMOBJ=" + std::to_string(id));
    return GetTimObjRowDescr(row);
}

TEST(ItemNotFoundRepick, ACancelKeepsTheEarlierPickAndALaterPickReplacesIt) {
    DialogsTestCatalogue catalogue;
    ASSERT_TRUE(catalogue.Ok());
    DialogsTestCatalogue::MakeWorkList();
    // The browser answers each opening from this queue in order: 1234 is picked, 0 leaves without
    // a pick, then 10 is picked, so the three clicks below see pick, cancel, pick.
    QueuedBrowser browser({1234, 0, 10});
    SetChooseObjectDialog(&browser);
    std::vector<std::pair<std::string, std::string>> shown; // Label3 and its tag per opening
    ModalDriver driver;
    driver.NextNamed("VordItemNotFound", [&](QWidget* widget) {
        auto* form = qobject_cast<VordItemNotFound*>(widget);
        ASSERT_NE(form, nullptr);
        // Option1_2 is the choice that enables the register button Command3, which starts disabled
        // under the default choice.
        QTest::mouseClick(form->Option1_2, Qt::LeftButton);
        for (int i = 0; i < 3; ++i) {
            ModalDriver::Click(form, "Command3");
            // Both the visible text and the tag are recorded after every opening, so a cancel that
            // changed only one of them would show up in the comparison.
            shown.emplace_back(form->Label3->text().toStdString(), form->Label3Tag().toStdString());
        }
        ModalDriver::Click(form, "Command1");
    });
    QtVordDialogs dialogs;
    Recordset none;
    // Opens the form modally for work-list item 1 with no candidate rows; the driver's handler
    // runs while it is open, and the answer comes back once Command1 closes it.
    const std::optional<ItemNotFoundAnswer> answer = dialogs.ItemNotFound(1, none, kNothingMatches);
    // The hook is cleared before any assertion, so the stack-local browser is not left registered
    // if an ASSERT returns early.
    SetChooseObjectDialog(nullptr);
    EXPECT_TRUE(driver.Done());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {Descr(1234), "1234"}, {Descr(1234), "1234"}, {Descr(10), "10"}};
    EXPECT_EQ(shown, expected);
    // Guards the test data: with equal captions the third entry would match even if the second
    // pick never replaced the first.
    EXPECT_NE(Descr(1234), Descr(10));
    ASSERT_TRUE(answer);
    // The answer carries the last pick, 10, not the first one, 1234.
    EXPECT_EQ(answer->tag, "TIMOKID10");
}

} // namespace
