/*
 * Forwards a plug-in's host command to the function pointer it carries, turning away only a null
 * one.
 */
#include "platform/bridge/HostCommandCall.h"

extern "C" std::int32_t Call_KADSetCommandFunc(morvi::HostCommandFn func, std::int32_t command,
                                               void* data) {
    if (func == nullptr) {
        return 0;
    }
    return func(command, data);
}
