#pragma once
// The wardrobe plug-in's export KADXObjExport2Vord, bound by name in the plug-in's library
// (libTALVO25.so, the TALVO25.DLL of the original platform) when it is first needed: looked for
// in the folder of the library that holds this code first, then where the system looks for
// libraries. The library stays loaded for the life of this one; one that could not be loaded is
// looked for again at the next need.
#include <cstdint>
#include <string>

namespace analysis {

inline constexpr const char* kWardrobeLibraryName = "libTALVO25.so";
inline constexpr const char* kWardrobeExportName = "KADXObjExport2Vord";

// xobjid: the address of a 244-byte host object record of a listed wardrobe; clearfl: -1 to
// empty TimObjs first, 0 to append. Answers -1 when the wardrobe was exported, 0 when not.
inline constexpr std::int32_t kWardrobeNotExported = 0;
using WardrobeExportFn = std::int32_t (*)(std::intptr_t xobjid, std::int16_t clearfl);

// The wardrobe library as this library found it: kept for this library's life, in the
// plug-in's root (analysis/plugin/AnalysisPlugin.h).
struct WardrobeLibraryState {
    std::string name = kWardrobeLibraryName;
    void* handle = nullptr;
    WardrobeExportFn exportFn = nullptr;
};

// The record installed by the plug-in's root, or the library's own while none is.
WardrobeLibraryState& WardrobeLibrary();
// Installs a record (not owned); nullptr goes back to the library's own.
void InstallWardrobeLibrary(WardrobeLibraryState* state);

// The export; nullptr, with the reason in `error`, when the library or the export cannot be
// found.
WardrobeExportFn WardrobeExport(std::string& error);

// Forgets the export and unloads the library; a name other than empty is looked for in place of
// libTALVO25.so from then on (tests).
void UnloadWardrobeLibrary(const std::string& nameForTests = {});

} // namespace analysis
