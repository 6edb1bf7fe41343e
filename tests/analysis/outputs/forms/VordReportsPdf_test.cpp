#include "analysis/outputs/VordReports.h"

#include "platform/reports/ReportRenderer.h"
#include "platform/text/CodePage.h"
#include "tests/analysis/outputs/OutputsFixture.h"
#include "tests/support/PdfText.h"

#include <QImage>

#include <cmath>
#include <optional>

using analysis::BuildVordReport;
using analysis::LoadPrintTable;
using analysis::ObjectPictureName;
using analysis::PrintRow;
using analysis::ReportHeader;
using analysis::ScriptedOutputDialogs;
using analysis::SetEditionNameForTests;
using analysis::SetOutputDialogs;
using analysis::VordReport03;
using analysis::VordReportKind;
using morvi::DataFolders;
using morvi::ReportDocument;
using morvi::ResetNumberSettings;
using morvi::Utf8ToCp1253;
using morvi::WriteReportPdf;

namespace {

// The first word of that text, on the line that starts at yMin when one is given.
const PdfWord* FindWord(const std::vector<PdfWord>& words, const std::string& text,
                        std::optional<double> yMin = std::nullopt) {
    for (const PdfWord& word : words) {
        if (word.text == text && (!yMin || std::abs(word.yMin - *yMin) < 2))
            return &word;
    }
    return nullptr;
}

void WritePicture(const std::filesystem::path& file, QColor colour) {
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "BMP"));
}

class VordReportsPdfTest : public OutputsTest {
protected:
    VordReportsPdfTest() {
        std::filesystem::create_directories(Main() / "pic3d");
        ReportHeader().SurName = "O'Neil";
        ReportHeader().TotalKind = "Γενικό Σύνολο";
    }
    std::filesystem::path Files() const { return Main() / "files"; }
    std::filesystem::path Pdf() const { return Main() / "report.pdf"; }

    void AddAssets() {
        WritePicture(Files() / "label0.bmp", Qt::blue);
        WriteBytes(Files() / "logod.txt", Utf8ToCp1253("ΕΠΙΠΛΑ ΜΟΡΒΗ Α.Ε.\r\nΔΕΥΤΕΡΗ ΓΡΑΜΜΗ\r\n"));
        WriteBytes(Files() / "dfooter.txt", Utf8ToCp1253("ΤΕΛΟΣ ΑΝΑΦΟΡΑΣ\r\n"));
        WritePicture(Main() / "pic3d" / "007.bmp", Qt::red);
    }
    // Two top groups of two models, each an object with material rows below it.
    void AddTwoGroups() {
        AddRow({4, 1},
               {{"model", "ΜΟΝΤΕΛΟ Α"},
                {"descr", "ΝΤΟΥΛΑΠΑ"},
                {"posot", "     1"},
                {"d1", "60"},
                {"d2h", "x"},
                {"d2", "45,5"}},
               1, 7);
        AddRow({4, 1, 2}, {{"model", "ΜΟΝΤΕΛΟ Α"},
                           {"descr", "ΡΑΦΙ"},
                           {"posot", "     2"},
                           {"price", "    10.5 "}});
        AddRow({4, 1, 3}, {{"model", "ΜΟΝΤΕΛΟ Α"},
                           {"descr", "<b>ΠΛΑΤΗ</b> & co"},
                           {"posot", "     1"},
                           {"price", "   4.387 "}});
        AddRow({5, 4}, {{"model", "ΜΟΝΤΕΛΟ Β"}, {"descr", "ΚΟΜΟΔΙΝΟ"}, {"posot", "     1"}}, 1);
        AddRow({5, 4, 5}, {{"model", "ΜΟΝΤΕΛΟ Β"}, {"descr", "ΣΥΡΤΑΡΙ"}, {"posot", "     3"}});
    }
    std::vector<std::string> Render(VordReportKind kind, bool newPage) {
        std::string error;
        const std::optional<std::vector<PrintRow>> rows = LoadPrintTable();
        EXPECT_TRUE(rows);
        const ReportDocument report = BuildVordReport(
            kind, "ΛΕΖΑΝΤΑ", ReportHeader(), newPage, rows.value_or(std::vector<PrintRow>{}),
            {DataFolders().Files, DataFolders().Pictures});
        EXPECT_TRUE(WriteReportPdf(report, Pdf().string(), error)) << error;
        return PdfPages(Pdf());
    }
};

// Where a text first stands in the pages joined; npos when it is missing.
std::size_t Position(const std::vector<std::string>& pages, const std::string& text) {
    std::string all;
    for (const std::string& page : pages)
        all += page + "\f";
    return all.find(text);
}

bool Holds(const std::string& page, const std::string& text) {
    return page.find(text) != std::string::npos;
}

