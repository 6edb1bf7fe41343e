#include "analysis/engine/WardrobeExportLibrary.h"

#include <dlfcn.h>

#include <filesystem>
#include <string_view>

namespace analysis {
namespace {

WardrobeLibraryState*& Installed() {
    static WardrobeLibraryState* installed = nullptr;
    return installed;
}

// The folder of the binary that holds this code (the plug-in's library, or a test program).
std::filesystem::path OwnFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&OwnFolder), &info) == 0 || !info.dli_fname)
        return {};
    return std::filesystem::path(info.dli_fname).parent_path();
}

// Why the library could not be loaded, naming it once: the loader's reason names the file it
// looked for itself ("libTALVO25.so: cannot open shared object file: ..."), and is prefixed with
// the name only when it names something else (a library it depends on).
std::string LoadFailure(const std::string& name, const char* reason) {
    if (reason == nullptr)
        return name + ": δεν βρέθηκε";
    if (std::string_view(reason).find(name) != std::string_view::npos)
        return reason;
    return name + ": " + reason;
}

void* OpenLibrary(const std::string& name, std::string& error) {
    const std::filesystem::path beside = OwnFolder() / name;
    if (std::filesystem::exists(beside))
        if (void* handle = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL))
            return handle;
    if (void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL))
        return handle;
    error = LoadFailure(name, dlerror());
    return nullptr;
}

} // namespace

WardrobeLibraryState& WardrobeLibrary() {
    static WardrobeLibraryState own;
    return Installed() != nullptr ? *Installed() : own;
}

void InstallWardrobeLibrary(WardrobeLibraryState* state) {
    Installed() = state;
}

WardrobeExportFn WardrobeExport(std::string& error) {
    WardrobeLibraryState& state = WardrobeLibrary();
    if (state.exportFn)
        return state.exportFn;
    if (!state.handle)
        state.handle = OpenLibrary(state.name, error);
    if (!state.handle)
        return nullptr;
    state.exportFn = reinterpret_cast<WardrobeExportFn>(dlsym(state.handle, kWardrobeExportName));
    if (!state.exportFn)
        error = state.name + ": no " + kWardrobeExportName;
    return state.exportFn;
}

void UnloadWardrobeLibrary(const std::string& nameForTests) {
    WardrobeLibraryState& state = WardrobeLibrary();
    if (state.handle)
        dlclose(state.handle);
    state = WardrobeLibraryState{};
    if (!nameForTests.empty())
        state.name = nameForTests;
}

} // namespace analysis
