#pragma once
// The catalogue that a plug-in tells the host is current.
#include <cstdint>

#include "platform/bridge/BridgeExport.h"

extern "C" {

// Tells the host which catalogue is current. Answers 1.
MORVI_BRIDGE_API std::int32_t Call_SetCurCatalog(std::int16_t catalogueId);

} // extern "C"

namespace morvi {

// For the host and for tests: the id last set (0 when none was set since the last reset).
MORVI_BRIDGE_API std::int16_t CurrentCatalogOfHost();
MORVI_BRIDGE_API void ResetCurCatalog();

} // namespace morvi