TEST_F(VordReportsPdfTest, ListShowsTheHeaderTheRowsInTreeOrderTheTotalAndTheFooter) {
    AddAssets();
    AddTwoGroups();
    const std::vector<std::string> pages = Render(VordReportKind::Report01, false);
    ASSERT_EQ(pages.size(), 1U);
    const std::string& page = pages[0];
    EXPECT_TRUE(Holds(page, "ΛΕΖΑΝΤΑ"));
    EXPECT_TRUE(Holds(page, "Γιάννης O'Neil")); // verbatim
    EXPECT_TRUE(Holds(page, "ABC"));
    EXPECT_TRUE(Holds(page, "Ανάλυση Υλικών"));
    EXPECT_TRUE(Holds(page, "ΕΠΙΠΛΑ ΜΟΡΒΗ Α.Ε."));
    EXPECT_FALSE(Holds(page, "ΔΕΥΤΕΡΗ ΓΡΑΜΜΗ")); // the first line of logod.txt only
    EXPECT_TRUE(Holds(page, "ΤΕΛΟΣ ΑΝΑΦΟΡΑΣ"));
    EXPECT_TRUE(Holds(page, "Γενικό Σύνολο: 14,887"));
    EXPECT_TRUE(Holds(page, "60x45,5"));
    EXPECT_TRUE(Holds(page, "<b>ΠΛΑΤΗ</b> & co")); // a text, never markup
    std::size_t last = 0;
    for (const char* row : {"ΝΤΟΥΛΑΠΑ", "ΡΑΦΙ", "ΠΛΑΤΗ", "ΚΟΜΟΔΙΝΟ", "ΣΥΡΤΑΡΙ"}) {
        const std::size_t at = Position(pages, row);
        EXPECT_GT(at, last) << row;
        last = at;
    }
    EXPECT_EQ(PdfPictures(Pdf()), 1); // the letterhead

    SetEditionNameForTests("VELDA");
    EXPECT_FALSE(Holds(Render(VordReportKind::Report01, false)[0], "ΤΕΛΟΣ ΑΝΑΦΟΡΑΣ"));
}

TEST_F(VordReportsPdfTest, TheSwitchBreaksThePageAtEachChangeOfModel) {
    AddAssets();
    AddTwoGroups();
    for (const VordReportKind kind : {VordReportKind::Report02, VordReportKind::Report03}) {
        const std::vector<std::string> broken = Render(kind, true);
        ASSERT_EQ(broken.size(), 2U);
        EXPECT_FALSE(Holds(broken[0], "ΣΥΡΤΑΡΙ"));
        EXPECT_TRUE(Holds(broken[1], "ΚΟΜΟΔΙΝΟ"));
        for (const std::string& page : broken) // the letterhead on every page
            EXPECT_TRUE(Holds(page, "ΕΠΙΠΛΑ ΜΟΡΒΗ Α.Ε."));
        EXPECT_FALSE(Holds(broken[1], "ΤΕΛΟΣ ΑΝΑΦΟΡΑΣ")); // the footer is the first list's
        EXPECT_EQ(Render(kind, false).size(), 1U);
    }
    // Two top groups of one model: no break.
    AddRow({6, 6}, {{"model", "ΜΟΝΤΕΛΟ Β"}, {"descr", "ΚΟΜΟΔΙΝΟ 2"}, {"posot", "1"}}, 1);
    EXPECT_EQ(Render(VordReportKind::Report02, true).size(), 2U);
}

TEST_F(VordReportsPdfTest, TheThirdListShowsThePriceOfTheMaterialRows) {
    AddTwoGroups();
    const std::string page = Render(VordReportKind::Report03, false).at(0);
    EXPECT_TRUE(Holds(page, "Τιμή"));
    EXPECT_TRUE(Holds(page, "10,5")); // the print table's "10.5" in the system's format
    EXPECT_TRUE(Holds(page, "4,387"));
    EXPECT_FALSE(Holds(page, "4.387"));
    EXPECT_FALSE(Holds(Render(VordReportKind::Report02, false).at(0), "4,387"));
}

