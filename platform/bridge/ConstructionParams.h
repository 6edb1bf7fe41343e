#pragma once
// Product codes, construction parameters and materials of the nodes built next. The record
// argument is the address of the calling plug-in's 244-byte host object record; this library
// neither reads nor writes it.
#include <cstdint>

#include "platform/bridge/BridgeExport.h"
#include "platform/bridge/Node3D.h"

namespace morvi {

// Makes the product codes current for the nodes built and the materials applied next.
MORVI_BRIDGE_API std::int32_t Call_T3dSetCurMdCtCl(void* record, std::int16_t st, std::int16_t Md,
                                                   std::int16_t CT, std::int16_t cl);

// Prepares the construction parameters of a shape code; answers their handle (non-zero, never
// given again), or 0 when no handle is left.
MORVI_BRIDGE_API std::int32_t Call_PrepareQRMParams(void* record, std::int16_t code);

// Releases prepared parameters; the handle is left as it is. 0 for a handle that names none.
MORVI_BRIDGE_API std::int32_t Call_DestroyQRMParams(void* record, std::int32_t& handle);

// Gives the node (and its subtree) the materials of the current product codes.
MORVI_BRIDGE_API std::int32_t Call_ApplyMaterialsToNode(void* record, std::int32_t node);

// Makes prepared parameters current (the construction library's qmtApplyQRMParams).
MORVI_BRIDGE_API std::int32_t ApplyConstructionParams(std::int32_t handle);

// For the host and tests.
MORVI_BRIDGE_API NodeMaterial CurrentProductCodes();
// The shape code of the parameters made current last; 0 when none or when they were released.
MORVI_BRIDGE_API std::int32_t CurrentConstructionCode();
// How many prepared parameters are not released.
MORVI_BRIDGE_API std::int32_t ConstructionParamsCount();
// Releases every prepared parameter set and clears the current codes (tests).
MORVI_BRIDGE_API void ResetConstructionParams();

} // namespace morvi
