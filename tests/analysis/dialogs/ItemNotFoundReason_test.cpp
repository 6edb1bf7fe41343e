/*
 * Checks the texts built for the item-not-found dialog: the heading and candidate lines of each
 * reason, one candidate's line, the caption of a design object, and the answer strings. Every test
 * that reads catalogue captions first opens the test catalogue and stops if that fails.
 */
#include "analysis/dialogs/ItemNotFoundReason.h"

#include <gtest/gtest.h>

#include "tests/analysis/dialogs/DialogsTestCatalogue.h"

using analysis::AnalyshClass;
using analysis::CandidateLine;
using analysis::CandidateLines;
using analysis::CandidateListHeading;
using analysis::DesignObjectCaption;
using analysis::kSeveralExactMatches;
using analysis::ReasonListsCandidates;
using analysis::RegisterObjectAnswer;
using analysis::SelectedCandidateAnswer;
using morvi::Recordset;

namespace {

TEST(ItemNotFoundReason, HeadingAndLinesForEveryReason) {
    DialogsTestCatalogue catalogue;
    ASSERT_TRUE(catalogue.Ok());
    // Rows are fetched again in each pass, so every case starts from a new recordset. A reason
    // must list candidates exactly when its expected lines are not empty.
    for (const CandidateListCase& c : CandidateListCases()) {
        Recordset rows = DialogsTestCatalogue::CandidateRows();
        EXPECT_EQ(CandidateListHeading(c.reason), c.heading) << c.reason;
        EXPECT_EQ(CandidateLines(c.reason, rows), c.lines) << c.reason;
        EXPECT_EQ(ReasonListsCandidates(c.reason), !c.lines.empty()) << c.reason;
    }
}

TEST(ItemNotFoundReason, ActiveIsWrittenWithTheLatinCapitalE) {
    DialogsTestCatalogue catalogue;
    ASSERT_TRUE(catalogue.Ok());
    Recordset rows = DialogsTestCatalogue::CandidateRows();
    rows.MoveFirst();
    const std::string line = CandidateLine(kSeveralExactMatches, rows);
    // The line is split after its tenth byte, so the check shows a Latin E, not a Greek capital
    // Epsilon, before the Greek rest of the word.
    EXPECT_EQ(line.substr(0, 10), "Status : E");
    EXPECT_EQ(line.substr(10), "νεργό");
}

TEST(ItemNotFoundReason, CaptionOfTheDesignObject) {
    DialogsTestCatalogue catalogue;
    ASSERT_TRUE(catalogue.Ok());
    const std::shared_ptr<AnalyshClass> design = DialogsTestCatalogue::MakeWorkList();
    // sizes l, w, h with a point; st with the system's separator
    EXPECT_EQ(DesignObjectCaption(*design), "Ντουλάπια, Κρεμαστά, Ομάδα Α1, Ομάδα Β1, Σετ, Λευκό "
                                            "(60x58.5x72) (1,8)");
    AnalyshClass blank; // codes 0: a blank each; a code beyond its list: "?????"
    blank.sc = 9;
    // Only the length is set, so width and height print as 0.
    blank.l = 0.5F;
    EXPECT_EQ(DesignObjectCaption(blank), " , ?????,  ,  ,  ,   (0.5x0x0) (0)");
}

TEST(ItemNotFoundReason, AnswerTexts) {
    // A chosen candidate is answered with SELECID and its number. An object code is answered with
    // TIMOKID and the code, with leading blanks dropped, and an empty or blank code gives no
    // answer at all.
    EXPECT_EQ(SelectedCandidateAnswer(0), "SELECID0");
    EXPECT_EQ(SelectedCandidateAnswer(12), "SELECID12");
    EXPECT_EQ(RegisterObjectAnswer("1234"), "TIMOKID1234");
    EXPECT_EQ(RegisterObjectAnswer("  1234"), "TIMOKID1234");
    EXPECT_EQ(RegisterObjectAnswer(""), "");
    EXPECT_EQ(RegisterObjectAnswer("   "), "");
}

} // namespace
