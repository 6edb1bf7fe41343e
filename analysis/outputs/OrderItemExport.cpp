/*
 * Writes the order list: each print-table row becomes one comma-separated line, and the lines go
 * to the file the user names, appended or replacing as answered.
 */
#include "analysis/outputs/OrderItemExport.h"

#include "analysis/foundation/ReportHeaderValues.h"
#include "analysis/outputs/ExportFile.h"
#include "analysis/outputs/LibraryFolder.h"
#include "platform/numbers/NumberText.h"
#include "platform/paths/WindowsPath.h"
#include "platform/ui/UiService.h"

#include <algorithm>

namespace analysis {

using morvi::ReadNumber;
using morvi::ShownPath;
using morvi::ToLocalPath;
using morvi::Ui;

std::string OrderItemLine(const std::string& orderName, const PrintRow& row) {
    // Dimensions go through ReadNumber so the file holds plain numbers: a row with descr "Door,
    // left" and d1 "12.50" yields ...,"Door, left",12.5,... while posot stays as stored.
    return CsvText(orderName) + "," + CsvText(Text(row.code)) + "," + CsvText(Text(row.descr)) +
           "," + CsvNumber(ReadNumber(Text(row.d1))) + "," + CsvNumber(ReadNumber(Text(row.d2))) +
           "," + CsvNumber(ReadNumber(Text(row.d3))) + "," + CsvText(Text(row.posot));
}

void OrderItemExport() {
    const std::optional<std::vector<PrintRow>> rows = LoadPrintTable();
    if (!rows || rows->empty())
        return;
    const std::string path =
        Ui().InputBox(kExportFilePrompt, kExportTitle, ShownPath(LibraryFolder() + "\\export.txt"));
    if (path.empty())
        return;
    const std::filesystem::path file = ToLocalPath(path);
    const std::optional<WriteMode> mode = AskWriteMode(path, file);
    if (!mode)
        return;
    // The write mode is settled before any line is built, so a refused or cancelled file costs no
    // work; the order name is read again for each row.
    std::vector<std::string> lines(rows->size());
    std::transform(rows->begin(), rows->end(), lines.begin(),
                   [](const PrintRow& row) { return OrderItemLine(OrderName(), row); });
    WriteExportFile(path, file, Cp1253Lines(lines), *mode);
}

} // namespace analysis
