#include "analysis/dialogs/ItemNotFoundReason.h"

#include <gtest/gtest.h>

#include "DialogsTestCatalogue.h"

namespace {

// Register objects 10, 11, 12: status 1, 0, 1; sizes (40, 30, 72, 1.6), (45.5, 32, 80, 1.8),
// (100, 35, 90.25, 2).
Recordset Candidates() {
    Recordset rows = DialogsTestCatalogue::Rows(
        "SELECT * FROM TIMOBJ WHERE TIM_ID=7 AND ID_TIMOBJ IN (10, 11, 12) ORDER BY ID_TIMOBJ");
    rows.MoveLast(); // the lines start from the first row wherever the rows stand
    return rows;
}

TEST(ItemNotFoundReason, HeadingAndLinesForEveryReason) {
    DialogsTestCatalogue catalogue;
    ASSERT_TRUE(catalogue.Ok());
    const struct {
        int reason;
        const char* heading;
        std::vector<std::string> lines;
    } cases[] = {
        {0,
         "Βρέθηκαν περισσότερες από μία εγγραφές στο μητρώο ειδών",
         {"Status : Eνεργό", "Status : Ανενεργό", "Status : Eνεργό"}},
        {1,
         "Βρέθηκαν αντικείμενα με διαφορετικό μήκος",
         {"Μήκος : 40", "Μήκος : 45,5", "Μήκος : 100"}},
        {2,
         "Βρέθηκαν αντικείμενα με διαφορετικό πλάτος",
         {"Πλάτος : 30", "Πλάτος : 32", "Πλάτος : 35"}},
        {3, "Βρέθηκαν αντικείμενα με διαφορετικό ύψος", {"Ύψος : 72", "Ύψος : 80", "Ύψος : 90,25"}},
        {4,
         "Βρέθηκαν αντικείμενα με διαφορετικό μήκος σταθερού",
         {"Σταθερό : 1,6", "Σταθερό : 1,8", "Σταθερό : 2"}},
        {5,
         "Βρέθηκαν αντικείμενα με διαφορετικές διαστάσεις",
         {"Διαστάσεις : (40,30,72) Σταθερό:1,6", "Διαστάσεις : (45,5,32,80) Σταθερό:1,8",
          "Διαστάσεις : (100,35,90,25) Σταθερό:2"}},
        {99, "Δεν βρέθηκαν αντικείμενα που να ταιριάζουν", {}},
        {6, "Δεν βρέθηκαν αντικείμενα που να ταιριάζουν", {}},
        {-1, "Δεν βρέθηκαν αντικείμενα που να ταιριάζουν", {}},
    };
    for (const auto& c : cases) {
        Recordset rows = Candidates();
        EXPECT_EQ(CandidateListHeading(c.reason), c.heading) << c.reason;
        EXPECT_EQ(CandidateLines(c.reason, rows), c.lines) << c.reason;
        EXPECT_EQ(ReasonListsCandidates(c.reason), !c.lines.empty()) << c.reason;
    }
}

TEST(ItemNotFoundReason, ActiveIsWrittenWithTheLatinCapitalE) {
    DialogsTestCatalogue catalogue;
    ASSERT_TRUE(catalogue.Ok());
    Recordset rows = Candidates();
    rows.MoveFirst();
    const std::string line = CandidateLine(kSeveralExactMatches, rows);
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
    blank.l = 0.5F;
    EXPECT_EQ(DesignObjectCaption(blank), " , ?????,  ,  ,  ,   (0.5x0x0) (0)");
}

TEST(ItemNotFoundReason, AnswerTexts) {
    EXPECT_EQ(SelectedCandidateAnswer(0), "SELECID0");
    EXPECT_EQ(SelectedCandidateAnswer(12), "SELECID12");
    EXPECT_EQ(RegisterObjectAnswer("1234"), "TIMOKID1234");
    EXPECT_EQ(RegisterObjectAnswer("  1234"), "TIMOKID1234");
    EXPECT_EQ(RegisterObjectAnswer(""), "");
    EXPECT_EQ(RegisterObjectAnswer("   "), "");
}

} // namespace
