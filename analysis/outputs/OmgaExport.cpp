#include "analysis/outputs/OmgaExport.h"

#include "analysis/foundation/ReportHeaderValues.h"
#include "analysis/outputs/ChooseOutputFolder.h"
#include "analysis/outputs/ExportFile.h"
#include "analysis/outputs/OmgaSawProgram.h"
#include "analysis/outputs/PrintTable.h"
#include "platform/files/WholeFile.h"
#include "platform/numbers/NumberText.h"
#include "platform/paths/WindowsPath.h"
#include "platform/ui/UiService.h"

#include <algorithm>
#include <filesystem>

namespace analysis {

using morvi::Database;
using morvi::DbParams;
using morvi::DbValue;
using morvi::FilesCanBeWritten;
using morvi::JoinWindowsPath;
using morvi::MsgButtons;
using morvi::MsgIcon;
using morvi::ReadNumber;
using morvi::Recordset;
using morvi::ToLocalPath;
using morvi::Ui;
using morvi::WriteFilesTogether;

namespace {

struct SawPair {
    std::string width;     // d2
    std::string thickness; // d3
};

// The values of every row of a query, column by column, in the query's order.
std::optional<std::vector<std::vector<DbValue>>>
QueryValues(Database& db, std::string_view sql, const DbParams& params, std::string& error) {
    std::optional<Recordset> rs = db.OpenRecordset(sql, params);
    if (!rs) {
        error = PrintTableReadError(db.LastError());
        return std::nullopt;
    }
    std::vector<std::vector<DbValue>> rows;
    for (; !rs->Eof(); rs->MoveNext()) {
        std::vector<DbValue> values(static_cast<std::size_t>(rs->FieldCount()));
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = rs->Field(static_cast<int>(i));
        rows.push_back(std::move(values));
    }
    return rows;
}

// The text mirror written beside a saw program.
std::filesystem::path MirrorOf(const std::filesystem::path& program) {
    std::filesystem::path mirror = program;
    mirror += ".txt";
    return mirror;
}

// Writes one pair's saw program and mirror, both or neither; the reason of a failure, or ""
// when written.
std::string WritePair(const std::vector<PrintRow>& rows, const SawPair& pair,
                      const std::filesystem::path& program) {
    std::string error;
    const std::optional<SawProgramFiles> files =
        WriteSawProgram(rows, pair.width, pair.thickness, OrderName(), error);
    if (!files)
        return error;
    if (!WriteFilesTogether({{program, files->program}, {MirrorOf(program), files->mirror}}, error))
        return error;
    return "";
}

class OmgaRun {
public:
    OmgaRun(Database& db, std::string folder) : db_(db), folder_(std::move(folder)) {}

    // False when the print table could not be read (the message is shown).
    bool Run() {
        const auto models =
            QueryValues(db_, "SELECT DISTINCT model FROM prn1 ORDER BY model", {}, error_);
        if (!models)
            return false;
        // A model without a value matches no row ("= NULL"), so it makes no file.
        for (const std::vector<DbValue>& model : *models) {
            const auto pairs =
                QueryValues(db_, "SELECT DISTINCT d2, d3 FROM prn1 WHERE model = ? ORDER BY d2, d3",
                            {model[0]}, error_);
            if (!pairs)
                return false;
            const bool exported =
                std::all_of(pairs->begin(), pairs->end(), [&](const std::vector<DbValue>& pair) {
                    return Export(model[0].AsText(), {pair[0].AsText(), pair[1].AsText()});
                });
            if (!exported)
                return false;
        }
        return true;
    }

    const std::string& Summary() const { return summary_; }
    const std::string& Error() const { return error_; }

private:
    bool Export(const std::string& model, const SawPair& pair) {
        if (ReadNumber(pair.width) == 0 || ReadNumber(pair.thickness) == 0)
            return true;
        const std::string name = SawProgramFileName(OrderName(), ++number_);
        summary_ += model + "\t" + pair.width + " x " + pair.thickness + "\t" + name;
        const std::string failure = WriteGroup(model, pair, name);
        if (!error_.empty())
            return false;
        if (!failure.empty())
            summary_ += "\tΑΠΕΤΥΧΕ: " + failure;
        summary_ += "\r";
        return true;
    }

    // Writes the pair's files; the reason of a failure, or "".
    std::string WriteGroup(const std::string& model, const SawPair& pair, const std::string& name) {
        const std::optional<std::vector<PrintRow>> rows =
            ReadPrintRows(db_,
                          std::string("SELECT * FROM prn1 WHERE model = ? AND d2 = ? AND d3 = ?") +
                              std::string(kPrn1TreeOrder),
                          {model, pair.width, pair.thickness}, error_);
        if (!rows || rows->empty())
            return "";
        const std::string path = JoinWindowsPath(folder_, name);
        const std::filesystem::path program = ToLocalPath(path);
        // Only a saw program that could be replaced is asked about; a pair that cannot be
        // written (a folder or a special file at a name) fails at once.
        std::string refusal;
        if (!FilesCanBeWritten({program, MirrorOf(program)}, refusal))
            return refusal;
        std::error_code exists;
        if (std::filesystem::exists(program, exists) &&
            AskExistingFile(path, kReplaceQuestion) != ExistingFileAnswer::Yes)
            return "";
        return WritePair(*rows, pair, program);
    }

    Database& db_;
    std::string folder_;
    int number_ = 0;
    std::string summary_;
    std::string error_;
};

} // namespace

void OmgaExport() {
    std::string error;
    std::optional<Database> db = morvi::OpenPrintDatabase(true, error);
    if (!db) {
        ShowPrintDbFailure(error);
        return;
    }
    const std::optional<std::string> folder = ChooseOutputFolder(kOmgaPathValue);
    if (!folder)
        return;
    OmgaRun run(*db, *folder);
    const bool read = run.Run();
    db->Close();
    if (!read) {
        ShowPrintDbFailure(run.Error());
        return;
    }
    Ui().MsgBox(run.Summary(), MsgButtons::Ok, "Files Exported", MsgIcon::None);
}

} // namespace analysis
