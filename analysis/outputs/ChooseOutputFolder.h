#pragma once
// The folders that the saw programs and the CutRite file are written to, remembered per
// catalogue under the catalogue's key "VordiGeneral" (OutputPathSettings), and the step that
// lets the user confirm or change one (ChooseOutputFolder).
#include <optional>
#include <string>
#include <string_view>

namespace analysis {

inline constexpr const char* kOmgaPathValue = "OMGA_Path";
inline constexpr const char* kCutRitePathValue = "CutRite_Path";
inline constexpr const char* kCutRiteFilenameValue = "CutRite_Filename";
inline constexpr const char* kCutRiteDefaultFilename = "export.txt";

// The key of the output settings of the current catalogue: "Software\Quellmar\Morvi7\VordiVars\"
// + the trimmed TIM_UID of CurrentCatalogue() + "\VordiGeneral".
std::string OutputPathSettingsKey();

// Whether a remembered folder can be examined: false for a malformed name (a character no
// Windows path holds) and for a drive that does not exist; a folder that merely does not exist
// and the empty text can.
bool FolderCanBeExamined(std::string_view folder);

// Reads the remembered folder of `valueName` ("OMGA_Path" or "CutRite_Path"; default ""), puts
// the library's folder in its place when it is empty or cannot be examined, and lets the user
// confirm or change it in OutputFolderChooser. Gives the folder confirmed, stored under the
// value name. Gives nothing, and the remembered value stays, on cancel and when the folder
// confirmed is empty or not an existing folder (after a message saying why), so that no export
// is written anywhere but into an existing folder the user confirmed.
std::optional<std::string> ChooseOutputFolder(std::string_view valueName);

} // namespace analysis
