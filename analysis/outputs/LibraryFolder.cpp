/*
 * The plug-in library's folder, found once from the loaded file that holds this code; a non-empty
 * test override, checked at every call, answers instead.
 */
#include "analysis/outputs/LibraryFolder.h"

#include <dlfcn.h>
#include <filesystem>

namespace analysis {

namespace {

std::string FolderOfThisLibrary() {
    Dl_info info{};
    // dladdr on this function's own address names the file it was loaded from; when no name comes
    // back, the working directory is answered.
    if (dladdr(reinterpret_cast<void*>(&FolderOfThisLibrary), &info) == 0 ||
        info.dli_fname == nullptr)
        return std::filesystem::current_path().string();
    return std::filesystem::absolute(info.dli_fname).parent_path().string();
}

std::string& Override() {
    static std::string folder;
    return folder;
}

} // namespace

const std::string& LibraryFolder() {
    static const std::string real = FolderOfThisLibrary();
    return Override().empty() ? real : Override();
}

void SetLibraryFolderForTests(std::string_view folder) {
    Override() = std::string(folder);
}

} // namespace analysis
