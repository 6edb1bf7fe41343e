/*
 * Common() answers the record installed by InstallCommonState and falls back to a function-local
 * static record when none is installed.
 */
#include "common/CommonState.h"

namespace morvi {

namespace {

CommonState*& Installed() {
    static CommonState* installed = nullptr;
    return installed;
}

} // namespace

CommonState& Common() {
    static CommonState own;
    return Installed() != nullptr ? *Installed() : own;
}

void InstallCommonState(CommonState* state) {
    Installed() = state;
}

} // namespace morvi
