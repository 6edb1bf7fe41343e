/*
 * Tests the register-object browser through a scripted dialog that answers from the session's
 * queue of answers. The fixture opens the test folder and installs the scripted dialog before each
 * test. ChooseRegisterObject and ChooseObjectDialogs().ChooseObject() then take the queued answer,
 * query the chosen object and store the last model, type and colour ids, and the dialog counts and
 * records each showing. Refused or missing answers come back as a cancel.
 */
#include "analysis/dialogs/ChooseObjectDialog.h"

#include <gtest/gtest.h>

#include "analysis/dialogs/LastSpecIds.h"
#include "analysis/dialogs/ScriptedChooseObjectDialog.h"
#include "analysis/foundation/CatalogueDb.h"
#include "tests/analysis/dialogs/VordChooseObjectFixture.h"

using analysis::ChooseObjectAnswer;
using analysis::ChooseObjectDialogs;
using analysis::ChooseRegisterObject;
using analysis::LastSpecIds;
using analysis::LastSql;
using analysis::ScriptedChooseObjectDialog;
using analysis::SetChooseObjectDialog;
using morvi::Recordset;

namespace {

class ScriptedChooseObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.Ok());
        SetChooseObjectDialog(&dialog_);
    }
    // Sets nullptr after each test, since the dialog passed in SetUp is a member destroyed with
    // the fixture.
    void TearDown() override { SetChooseObjectDialog(nullptr); }

    VordChooseObjectFixture folder_;
    ScriptedChooseObjectDialog dialog_;
};

TEST_F(ScriptedChooseObjectTest, AnAnswerGivesTheRowsOfTheObjectAndTheIds) {
    // The tag is the Greek "ΟΚ" the browser uses; the colour id is left out of the answer, so it
    // stays 0.
    folder_.Ui().AnswerDialog({"VordChooseObject",
                               "ΟΚ",
                               {{"ID_TIMOBJ", "103"}, {"LastModelId", "7"}, {"LastTypeId", "1"}}});
    std::optional<Recordset> chosen = ChooseRegisterObject();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->RecordCount(), 1);
    EXPECT_EQ(chosen->Field("TOBJ_CODE").AsText(), "AB-103");
    // The id goes in as a bound parameter, not in the statement text.
    EXPECT_EQ(LastSql(), "SELECT * FROM TIMOBJ WHERE TIM_ID=5 AND ID_TIMOBJ=?");
    EXPECT_EQ(LastSpecIds().LastModelId, 7);
    EXPECT_EQ(LastSpecIds().LastTypeId, 1);
    EXPECT_EQ(LastSpecIds().LastColourId, 0);
    EXPECT_EQ(dialog_.TimesShown(), 1);
    EXPECT_TRUE(folder_.Ui().Failures().empty());
}

TEST_F(ScriptedChooseObjectTest, CancelAndNoAnswerGiveNothing) {
    folder_.Ui().AnswerDialog({"VordChooseObject", "CANCEL", {{"LastModelId", "5"}}});
    ChooseObjectAnswer answer = ChooseObjectDialogs().ChooseObject();
    EXPECT_EQ(answer.Tag, "CANCEL");
    EXPECT_FALSE(answer.retres);
    EXPECT_EQ(LastSpecIds().LastModelId, 5); // browsing changed the ids before "Επιστροφή"

    // another catalogue's object is no answer, nor an id beyond a Long or no id at all
    for (const char* id : {"111", "1E+300", "-3000000000"}) {
        folder_.Ui().AnswerDialog({"VordChooseObject", "ΟΚ", {{"ID_TIMOBJ", id}}});
        EXPECT_FALSE(ChooseRegisterObject()) << id;
    }
    folder_.Ui().AnswerDialog({"VordChooseObject", "ΟΚ", {}});
    EXPECT_FALSE(ChooseRegisterObject());

    EXPECT_FALSE(ChooseRegisterObject()); // nothing queued: as if cancelled
    // Across the six showings, only one leaves a failure in the session's record.
    EXPECT_EQ(folder_.Ui().Failures().size(), 1U);
    // Six showings: the cancel, the three ids, the answer with no id and the empty queue.
    EXPECT_EQ(dialog_.TimesShown(), 6);
    // each showing recorded with the ids its lists opened on
    ASSERT_EQ(dialog_.Record().size(), 6U);
    EXPECT_EQ(dialog_.Record()[0].dialog, "VordChooseObject");
    // The first showing opens on model 0; the second opens on 5, the id the cancelled answer
    // stored.
    EXPECT_EQ(dialog_.Record()[0].values.at("LastModelId"), "0");
    EXPECT_EQ(dialog_.Record()[1].values.at("LastModelId"), "5");
    EXPECT_EQ(dialog_.Record()[1].values.at("LastColourId"), "0");
}

// The browser is reached only from the recipe choice's form, never from a headless script: what
// it cannot answer is refused here, the session's record naming the dialog, and stores nothing.
TEST_F(ScriptedChooseObjectTest, AnAnswerTheBrowserCannotGiveIsRefusedAndStoresNothing) {
    // Each refusal is logged twice: in the session with this prefix, and by the dialog with its
    // name in front.
    const std::string refused = "the answer to VordChooseObject was refused: ";
    const struct {
        const char* tag;
        std::map<std::string, std::string> values;
        std::string why;
    } cases[] = {
        {"OK", // Latin letters: the browser's "ΟΚ" is Greek
         {{"ID_TIMOBJ", "103"}},
         "no tag \"OK\": the dialog's tags are \"ΟΚ\", \"CANCEL\""},
        {"ΟΚ",
         {{"ID_TIMOBJ", "103"}, {"TextNoofItems", "2"}},
         "no control \"TextNoofItems\": the dialog's controls are \"ID_TIMOBJ\", "
         "\"LastModelId\", \"LastTypeId\", \"LastColourId\""},
        {"ΟΚ", {{"ID_TIMOBJ", "103abc"}}, "ID_TIMOBJ \"103abc\": the answer is a number"},
        {"CANCEL",
         {{"LastModelId", "40000"}},
         "LastModelId \"40000\": the answer is a number from -32768 to 32767"},
        {"ΟΚ",
         {{"ID_TIMOBJ", "103"}, {"LastColourId", "λευκό"}},
         "LastColourId \"λευκό\": the answer is a number from -32768 to 32767"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Both records are cleared so that each case's failure lists hold only its own message.
        folder_.Ui().Clear();
        dialog_.Clear();
        folder_.Ui().AnswerDialog({"VordChooseObject", c.tag, c.values});
        const ChooseObjectAnswer answer = ChooseObjectDialogs().ChooseObject();
        EXPECT_EQ(answer.Tag, "CANCEL");
        EXPECT_FALSE(answer.retres);
        // The ids stay 0 even in the CANCEL case that names LastModelId, so a refused answer
        // stores none of its values.
        EXPECT_EQ(LastSpecIds().LastModelId, 0);
        EXPECT_EQ(LastSpecIds().LastColourId, 0);
        EXPECT_EQ(folder_.Ui().Failures(), std::vector<std::string>{refused + c.why});
        EXPECT_EQ(dialog_.Failures(), std::vector<std::string>{"VordChooseObject: " + c.why});
    }
}

} // namespace
