#include "ReportDocument.h"

#include <filesystem>

namespace {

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
    for (const ReportField& field : report.header)
        lines.push_back(field.label + ": " + field.value);
    std::vector<std::string> titles;
    for (const ReportColumn& column : report.columns)
        titles.push_back(column.title);
    lines.push_back(JoinCells(titles));
    for (const ReportGroup& group : report.groups) {
        if (group.newPage)
            lines.push_back("----");
        if (!group.picture.empty())
            lines.push_back("[" + std::filesystem::path(group.picture).filename().string() + "]");
        for (const ReportRow& row : group.rows)
            lines.push_back(JoinCells(row.cells));
    }
    if (!report.closing.empty())
        lines.push_back(report.closing);
    if (!report.footer.empty())
        lines.push_back(report.footer);
    return lines;
}
