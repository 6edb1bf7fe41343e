#include "analysis/outputs/ChooseOutputFolder.h"

#include "analysis/foundation/RegistrySettings.h"
#include "analysis/outputs/LibraryFolder.h"
#include "analysis/outputs/OutputDialogs.h"
#include "common/CatalogueLookups.h"
#include "platform/paths/WindowsPath.h"

#include <filesystem>
#include <system_error>

namespace analysis {

using morvi::CurrentCatalogue;
using morvi::DriveFolder;
using morvi::RegReadString;
using morvi::RegWriteString;

namespace {

bool IsDriveLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

std::string OutputPathSettingsKey() {
    return CatalogueKey(CurrentCatalogue().TIM_UID, kVordiGeneral);
}

bool FolderCanBeExamined(std::string_view folder) {
    for (char c : folder) {
        if (static_cast<unsigned char>(c) < 0x20 ||
            std::string_view("<>|\"*?").find(c) != std::string_view::npos)
            return false;
    }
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
    std::string folder = RegReadString(OutputPathSettingsKey(), valueName, "");
    if (!FolderCanBeExamined(folder))
        folder = LibraryFolder();
    std::optional<std::string> chosen = CurrentOutputDialogs().OutputFolderChooser(folder);
    if (!chosen)
        return std::nullopt;
    RegWriteString(OutputPathSettingsKey(), valueName, *chosen);
    return chosen;
}

} // namespace analysis
