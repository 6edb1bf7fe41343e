#include "LastSpecIds.h"

LastSpecIdsState& LastSpecIds() {
    static LastSpecIdsState state;
    return state;
}

void ResetLastSpecIds() {
    LastSpecIds() = LastSpecIdsState{};
}
