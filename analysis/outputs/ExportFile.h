#pragma once
// What the export files share: the question before an existing file is touched, writing a file
// whole or not at all, the failure message, and the fields of comma-separated lines.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace analysis {

inline constexpr const char* kExportTitle = "Εξαγωγή αρχείου";
inline constexpr const char* kAppendQuestion = "Να προσθεθούν τα δεδομένα στο τέλος του αρχείου;";
inline constexpr const char* kReplaceQuestion = "Να αντικατασταθεί;";
inline constexpr const char* kLineEnd = "\r\n";

enum class ExistingFileAnswer { Yes, No, Cancel };

// How an export file is opened: made new, appended to, or emptied and written anew.
enum class WriteMode { NewFile, Append, Overwrite };

// Asks about an existing file in a box titled "Εξαγωγή αρχείου" with the stop icon and the
// buttons Yes, No and Cancel: "Το αρχείο '" + shownPath + "' υπάρχει", a carriage return and
// the question.
ExistingFileAnswer AskExistingFile(const std::string& shownPath, std::string_view question);

// The write mode of an export file: NewFile when `file` does not exist; else, when it is a plain
// file (or links to one), the question "Να προσθεθούν τα δεδομένα στο τέλος του αρχείου;" about
// shownPath, Yes Append, No Overwrite, Cancel nothing. What cannot be written (WriteTarget: a
// folder, a special file, a link to nothing or to either, a file protected from writing) is
// refused at once with its reason (ShowWriteFailure), and the answer is nothing.
std::optional<WriteMode> AskWriteMode(const std::string& shownPath,
                                      const std::filesystem::path& file);

// Writes an export file in the mode given (WriteWholeFile); a failure shows ShowWriteFailure.
bool WriteExportFile(const std::string& shownPath, const std::filesystem::path& file,
                     std::string_view bytes, WriteMode mode);

// Text lines as the export files hold them: code page 1253, each line ended by CR LF.
std::string Cp1253Lines(const std::vector<std::string>& lines);

// Writes the file whole (WriteFileWhole or AppendFileWhole of platform/files), so a failure
// leaves the earlier file as it was; with append the earlier contents are kept in front of the
// bytes. A file the user protected from writing is neither replaced nor appended to, and a file
// reached through a symbolic link is written through it. False on failure, with the reason in
// `error`.
bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, bool append,
                    std::string& error);

// The one message of a file that could not be written: the file's name and the reason.
void ShowWriteFailure(const std::string& shownPath, const std::string& reason);

// A text field of a comma-separated line: as it is, or in double quotes with each quote
// doubled when it holds a comma, a quote or a line end.
std::string CsvText(std::string_view text);
// A number field of a comma-separated line: the shortest text with "." as decimal point.
std::string CsvNumber(double value);

// A text made fit to stand in a file name: every character a file name may not hold (path
// separators, the drive colon, wildcards, quotes, angle brackets, the bar, control characters)
// becomes "_".
std::string SafeFileNamePart(std::string_view text);

// Whether a typed file name holds a folder part (a separator, a drive, "." or "..").
bool HasFolderPart(std::string_view name);

} // namespace analysis
