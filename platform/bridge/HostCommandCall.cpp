#include "HostCommandCall.h"

std::int32_t Call_KADSetCommandFunc(HostCommandFn func, std::int32_t command, void* data) {
    if (func == nullptr) {
        return 0;
    }
    return func(command, data);
}
