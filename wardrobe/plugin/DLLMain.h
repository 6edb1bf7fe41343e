#pragma once
// The library's start and the state of its interface: the catalogue of every wardrobe of the
// process, fixed once when the library is first used, and what the host handed over (its main
// window, the address of the record it named last).
#include <cstdint>
#include <string>

#include "common/CatalogueInfo.h"

namespace wardrobe {

// The registry value that names the wardrobe's catalogue, and its default.
inline constexpr const char* kCatalogueNameValue = "ZORCatName";
inline constexpr const char* kDefaultCatalogueName = "ZOR 7.3*";

struct DLLMainState {
    bool Started = false;        // DLLMain.Main has run
    std::int32_t ParentHWND = 0; // the host's main window
    std::string HostRecordAddr;  // the address of the host's record, as decimal text
};

// The state the root keeps.
DLLMainState& InterfaceState();

// Fills the record with the catalogue whose name matches the registry's ZORCatName pattern
// (default "ZOR 7.3*"; the pattern is bound, never part of a query): one match gives its id,
// several the first one's with a message, none catalogue id 1 with a message. Then the rest of
// the record from that catalogue's row (a missing row leaves it, after its message). Answers
// the id.
std::int16_t SelectWardrobeCatalogue(morvi::CatalogueInfo& record);

// DLLMain.Main: fixes CurrentCatalogue and tells the host library (Call_SetCurCatalog). Runs once
// in the life of the library: later calls do nothing.
void StartLibrary();

} // namespace wardrobe