// The second and third lists put the quantity (right-aligned) just before the dimensions: the two
// stand visibly apart, more than two word spaces, for a one-digit quantity, for one with decimals
// and for the widest whole quantity the print table holds, in plain and in bold rows.
TEST_F(VordReportsPdfTest, TheQuantityStandsApartFromTheDimensions) {
    AddRow({4, 1}, {{"model", "Μ"}, {"descr", "ΝΤΟΥΛΑΠΑ"}, {"posot", "2147483647"}, {"d1", "60"}},
           1);
    AddRow({4, 1, 2}, {{"model", "Μ"},
                       {"descr", "ΠΛΑΤΗ"},
                       {"posot", "     8"},
                       {"d1h", "Εμβ."},
                       {"d1", "0,403"},
                       {"d1f", "m²"}});
    AddRow(
        {4, 1, 3},
        {{"model", "Μ"}, {"descr", "ΡΑΦΙ"}, {"posot", "99999,99"}, {"d1h", "Μήκ."}, {"d1", "45"}});
    const struct {
        const char* quantity;
        const char* dimension; // the first word of the row's dimensions
    } rows[] = {{"2147483647", "60"}, {"8", "Εμβ."}, {"99999,99", "Μήκ."}};
    constexpr double kGapPoints = 2 * 72 / 25.4; // two millimetres
    for (const VordReportKind kind : {VordReportKind::Report02, VordReportKind::Report03}) {
        Render(kind, false);
        const std::vector<PdfWord> words = PdfWords(Pdf());
        for (const auto& row : rows) {
            SCOPED_TRACE(row.quantity);
            const PdfWord* quantity = FindWord(words, row.quantity);
            ASSERT_NE(quantity, nullptr);
            const PdfWord* dimension = FindWord(words, row.dimension, quantity->yMin);
            ASSERT_NE(dimension, nullptr);
            EXPECT_GE(dimension->xMin - quantity->xMax, kGapPoints);
        }
    }
}

// The pages of a long list, each row read back from the PDF: every value of a row stands once
// in the whole file (nothing of a row lies hidden on a neighbouring page) and on one page (a
// page breaks between rows, never inside one), prices in the system's number format.
TEST_F(VordReportsPdfTest, PagesBreakBetweenRowsAndShowEachValueOnce) {
    const int kRows = 150;
    std::vector<std::vector<std::string>> parts(kRows);
    for (int i = 0; i < kRows; ++i) {
        // A cut list long enough to take three lines of its column: the row is three lines high.
        std::string cuts = "(Κοπή:";
        for (int k = 0; k < 9; ++k) {
            parts[i].push_back(std::to_string(1000 + i * 10 + k));
            cuts += (k == 0 ? "" : "-") + parts[i].back();
        }
        const std::string price = std::to_string(100 + i) + ".188";
        const int group = 2 + i / 10;
        if (i % 10 == 0)
            AddRow({group, group * 100}, {{"model", "Μ"}, {"descr", "ΝΤΟΥΛΑΠΙ"}, {"posot", "1"}},
                   1);
        AddRow({group, group * 100, group * 100 + i + 1}, {{"model", "Μ"},
                                                           {"descr", "ΡΑΦΙ"},
                                                           {"posot", "2"},
                                                           {"cutdim", cuts.c_str()},
                                                           {"price", price.c_str()}});
    }
    const std::vector<std::string> pages = Render(VordReportKind::Report03, false);
    ASSERT_GE(pages.size(), 4U);
    std::string all;
    for (const std::string& page : pages)
        all += page;
    const auto count = [](const std::string& text, const std::string& part) {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos;
             at = text.find(part, at + 1))
            ++n;
        return n;
    };
    for (int i = 0; i < kRows; ++i) {
        SCOPED_TRACE(i);
        int page = -1;
        for (const std::string& part : parts[i]) {
            EXPECT_EQ(count(all, part), 1) << part;
            for (std::size_t p = 0; p < pages.size(); ++p)
                if (Holds(pages[p], part)) {
                    EXPECT_TRUE(page == -1 || page == static_cast<int>(p)) << part;
                    page = static_cast<int>(p);
                }
        }
        const std::string price = std::to_string(100 + i);
        EXPECT_EQ(count(all, price + ",188"), 1);
        EXPECT_EQ(count(all, price + ".188"), 0);
    }
    // The column titles head every page that the table goes on to.
    for (const std::string& page : pages)
        EXPECT_TRUE(Holds(page, "Ποσότητα")) << page;
}

// A row taller than a page is the one row that is cut, and nothing of it is lost.
TEST_F(VordReportsPdfTest, OnlyARowTallerThanAPageIsCut) {
    std::string cuts = "(Κοπή:";
    std::vector<std::string> parts;
    for (int k = 0; k < 700; ++k) {
        parts.push_back(std::to_string(10000 + k));
        cuts += (k == 0 ? "" : "-") + parts.back();
    }
    AddRow({2, 1}, {{"model", "Μ"}, {"descr", "ΡΑΦΙ"}, {"posot", "2"}, {"cutdim", cuts.c_str()}});
    AddRow({2, 2}, {{"model", "Μ"}, {"descr", "ΤΕΛΕΥΤΑΙΟ"}, {"posot", "1"}});
    const std::vector<std::string> pages = Render(VordReportKind::Report03, false);
    ASSERT_GE(pages.size(), 2U);
    std::string all;
    for (const std::string& page : pages)
        all += page;
    for (const std::string& part : parts)
        EXPECT_NE(all.find(part), std::string::npos) << part;
    EXPECT_TRUE(Holds(all, "ΤΕΛΕΥΤΑΙΟ"));
}

