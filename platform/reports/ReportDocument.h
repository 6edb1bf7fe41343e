#pragma once
// A report as plain data: a letterhead, a title, header fields, columns, and the rows in groups,
// each group ruled off below its last row, a group optionally starting on a new page with a
// picture above its rows; then a closing line and a footer. ReportRenderer.h lays it out with
// Qt onto pages (a PDF file, a printer, a preview); the texts are shown as they are, never read
// as markup.
#include <string>
#include <vector>

namespace morvi {

enum class ReportAlign { Left, Right };

struct ReportColumn {
    std::string title;
    int width = 1; // share of the page width, relative to the other columns
    ReportAlign align = ReportAlign::Left;
};

struct ReportRow {
    std::vector<std::string> cells; // one per column; missing cells are empty
    int indent = 0;                 // steps the indented column moves right
    bool strong = false;            // shown in bold
};

struct ReportGroup {
    std::vector<ReportRow> rows;
    bool newPage = false; // starts on a new page
    std::string picture;  // local path of a picture shown above the rows; "" none
};

struct ReportLetterhead {
    std::string picture;    // local path of the picture; "" or an unreadable file shows none
    std::string text;       // shown beside the picture
    bool everyPage = false; // at the top of every page, else once at the start
};

struct ReportField {
    std::string label;
    std::string value;
};

struct ReportDocument {
    std::string title;
    ReportLetterhead letterhead;
    std::vector<ReportField> header;
    std::vector<ReportColumn> columns;
    int indentColumn = 0; // the column whose text moves right by the row's indent
    std::vector<ReportGroup> groups;
    std::string closing; // a line after the last group, e.g. a total; "" none
    std::string footer;  // a line at the very end; "" none
};

// The report as plain text lines, in reading order: letterhead text, title, "label: value" per
// header field, the column titles and each row's cells joined by " | " (a group's picture as
// "[picture name]", a new page as "----"), the closing line and the footer. For records and logs.
std::vector<std::string> ReportTextLines(const ReportDocument& report);

} // namespace morvi
