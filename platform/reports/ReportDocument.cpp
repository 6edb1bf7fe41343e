/*
 * Flattens a report into plain text lines in reading order, one line per header field, per
 * column-title row and per data row. The title and the column-title line are always added, even
 * when empty; empty letterhead text, closing or footer adds no line.
 */
#include "platform/reports/ReportDocument.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace morvi {

namespace {

// Puts " | " only between cells, so {"a","b"} gives "a | b", and an empty list gives "".
std::string JoinCells(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += " | ";
        line += cells[i];
    }
    return line;
}

} // namespace

std::vector<std::string> ReportTextLines(const ReportDocument& report) {
    std::vector<std::string> lines;
    if (!report.letterhead.text.empty())
        lines.push_back(report.letterhead.text);
    lines.push_back(report.title);
    std::transform(report.header.begin(), report.header.end(), std::back_inserter(lines),
                   [](const ReportField& field) { return field.label + ": " + field.value; });
    // Sized to the column count first, so the transform writes into these slots rather than
    // appending.
    std::vector<std::string> titles(report.columns.size());
    std::transform(report.columns.begin(), report.columns.end(), titles.begin(),
                   [](const ReportColumn& column) { return column.title; });
    lines.push_back(JoinCells(titles));
    for (const ReportGroup& group : report.groups) {
        if (group.newPage)
            lines.push_back("----");
        if (!group.picture.empty())
            lines.push_back("[" + std::filesystem::path(group.picture).filename().string() + "]");
        // The row's cells are joined as they stand, so a row with fewer cells than columns gives a
        // shorter line.
        std::transform(group.rows.begin(), group.rows.end(), std::back_inserter(lines),
                       [](const ReportRow& row) { return JoinCells(row.cells); });
    }
    if (!report.closing.empty())
        lines.push_back(report.closing);
    if (!report.footer.empty())
        lines.push_back(report.footer);
    return lines;
}

} // namespace morvi
