/*
 * Foundation() returns the record last installed by InstallFoundationState, and falls back to a
 * function-local record when none is installed or nullptr was installed.
 */
#include "analysis/foundation/FoundationState.h"

namespace analysis {

namespace {

// A function-local static, so the pointer is null until the first install.
FoundationState*& Installed() {
    static FoundationState* installed = nullptr;
    return installed;
}

} // namespace

FoundationState& Foundation() {
    static FoundationState own;
    return Installed() != nullptr ? *Installed() : own;
}

void InstallFoundationState(FoundationState* state) {
    Installed() = state;
}

} // namespace analysis
