#include "analysis/dialogs/LastSpecIds.h"

namespace analysis {

LastSpecIdsState& LastSpecIds() {
    static LastSpecIdsState state;
    return state;
}

void ResetLastSpecIds() {
    LastSpecIds() = LastSpecIdsState{};
}

} // namespace analysis
