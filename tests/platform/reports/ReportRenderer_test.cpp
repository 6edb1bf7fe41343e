#include "platform/reports/ReportRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "tests/support/PdfText.h"
#include "tests/support/TempDir.h"

using morvi::ReportAlign;
using morvi::ReportDocument;
using morvi::WriteReportPdf;

namespace {

// A size as a dimension column shows it: a label, a number and, mostly, a unit.
struct Size {
    std::string label;
    std::string number;
    std::string unit;

    std::string Text() const { return label + " " + number + (unit.empty() ? "" : " " + unit); }
};

// The lines of the first column in each row of a one-page PDF, as pdftotext reads them: the
// second column holds each row's mark ("R0", "R1", ...), whose line is the row's first.
std::vector<std::vector<std::string>> FirstColumnLines(const std::vector<PdfWord>& words,
                                                       const std::string& secondTitle,
                                                       std::size_t rows) {
    double edge = 0;
    std::vector<double> tops(rows, 0);
    for (const PdfWord& word : words) {
        if (word.text == secondTitle)
            edge = word.xMin;
        for (std::size_t r = 0; r < rows; ++r)
            if (word.text == "R" + std::to_string(r))
                tops[r] = word.yMin;
    }
    std::vector<std::vector<std::string>> lines(rows);
    for (std::size_t r = 0; r < rows; ++r) {
        const double bottom = r + 1 < rows ? tops[r + 1] - 1 : 1e9;
        std::map<long, std::vector<const PdfWord*>> byLine; // by the line's top, in tenths
        for (const PdfWord& word : words) {
            if (word.xMin < edge && word.yMin > tops[r] - 1 && word.yMin < bottom)
                byLine[std::lround(word.yMin * 10)].push_back(&word);
        }
        for (auto& [top, line] : byLine) {
            std::sort(line.begin(), line.end(),
                      [](const PdfWord* a, const PdfWord* b) { return a->xMin < b->xMin; });
            std::string text;
            for (const PdfWord* word : line)
                text += (text.empty() ? "" : " ") + word->text;
            lines[r].push_back(text);
        }
    }
    return lines;
}

// The words of a text, as pdftotext reads them where none is cut.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at)
            words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// A cell of a narrow column and the runs of it that stand whole on one of its lines.
struct Cell {
    std::string text;
    std::vector<std::string> whole;
};

// Rows of sizes, each size to stand whole on one line: no line starts with a unit or ends with a
// label. A size without a unit does not take the label of the next one as its unit.
std::vector<Cell> SizeRows() {
    const char* numbers[] = {"5", "50", "268,9", "1,8", "0,403", "1200,25", "12", "7,5", "-3"};
    // Each row a different mix of short and long numbers, so that the column wraps it at its own
    // places; every third row has a size without a unit.
    std::vector<Cell> rows;
    for (std::size_t i = 0; i < 12; ++i) {
        const auto number = [&](std::size_t k) { return numbers[(i + k * (i / 9 + 1)) % 9]; };
        const std::vector<Size> sizes = {{"Εμβ.", number(0), "m²"},
                                         {"Μήκ.", number(1), "cm"},
                                         {"Πλ.", number(2), i % 3 == 0 ? "" : "cm"},
                                         {"Πάχ.", number(3), "cm"}};
        Cell row;
        for (const Size& size : sizes) {
            row.text += (row.text.empty() ? "" : " ") + size.Text();
            row.whole.push_back(size.Text());
        }
        rows.push_back(row);
    }
    return rows;
}

// The cells in the first column of a one-page report of two columns (their shares of the width
// given), read back from its PDF: every cell wraps, its words read back whole and in their
// order, and each of its whole runs on one line.
void ExpectWrappedAtBlanks(const std::vector<Cell>& rows, int share, int secondShare) {
    ReportDocument report;
    report.title = "ΔΙΑΣΤΑΣΕΙΣ";
    report.columns = {{"Διαστάσεις", share, ReportAlign::Left},
                      {"Γραμμή", secondShare, ReportAlign::Left}};
    for (std::size_t r = 0; r < rows.size(); ++r)
        report.groups.push_back({{{{rows[r].text, "R" + std::to_string(r)}}}, false, ""});
    TempDir dir;
    std::string error;
    ASSERT_TRUE(WriteReportPdf(report, (dir / "sizes.pdf").string(), error)) << error;
    ASSERT_EQ(PdfPages(dir / "sizes.pdf").size(), 1U);

    const std::vector<std::vector<std::string>> lines =
        FirstColumnLines(PdfWords(dir / "sizes.pdf"), "Γραμμή", rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(rows[r].text);
        EXPECT_GE(lines[r].size(), 2U); // the column wraps the row
        std::string shown;
        std::vector<std::string> words;
        for (const std::string& line : lines[r]) {
            shown += "[" + line + "] ";
            for (const std::string& word : Words(line))
                words.push_back(word);
        }
        EXPECT_EQ(words, Words(rows[r].text)) << shown;
        for (const std::string& whole : rows[r].whole) {
            const bool kept = std::any_of(lines[r].begin(), lines[r].end(), [&](const auto& line) {
                return (" " + line + " ").find(" " + whole + " ") != std::string::npos;
            });
            EXPECT_TRUE(kept) << whole << " in " << shown;
        }
    }
}

// A narrow column wraps each cell at its blanks and never inside a word or a number that fits a
// line on its own. A size keeps its label and its unit on its line where the three fit a line
// (sizes with labels abbreviated and named in full); only labels and units are kept with a
// number, so words around a number break apart where they do not fit together, and so does a
// size too wide for a line.
TEST(ReportRenderer, ANarrowColumnWrapsAtBlanksAndKeepsASizeOnOneLine) {
    {
        SCOPED_TRACE("sizes");
        ExpectWrappedAtBlanks(SizeRows(), 1, 5);
    }
    {
        SCOPED_TRACE("as wide as the model column of the lists");
        ExpectWrappedAtBlanks(
            {{"ΣΥΡΤΑΡΟΘΗΚΗ 3 ΣΥΡΤΑΡΙΑΣ ΜΕΓΑΛΗ", {}}, {"Μήκ. 1234567890,123456 cm", {}}}, 5, 17);
    }
    SCOPED_TRACE("words and numbers");
    ExpectWrappedAtBlanks(
        {
            {"ΣΥΡΤΑΡΟΘΗΚΗ 3 ΣΥΡΤΑΡΙΑΣ ΜΕΓΑΛΗ", {}},
            {"ΝΤΟΥΛΑΠΑ 2 ΦΥΛΛΩΝ ΜΕ 4 ΣΥΡΤΑΡΙΑ ΚΑΙ ΚΡΕΜΑΣΤΡΑ", {}},
            {"Μήκ. 1234567890,12 cm", {}},
            {"ΤΑΙΝΙΑ Μήκος 12,5 m ΠΟΔΑΡΑΚΙ Ύψος 10 cm", {"Μήκος 12,5 m", "Ύψος 10 cm"}},
            {"ΟΔΗΓΟΙ ΜΠΙΛΙΑΣ 50 cm Εμβ. 0,403 m²", {"50 cm", "Εμβ. 0,403 m²"}},
        },
        1, 5);
}

} // namespace
