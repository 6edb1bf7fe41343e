/*
 * Picks the folder an export is written to. The remembered folder is read from the current
 * catalogue's registry key, or the library folder is used instead, and offered in the output
 * folder chooser. The user's choice is checked, and stored back only if it is an existing folder.
 * FolderCanBeExamined screens a path by its text and drive alone, before any filesystem call on
 * it.
 */
#include "analysis/outputs/ChooseOutputFolder.h"

#include "analysis/foundation/RegistrySettings.h"
#include "analysis/outputs/ExportFile.h"
#include "analysis/outputs/LibraryFolder.h"
#include "analysis/outputs/OutputDialogs.h"
#include "common/CatalogueLookups.h"
#include "platform/paths/WindowsPath.h"
#include "platform/ui/UiService.h"

#include <filesystem>
#include <system_error>

namespace analysis {

using morvi::CurrentCatalogue;
using morvi::DriveFolder;
using morvi::MsgButtons;
using morvi::MsgIcon;
using morvi::RegReadString;
using morvi::RegWriteString;
using morvi::ShownPath;
using morvi::ToLocalPath;
using morvi::Ui;

namespace {

// Only ASCII letters count; the range test does not depend on the locale.
bool IsDriveLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The reason a confirmed folder cannot take the export files, or "" when it can.
std::string FolderRefusal(const std::string& folder) {
    if (folder.empty())
        return "Δεν επιλέχθηκε φάκελος για τα αρχεία εξαγωγής.";
    std::error_code error;
    // The text is screened first so that a malformed name never reaches the filesystem call. The
    // error_code overload does not throw, and an error counts as "not a folder".
    if (!FolderCanBeExamined(folder) || !std::filesystem::is_directory(ToLocalPath(folder), error))
        return "Ο φάκελος '" + ShownPath(folder) + "' δεν υπάρχει.";
    return "";
}

} // namespace

std::string OutputPathSettingsKey() {
    return CatalogueKey(CurrentCatalogue().TIM_UID, kVordiGeneral);
}

bool FolderCanBeExamined(std::string_view folder) {
    // Control bytes and <>|"*? make the name malformed. Backslash and slash pass because they
    // separate folders.
    for (char c : folder) {
        if (static_cast<unsigned char>(c) < 0x20 ||
            std::string_view("<>|\"*?").find(c) != std::string_view::npos)
            return false;
    }
    // A colon is allowed only as the drive separator: "C:\Out" passes if drive C exists,
    // "\\server\share" has no colon and passes, and "ab:c" or "C:\a:b" fail.
    const std::size_t colon = folder.find(':');
    if (colon == std::string_view::npos)
        return true;
    if (colon != 1 || !IsDriveLetter(folder[0]) ||
        folder.find(':', colon + 1) != std::string_view::npos)
        return false;
    std::error_code error;
    return std::filesystem::is_directory(DriveFolder(folder[0]), error);
}

std::optional<std::string> ChooseOutputFolder(std::string_view valueName) {
    // An absent value reads as "", which falls back to the library folder below.
    std::string folder = RegReadString(OutputPathSettingsKey(), valueName, "");
    if (folder.empty() || !FolderCanBeExamined(folder))
        folder = LibraryFolder();
    std::optional<std::string> chosen = CurrentOutputDialogs().OutputFolderChooser(folder);
    if (!chosen)
        return std::nullopt;
    // A refused folder ends the choice after a message, before anything is stored, so the
    // remembered value stays as it was.
    if (const std::string refusal = FolderRefusal(*chosen); !refusal.empty()) {
        // "\r" starts a new line in the message box text.
        Ui().MsgBox(refusal + "\rΔεν γράφτηκε κανένα αρχείο.", MsgButtons::Ok, kExportTitle,
                    MsgIcon::Critical);
        return std::nullopt;
    }
    // Only a folder that passed FolderRefusal is written back.
    RegWriteString(OutputPathSettingsKey(), valueName, *chosen);
    return chosen;
}

} // namespace analysis
