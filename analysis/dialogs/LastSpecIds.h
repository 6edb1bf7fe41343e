#pragma once
// The production specification (model, type, colour) handled last in the item-register browser
// (VordChooseObject). Globals of the analysis plug-in: 0 when the library loads, kept for its
// life across every use of the browser, and read only by the browser, whose lists open on them.
#include <cstdint>

namespace analysis {

struct LastSpecIdsState {
    std::int16_t LastModelId = 0;
    std::int16_t LastTypeId = 0;
    std::int16_t LastColourId = 0;
};

// The record installed by the plug-in's root (analysis/plugin/AnalysisPlugin.h), or the
// library's own while none is.
LastSpecIdsState& LastSpecIds();
// Installs a record (not owned); nullptr goes back to the library's own.
void InstallLastSpecIds(LastSpecIdsState* state);
// Back to 0, 0, 0 (tests).
void ResetLastSpecIds();

} // namespace analysis
