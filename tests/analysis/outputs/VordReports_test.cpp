/*
 * Runs the four VordReport entries against the outputs fixture, which records each viewer shown,
 * with its name and values such as Caption and Report, and each user message. Rows are added
 * through the fixture before a report is called. The tests then read the report text back from the
 * recorded dialog and look for its lines, its total and the "----" page breaks.
 */
#include "analysis/outputs/VordReports.h"

#include "tests/analysis/outputs/OutputsFixture.h"

using analysis::VordReport01;
using analysis::VordReport02;
using analysis::VordReport03;
using analysis::VordReport04;
using morvi::ShownDialog;

namespace {

// AddRows gives two rows of model Α under {3, 1}, the second carrying the only price, and one row
// of model Β with no dimensions.
class VordReportsTest : public OutputsTest {
protected:
    void AddRows() {
        AddRow({3, 1},
               {{"model", "Α"},
                {"descr", "ΝΤΟΥΛΑΠΑ"},
                {"posot", "     1"},
                {"d1", "60"},
                {"d2h", "x"},
                {"d2", "45,5"},
                {"d3h", "x"},
                {"d3", "1,8"},
                {"d4", "(2)"},
                {"handle", "ΔΕ"}},
               1);
        AddRow({3, 1, 2}, {{"model", "Α"},
                           {"descr", "ΡΑΦΙ"},
                           {"posot", "     2"},
                           {"d1h", "  Μήκος:  "},
                           {"d1", "       250 "},
                           {"d1f", " cm  "},
                           {"cutdim", "(Κοπή:250-250)"},
                           {"price", "    10.5 "}});
        AddRow({4, 3}, {{"model", "Β"}, {"descr", "ΚΟΜΟΔΙΝΟ"}, {"posot", "     1"}}, 0);
    }
    // The report the viewer was shown, line by line (ReportTextLines).
    std::string Shown(std::size_t i = 0) const {
        // at() throws if the i-th dialog or its Report value is missing, so such a case fails the
        // test instead of reading an empty text.
        return Dialogs().Record().at(i).values.at("Report");
    }
};

TEST_F(VordReportsTest, EachEntryShowsItsViewerWithItsCaption) {
    AddRows();
    VordReport01();
    VordReport02(false);
    VordReport03(true);
    VordReport04();
    const std::vector<ShownDialog>& shown = Dialogs().Record();
    ASSERT_EQ(shown.size(), 4U);
    const std::pair<const char*, const char*> expected[] = {
        {"VordReport01", "Μοντέλο/Τύπος, Περιγραφή, Διαστάσεις, Ποσότητα"},
        {"VordReport02", "Περιγραφή, Μοντέλο/Τύπος, Ποσότητα, Διαστάσεις"},
        {"VordReport03", "Περιγραφή, Μοντέλο/Τύπος, Ποσότητα, Διαστάσεις, Τιμή"},
        {"VordReport04", "Δελτία Παραγωγής Αντικειμένων"},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(shown[i].dialog, expected[i].first);
        EXPECT_EQ(shown[i].values.at("Caption"), expected[i].second);
    }
    EXPECT_TRUE(Ui().Record().empty());

    // Each dimension joins d1, d2h, d2, d3h, d3, d4 and handle, and the padded label fields of the
    // second row are trimmed to single spaces. A row without dimensions leaves its column empty,
    // and the total 10,5 sums the one price with a decimal comma.
    EXPECT_EQ(Shown(0), "Μοντέλο/Τύπος, Περιγραφή, Διαστάσεις, Ποσότητα\n"
                        "Πελάτης: Γιάννης ΠΑΠΑΔΟΠΟΥΛΟΣ\n"
                        "Παραγγελία: ABC\n"
                        "Λίστα: Ανάλυση Υλικών\n"
                        "Μοντέλο/Τύπος | Περιγραφή | Διαστάσεις | Ποσότητα\n"
                        "Α | ΝΤΟΥΛΑΠΑ | 60x45,5x1,8(2) ΔΕ | 1\n"
                        "Α | ΡΑΦΙ | Μήκος: 250 cm (Κοπή:250-250) | 2\n"
                        "Β | ΚΟΜΟΔΙΝΟ |  | 1\n"
                        "Γενικό Σύνολο: 10,5");
    // VordReport03(true), recorded third, inserts "----" where the model changes from Α to Β;
    // VordReport02(false), recorded second, has no break at all.
    EXPECT_NE(Shown(2).find("ΡΑΦΙ | Α | 2 | Μήκος: 250 cm (Κοπή:250-250) | 10,5\n----\nΚΟΜΟΔΙΝΟ"),
              std::string::npos); // the page breaks where the model changes
    EXPECT_EQ(Shown(1).find("----"), std::string::npos);
    EXPECT_NE(Shown(3).find("\n----\nΚΟΜΟΔΙΝΟ"), std::string::npos); // a sheet per group
}

// Prices and the total as the analysis window shows them: the price with profit in the system's
// number format (the print table holds it with "."), the total summed and shown in single
// precision as the window's total is.
TEST_F(VordReportsTest, PricesAndTheTotalShowAsTheAnalysisWindowShowsThem) {
    // The price held with a point is shown with a comma, an empty price stays blank and adds
    // nothing, and the total 12345.678 is rounded as a single-precision float to 12345,68.
    AddRow({3, 1}, {{"model", "Α"}, {"descr", "ΝΤΟΥΛΑΠΑ"}, {"posot", "1"}}, 1);
    AddRow({3, 1, 2},
           {{"model", "Α"}, {"descr", "ΡΑΦΙ"}, {"posot", "1"}, {"price", " 12345.678 "}});
    AddRow({3, 1, 3}, {{"model", "Α"}, {"descr", "ΠΛΑΤΗ"}, {"posot", "1"}, {"price", ""}});
    VordReport03(false);
    EXPECT_NE(Shown().find("ΡΑΦΙ | Α | 1 |  | 12345,678\n"), std::string::npos) << Shown();
    EXPECT_NE(Shown().find("ΠΛΑΤΗ | Α | 1 |  | \n"), std::string::npos) << Shown();
    EXPECT_NE(Shown().find("\nΓενικό Σύνολο: 12345,68"), std::string::npos) << Shown();
}

TEST_F(VordReportsTest, APrintDatabaseThatCannotBeReadShowsOneMessageAndNoReport) {
    // Without the print database the entry shows one message naming prndb.mdb and opens no viewer.
    std::filesystem::remove(PrintDb());
    VordReport02(true);
    ASSERT_EQ(Ui().Record().size(), 1U);
    EXPECT_NE(Ui().Record()[0].text.find("prndb.mdb"), std::string::npos);
    EXPECT_TRUE(Dialogs().Record().empty());
}

} // namespace
