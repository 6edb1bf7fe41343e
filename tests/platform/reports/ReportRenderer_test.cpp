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

// Where a narrow column wraps a row of sizes, each size stays on one line: no line starts with a
// unit or ends with a label. A size without a unit does not take the label of the next one as
// its unit.
TEST(ReportRenderer, ASizeKeepsItsLabelItsNumberAndItsUnitOnOneLine) {
    const char* numbers[] = {"5", "50", "268,9", "1,8", "0,403", "1200,25", "12", "7,5", "-3"};
    // Each row a different mix of short and long numbers, so that the column wraps it at its own
    // places; every third row has a size without a unit.
    std::vector<std::vector<Size>> rows;
    for (std::size_t i = 0; i < 12; ++i) {
        const auto number = [&](std::size_t k) { return numbers[(i + k * (i / 9 + 1)) % 9]; };
        rows.push_back({{"Εμβ.", number(0), "m²"},
                        {"Μήκ.", number(1), "cm"},
                        {"Πλ.", number(2), i % 3 == 0 ? "" : "cm"},
                        {"Πάχ.", number(3), "cm"}});
    }
    ReportDocument report;
    report.title = "ΔΙΑΣΤΑΣΕΙΣ";
    report.columns = {{"Διαστάσεις", 1, ReportAlign::Left}, {"Γραμμή", 5, ReportAlign::Left}};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::string text;
        for (const Size& size : rows[r])
            text += (text.empty() ? "" : " ") + size.Text();
        report.groups.push_back({{{{text, "R" + std::to_string(r)}}}, false, ""});
    }
    TempDir dir;
    std::string error;
    ASSERT_TRUE(WriteReportPdf(report, (dir / "sizes.pdf").string(), error)) << error;
    ASSERT_EQ(PdfPages(dir / "sizes.pdf").size(), 1U);

    const std::vector<std::vector<std::string>> lines =
        FirstColumnLines(PdfWords(dir / "sizes.pdf"), "Γραμμή", rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_GE(lines[r].size(), 2U); // the column wraps the row
        std::string shown;
        for (const std::string& line : lines[r])
            shown += "[" + line + "] ";
        for (const Size& size : rows[r]) {
            const bool whole = std::any_of(lines[r].begin(), lines[r].end(), [&](const auto& line) {
                return (" " + line + " ").find(" " + size.Text() + " ") != std::string::npos;
            });
            EXPECT_TRUE(whole) << size.Text() << " in " << shown;
        }
    }
}

} // namespace
