/*
 * Builds the four print-list reports and shows them. ShowVordReport loads the print table, takes
 * the data-files and picture folders from DataFolders() and hands the document built by
 * BuildVordReport to the current output dialogs. BuildVordReport fills in the letterhead, the
 * header pairs, the columns and the closing total. Groups then walks the rows in table order and
 * opens a new group whenever the first parent key changes, turning each row into cells through
 * Row. For every report kind, Row must produce its cells in the same order that Columns lists the
 * headings.
 */
#include "analysis/outputs/VordReports.h"

#include "analysis/engine/ResultTreeCaptions.h"
#include "analysis/foundation/EditionName.h"
#include "analysis/outputs/OutputDialogs.h"
#include "common/DataFolders.h"
#include "platform/numbers/NumberText.h"
#include "platform/paths/WindowsPath.h"
#include "platform/text/CodePage.h"
#include "platform/text/Utf8.h"

#include <fstream>
#include <numeric>

namespace analysis {

using morvi::CharCount;
using morvi::Cp1253ToUtf8;
using morvi::DataFolders;
using morvi::DoubleText;
using morvi::ReadNumber;
using morvi::ReportAlign;
using morvi::ReportColumn;
using morvi::ReportDocument;
using morvi::ReportGroup;
using morvi::ReportRow;
using morvi::ResolveInsideFolder;
using morvi::SingleText;
using morvi::ToLocalPath;
using morvi::Trim;

namespace {

// File names looked up in the data-files folder. Each one is optional, because FileIn gives "" for
// a missing file and FirstLineOfFile turns "" into "".
constexpr const char* kLetterheadPicture = "label0.bmp";
constexpr const char* kLetterheadText = "logod.txt";
constexpr const char* kFooterText = "dfooter.txt";

// A file of a folder given as a Windows-style text; "" when it is not there.
std::string FileIn(const std::string& folder, const std::string& name) {
    // An empty result from ResolveInsideFolder, or a path that is not a regular file, gives "".
    // Callers read "" as "no file".
    const std::optional<std::filesystem::path> path =
        ResolveInsideFolder(ToLocalPath(folder), name);
    // The error_code overload makes a failing check count as "not a file" instead of throwing.
    std::error_code error;
    return path && std::filesystem::is_regular_file(*path, error) ? path->string() : "";
}

// The parts of the four dimension columns: head, value, tail.
std::vector<std::string> DimensionParts(const PrintRow& row) {
    // Dimensions joins these parts in exactly this order, so reordering them changes every printed
    // size.
    return {Text(row.d1h), Text(row.d1), Text(row.d1f), Text(row.d2h), Text(row.d2), Text(row.d2f),
            Text(row.d3h), Text(row.d3), Text(row.d3f), Text(row.d4h), Text(row.d4), Text(row.d4f)};
}

// An object's sizes run together as its columns hold them (60x45x1,8 (2)); a material's print
// columns one after the other, then its cut list.
std::string Dimensions(const PrintRow& row) {
    // Rows with key 8 join their parts with spaces. Other rows run them together, so the parts
    // "60", "x" and "45" give "60x45".
    const bool material = row.key == 8;
    std::string text;
    for (const std::string& part : DimensionParts(row)) {
        const std::string trimmed = Trim(part);
        if (trimmed.empty())
            continue;
        if (material && !text.empty())
            text += ' ';
        text += trimmed;
    }
    // The extra text is the cut list for key-8 rows and the handle for the others. It gets a
    // leading space only when something came before it.
    const std::string extra = Trim(material ? Text(row.cutdim) : Text(row.handle));
    if (!extra.empty())
        text += (text.empty() ? "" : " ") + extra;
    return text;
}

std::vector<ReportColumn> Columns(VordReportKind kind) {
    const ReportColumn model{"Μοντέλο/Τύπος", 5, ReportAlign::Left};
    const ReportColumn description{"Περιγραφή", 7, ReportAlign::Left};
    const ReportColumn dimensions{"Διαστάσεις", 6, ReportAlign::Left};
    // Room for the widest quantity the print table holds (ten digits, in bold), beside the gap
    // that keeps it apart from the dimensions.
    const ReportColumn quantity{"Ποσότητα", 4, ReportAlign::Right};
    const ReportColumn price{"Τιμή", 3, ReportAlign::Right};
    // Report02 and Report04 fall to the default and share one column order.
    switch (kind) {
    case VordReportKind::Report01:
        return {model, description, dimensions, quantity};
    case VordReportKind::Report03:
        return {description, model, quantity, dimensions, price};
    default:
        return {description, model, quantity, dimensions};
    }
}

// A material row's price as the analysis window shows it: the print table holds it with ".",
// the report in the system's number format.
std::string PriceText(const PrintRow& row) {
    // An empty price stays empty instead of being read as a number, so rows without a price show a
    // blank cell.
    const std::string price = Trim(Text(row.price));
    return price.empty() ? price : DoubleText(ReadNumber(price));
}

ReportRow Row(VordReportKind kind, const PrintRow& row) {
    const std::string model = Trim(Text(row.model));
    const std::string description = Trim(Text(row.descr));
    const std::string quantity = Trim(Text(row.posot));
    ReportRow line;
    // The indent is the row's level minus one, never below 0: level 0 or 1 gives no indent, level
    // 3 gives 2.
    line.indent = std::max(0, PrintRowLevel(row) - 1);
    // Every row except key-8 rows is marked strong.
    line.strong = row.key != 8;
    switch (kind) {
    case VordReportKind::Report01:
        line.cells = {model, description, Dimensions(row), quantity};
        break;
    case VordReportKind::Report03:
        // Rows other than key 8 still get an empty fifth cell, so each row matches the five
        // Report03 columns.
        line.cells = {description, model, quantity, Dimensions(row),
                      row.key == 8 ? PriceText(row) : ""};
        break;
    default:
        line.cells = {description, model, quantity, Dimensions(row)};
        break;
    }
    return line;
}

std::string PictureOfGroup(const PrintRow& top, const ReportFolders& folders) {
    // This gives "" when des3 is not above 0 or when the picture file is missing.
    const std::string name = ObjectPictureName(top.des3);
    return name.empty() ? "" : FileIn(folders.pictures, name);
}

// The rows in groups of their top rows (the rows that share `parentkey`).
std::vector<ReportGroup> Groups(VordReportKind kind, bool newPage,
                                const std::vector<PrintRow>& rows, const ReportFolders& folders) {
    std::vector<ReportGroup> groups;
    // Points to the first row of the previous group. It stays valid because `rows` outlives the
    // loop.
    const PrintRow* lastTop = nullptr;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PrintRow& row = rows[i];
        if (i == 0 || row.parentkeys[0] != rows[i - 1].parentkeys[0]) {
            ReportGroup& group = groups.emplace_back();
            if (kind == VordReportKind::Report04) {
                // Report04 ignores the `newPage` argument: every group after the first starts a
                // new sheet and carries its picture.
                group.newPage = i > 0;
                group.picture = PictureOfGroup(row, folders);
            } else if (newPage && lastTop != nullptr) {
                // A group breaks the page only when its first row's model differs from the
                // previous group's first row. The first group never breaks.
                group.newPage = Text(lastTop->model) != Text(row.model);
            }
            lastTop = &row;
        }
        // `groups` is never empty here, because row 0 always opens a group.
        groups.back().rows.push_back(Row(kind, row));
    }
    return groups;
}

// The total of the material rows' prices, summed and shown as the analysis window shows it.
std::string Total(const std::vector<PrintRow>& rows) {
    // The sum is kept as a float starting at 0, and each key-8 row's price passes through
    // AddToPrintListTotal. With no such rows, the total is SingleText(0).
    const float sum =
        std::accumulate(rows.begin(), rows.end(), 0.0F, [](float total, const PrintRow& row) {
            return row.key == 8 ? AddToPrintListTotal(total, ReadNumber(Text(row.price))) : total;
        });
    return SingleText(sum);
}

} // namespace