TEST_F(VordReportsPdfTest, ProductionSheetsGiveEachTopGroupASheetWithItsPicture) {
    AddAssets();
    AddTwoGroups(); // pictures 7 and 0
    const std::vector<std::string> sheets = Render(VordReportKind::Report04, false);
    ASSERT_EQ(sheets.size(), 2U);
    EXPECT_TRUE(Holds(sheets[0], "ΝΤΟΥΛΑΠΑ") && !Holds(sheets[0], "ΚΟΜΟΔΙΝΟ"));
    EXPECT_TRUE(Holds(sheets[1], "ΚΟΜΟΔΙΝΟ"));
    EXPECT_TRUE(Holds(sheets[0], "ΕΠΙΠΛΑ ΜΟΡΒΗ Α.Ε.")); // once, at the start
    EXPECT_FALSE(Holds(sheets[1], "ΕΠΙΠΛΑ ΜΟΡΒΗ Α.Ε."));
    EXPECT_EQ(PdfPictures(Pdf()), 2); // the letterhead and 007.bmp; nothing for 0

    std::filesystem::remove(Main() / "pic3d" / "007.bmp");
    Render(VordReportKind::Report04, false);
    EXPECT_EQ(PdfPictures(Pdf()), 1);
}

TEST_F(VordReportsPdfTest, MissingFilesAndAnEmptyTableStillGiveTheHeader) {
    const std::vector<std::string> pages = Render(VordReportKind::Report01, false);
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_TRUE(Holds(pages[0], "O'Neil"));
    EXPECT_TRUE(Holds(pages[0], "Γενικό Σύνολο: 0"));
    EXPECT_EQ(PdfPictures(Pdf()), 0);
    EXPECT_TRUE(Ui().Record().empty()); // nothing asked
}

TEST_F(VordReportsPdfTest, TheScriptedViewerWritesTheReportAsAPdfFile) {
    AddTwoGroups();
    ScriptedOutputDialogs pdfs;
    pdfs.SetPdfFolder(Main().string());
    SetOutputDialogs(&pdfs);
    VordReport03(true);
    SetOutputDialogs(nullptr);
    ASSERT_EQ(pdfs.Record().size(), 1U);
    const std::filesystem::path pdf = Main() / "VordReport03.pdf";
    EXPECT_EQ(pdfs.Record()[0].values.at("Pdf"), pdf.string());
    const std::vector<std::string> pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_TRUE(Holds(pages[0], "Περιγραφή, Μοντέλο/Τύπος, Ποσότητα, Διαστάσεις, Τιμή"));
    EXPECT_TRUE(pdfs.Failures().empty());
}

TEST_F(VordReportsPdfTest, TheScriptedChooserWritesTheReportsOfItsClicksIntoItsPdfFolder) {
    AddTwoGroups();
    ScriptedOutputDialogs dialogs;
    SetOutputDialogs(&dialogs);
    const std::filesystem::path folder = Main() / "reports" / "order 12";
    Ui().AnswerDialog(
        {"VordPrnFrm", "", {{"Clicks", "Command6,Command8"}, {"Pdf", folder.string()}}});
    dialogs.OutputChooser();
    EXPECT_TRUE(dialogs.Failures().empty());
    EXPECT_EQ(PdfPages(folder / "VordReport01.pdf").size(), 1U);
    EXPECT_FALSE(PdfPages(folder / "VordReport03.pdf").empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "VordReport02.pdf"));

    // A folder that cannot be made: the reports are still shown, none is written.
    std::ofstream(Main() / "plain-file") << "x";
    Ui().AnswerDialog({"VordPrnFrm",
                       "",
                       {{"Clicks", "Command7"}, {"Pdf", (Main() / "plain-file" / "r").string()}}});
    dialogs.OutputChooser();
    SetOutputDialogs(nullptr);
    ASSERT_EQ(dialogs.Failures().size(), 1U);
    EXPECT_EQ(dialogs.Failures()[0].rfind("VordPrnFrm: ", 0), 0U) << dialogs.Failures()[0];
    EXPECT_EQ(dialogs.Record().back().dialog, "VordReport02");
    EXPECT_EQ(dialogs.Record().back().values.count("Pdf"), 0U);
}

TEST(ObjectPictureName, PadsTheNumberToThreeDigits) {
    ResetNumberSettings();
    const struct {
        double number;
        const char* name;
    } cases[] = {{7, "007.bmp"},     {42, "042.bmp"}, {123, "123.bmp"},
                 {1234, "1234.bmp"}, {0, ""},         {-3, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(ObjectPictureName(c.number), c.name) << c.number;
}

} // namespace
