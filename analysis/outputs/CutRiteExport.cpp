/*
 * Writes the CutRite import file from the print table. The print table is loaded first, then the
 * folder is chosen, then the file name is asked for and checked, then the way to write is asked.
 * Each step that is cancelled or refused returns before the next. Only after those steps is the
 * name remembered and the lines built, converted to code page 1253 and written.
 */
#include "analysis/outputs/CutRiteExport.h"

#include "analysis/foundation/ReportHeaderValues.h"
#include "analysis/outputs/ChooseOutputFolder.h"
#include "analysis/outputs/ExportFile.h"
#include "analysis/outputs/OrderItemExport.h"
#include "common/RegistryHelpers.h"
#include "platform/numbers/NumberText.h"
#include "platform/paths/WindowsPath.h"
#include "platform/ui/UiService.h"

namespace analysis {

using morvi::JoinWindowsPath;
using morvi::MsgButtons;
using morvi::MsgIcon;
using morvi::ReadNumber;
using morvi::RegReadString;
using morvi::RegWriteString;
using morvi::ToLocalPath;
using morvi::Ui;

std::optional<std::string> CutRiteLine(const std::string& orderName, const PrintRow& row) {
    // A row missing either dimension gives no line and is left out of the file.
    if (!row.d1 || !row.d2)
        return std::nullopt;
    // Each dimension is multiplied by 10, so a d1 read as 45.5 gives 455; the description and
    // quantity go through CsvText and are quoted only when needed.
    return CsvText(orderName) + "," + CsvText(Text(row.descr)) + "," +
           CsvNumber(ReadNumber(*row.d1) * 10) + "," + CsvNumber(ReadNumber(*row.d2) * 10) + "," +
           CsvText(Text(row.posot));
}

void CutRiteExport() {
    // A table that fails to load or has no rows ends the export before any dialog is shown.
    const std::optional<std::vector<PrintRow>> rows = LoadPrintTable();
    if (!rows || rows->empty())
        return;
    const std::optional<std::string> folder = ChooseOutputFolder(kCutRitePathValue);
    if (!folder)
        return;
    // The file name remembered for this catalogue, or "export.txt", is offered as the default
    // answer.
    const std::string name = Ui().InputBox(
        kExportFilePrompt, kExportTitle,
        RegReadString(OutputPathSettingsKey(), kCutRiteFilenameValue, kCutRiteDefaultFilename));
    // An empty answer, which includes cancelling the input box, writes nothing.
    if (name.empty())
        return;
    // The name must be a bare file name, because the folder comes only from ChooseOutputFolder.
    if (HasFolderPart(name)) {
        Ui().MsgBox("Το όνομα αρχείου '" + name + "' δεν πρέπει να περιέχει φάκελο.",
                    MsgButtons::Ok, kExportTitle, MsgIcon::Critical);
        return;
    }
    const std::string path = JoinWindowsPath(*folder, name);
    const std::filesystem::path file = ToLocalPath(path);
    const std::optional<WriteMode> mode = AskWriteMode(path, file);
    if (!mode)
        return;
    // The name is remembered once the write mode is chosen, before the file is written, so it is
    // kept even if the write then fails.
    RegWriteString(OutputPathSettingsKey(), kCutRiteFilenameValue, name);
    std::vector<std::string> lines;
    for (const PrintRow& row : *rows) {
        if (std::optional<std::string> line = CutRiteLine(OrderName(), row))
            lines.push_back(*line);
    }
    // A failed write is reported to the user inside WriteExportFile.
    WriteExportFile(path, file, Cp1253Lines(lines), *mode);
}

} // namespace analysis