std::string ObjectPictureName(double number) {
    // The negated test also rejects NaN, which would fail `number > 0`.
    if (!(number > 0))
        return "";
    std::string name = Trim(DoubleText(number));
    // Padding happens only below three characters: 7 becomes "007" and then "007.bmp", while 1234
    // stays "1234.bmp".
    if (CharCount(name) < 3)
        name.insert(0, 3 - CharCount(name), '0');
    return name + ".bmp";
}

std::string FirstLineOfFile(const std::string& localPath) {
    // An empty path means a missing file (see FileIn), so the file is not opened at all.
    if (localPath.empty())
        return "";
    // Binary mode keeps a CRLF line's '\r', which is dropped below. A file that cannot be opened
    // leaves `line` empty, so the result is "".
    std::ifstream in(localPath, std::ios::binary);
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return Cp1253ToUtf8(line);
}

ReportDocument BuildVordReport(VordReportKind kind, const std::string& caption,
                               const ReportHeaderValues& header, bool newPage,
                               const std::vector<PrintRow>& rows, const ReportFolders& folders) {
    ReportDocument report;
    report.title = caption;
    report.letterhead.picture = FileIn(folders.files, kLetterheadPicture);
    report.letterhead.text = FirstLineOfFile(FileIn(folders.files, kLetterheadText));
    report.letterhead.everyPage =
        kind == VordReportKind::Report02 || kind == VordReportKind::Report03;
    // Trim drops the joining space when either name is empty: an empty first name and surname "X"
    // give " X", which becomes "X".
    report.header = {{"Πελάτης", Trim(header.FirstName + " " + header.SurName)},
                     {"Παραγγελία", header.SolutionName},
                     {"Λίστα", header.PrintListCaption}};
    // The note row is added only when there is a note.
    if (!header.Note.empty())
        report.header.push_back({"Σημείωση", header.Note});
    report.columns = Columns(kind);
    // This points at the description column, which is second in Report01 and first in every other
    // kind.
    report.indentColumn = kind == VordReportKind::Report01 ? 1 : 0;
    report.groups = Groups(kind, newPage, rows, folders);
    report.closing = header.TotalKind + ": " + Total(rows);
    // Only Report01 gets the footer, and not in edition kEditionVelda.
    if (kind == VordReportKind::Report01 && EditionName() != kEditionVelda)
        report.footer = FirstLineOfFile(FileIn(folders.files, kFooterText));
    return report;
}

namespace {

void ShowVordReport(VordReportKind kind, const char* viewer, const char* caption, bool newPage) {
    // When the print table cannot be read, nothing is built or shown.
    const std::optional<std::vector<PrintRow>> rows = LoadPrintTable();
    if (!rows)
        return;
    const ReportFolders folders{DataFolders().Files, DataFolders().Pictures};
    CurrentOutputDialogs().ShowReport(
        viewer, caption, BuildVordReport(kind, caption, ReportHeader(), newPage, *rows, folders));
}

} // namespace

void VordReport01() {
    // Report01 and Report04 pass false: they never break the page by model.
    ShowVordReport(VordReportKind::Report01, "VordReport01", kReport01Caption, false);
}

void VordReport02(bool newPageCheckB) {
    ShowVordReport(VordReportKind::Report02, "VordReport02", kReport02Caption, newPageCheckB);
}

void VordReport03(bool newPageCheckC) {
    ShowVordReport(VordReportKind::Report03, "VordReport03", kReport03Caption, newPageCheckC);
}

void VordReport04() {
    ShowVordReport(VordReportKind::Report04, "VordReport04", kReport04Caption, false);
}

} // namespace analysis
