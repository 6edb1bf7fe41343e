#pragma once
// The host-command call: every host command of a plug-in goes through it, with the host-command
// function that the host handed to the plug-in.
#include <cstdint>

#include "platform/bridge/BridgeExport.h"

namespace morvi {

// The host's command function: a command number and the address of the command's data.
using HostCommandFn = std::int32_t (*)(std::int32_t command, void* data);

} // namespace morvi

extern "C" {

// Calls `func` with the command and the data and answers its result. A command without a
// function (the host has not handed one over yet) is refused: nothing is called and the answer
// is 0, so a record sent with it stays as it was (not accepted, nothing listed).
MORVI_BRIDGE_API std::int32_t Call_KADSetCommandFunc(morvi::HostCommandFn func,
                                                     std::int32_t command, void* data);

} // extern "C"
