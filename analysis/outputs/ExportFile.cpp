/*
 * Helpers shared by the exports: the questions about an existing file, the writing of whole files
 * with a message on failure, code page 1253 line assembly, CSV field formatting and file name
 * checks. AskWriteMode is meant to run before WriteExportFile, and its WriteMode result is the one
 * WriteExportFile takes. Every message uses kExportTitle and the critical icon.
 */
#include "analysis/outputs/ExportFile.h"

#include "platform/files/WholeFile.h"
#include "platform/files/WriteTarget.h"
#include "platform/numbers/NumberText.h"
#include "platform/paths/WindowsPath.h"
#include "platform/text/CodePage.h"
#include "platform/text/Utf8.h"
#include "platform/ui/UiService.h"

namespace analysis {

using morvi::AppendFileWhole;
using morvi::CapitalizeFirst;
using morvi::DoubleTextDot;
using morvi::MsgButtons;
using morvi::MsgIcon;
using morvi::MsgResult;
using morvi::ShownPath;
using morvi::Ui;
using morvi::Utf8ToCp1253;
using morvi::WriteFileWhole;

// "Yes" and "No" map directly, and any other result of the box counts as Cancel.
ExistingFileAnswer AskExistingFile(const std::string& shownPath, std::string_view question) {
    const std::string text =
        "Το αρχείο '" + ShownPath(shownPath) + "' υπάρχει\r" + std::string(question);
    switch (Ui().MsgBox(text, MsgButtons::YesNoCancel, kExportTitle, MsgIcon::Critical)) {
    case MsgResult::Yes:
        return ExistingFileAnswer::Yes;
    case MsgResult::No:
        return ExistingFileAnswer::No;
    default:
        return ExistingFileAnswer::Cancel;
    }
}

std::optional<WriteMode> AskWriteMode(const std::string& shownPath,
                                      const std::filesystem::path& file) {
    std::string refusal;
    // WriteTarget gives the path that would actually be written, or nothing with the reason in
    // refusal, which is shown before giving up.
    const std::optional<std::filesystem::path> target = morvi::WriteTarget(file, refusal);
    if (!target) {
        ShowWriteFailure(shownPath, refusal);
        return std::nullopt;
    }
    std::error_code error;
    // If the existence check fails, the target is taken not to exist and the file is written new
    // without a question.
    if (!std::filesystem::exists(*target, error))
        return WriteMode::NewFile;
    // The question appends on "Yes" and overwrites on "No". Cancel falls through to nothing, so
    // the caller writes nothing.
    switch (AskExistingFile(shownPath, kAppendQuestion)) {
    case ExistingFileAnswer::Yes:
        return WriteMode::Append;
    case ExistingFileAnswer::No:
        return WriteMode::Overwrite;
    case ExistingFileAnswer::Cancel:
        break;
    }
    return std::nullopt;
}

bool WriteExportFile(const std::string& shownPath, const std::filesystem::path& file,
                     std::string_view bytes, WriteMode mode) {
    std::string error;
    // NewFile and Overwrite both replace the whole file; only Append adds to it.
    if (WriteWholeFile(file, bytes, mode == WriteMode::Append, error))
        return true;
    ShowWriteFailure(shownPath, error);
    return false;
}

// Each line is converted to code page 1253 and followed by kLineEnd, the last one included; no
// lines give an empty string.
std::string Cp1253Lines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += Utf8ToCp1253(line) + kLineEnd;
    return bytes;
}

bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, bool append,
                    std::string& error) {
    return append ? AppendFileWhole(file, bytes, error) : WriteFileWhole(file, bytes, error);
}

void ShowWriteFailure(const std::string& shownPath, const std::string& reason) {
    Ui().MsgBox("Το αρχείο '" + ShownPath(shownPath) + "' δεν γράφτηκε.\r" +
                    CapitalizeFirst(reason),
                MsgButtons::Ok, kExportTitle, MsgIcon::Critical);
}

std::string CsvText(std::string_view text) {
    // A field is quoted only if it holds a comma, a quote or a line break. Inner quotes are
    // doubled, so a,"b becomes "a,""b".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string CsvNumber(double value) {
    return DoubleTextDot(value);
}

// Each control byte and each character that Windows forbids in file names is replaced by '_', so
// "A/B:1" becomes "A_B_1". Bytes from 0x80 up are kept, which leaves UTF-8 text whole.
std::string SafeFileNamePart(std::string_view text) {
    std::string safe(text);
    for (char& c : safe) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
            c = '_';
    }
    return safe;
}

bool HasFolderPart(std::string_view name) {
    // A drive colon or either slash means a folder part, and "." and ".." name folders themselves.
    return name.find_first_of("\\/:") != std::string_view::npos || name == "." || name == "..";
}

} // namespace analysis
