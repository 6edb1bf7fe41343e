/*
 * Resolves the last-used specification ids either to an installed record or to a static record of
 * the library's own.
 */
#include "analysis/dialogs/LastSpecIds.h"

namespace analysis {

namespace {

LastSpecIdsState*& Installed() {
    static LastSpecIdsState* installed = nullptr;
    return installed;
}

} // namespace

LastSpecIdsState& LastSpecIds() {
    static LastSpecIdsState own;
    return Installed() != nullptr ? *Installed() : own;
}

void InstallLastSpecIds(LastSpecIdsState* state) {
    Installed() = state;
}

void ResetLastSpecIds() {
    // This resets whichever record is active, the installed one included, not only the library's
    // own.
    LastSpecIds() = LastSpecIdsState{};
}

} // namespace analysis
