/*
 * Keeps, behind one mutex in a function-local static, the prepared construction parameter sets by
 * handle, which set is current, and the current product codes. Handles only grow, and
 * ResetConstructionParams leaves the counter as it is, so a released handle is never given again.
 */
#include "platform/bridge/ConstructionParams.h"

#include <limits>
#include <map>
#include <mutex>

namespace morvi {
namespace {

struct ParamsState {
    std::mutex lock;
    std::map<std::int32_t, std::int16_t> prepared; // handle -> shape code
    std::int32_t lastHandle = 0;
    std::int32_t current = 0; // handle made current last
    NodeMaterial codes;
};

ParamsState& State() {
    static ParamsState state;
    return state;
}

} // namespace

std::int32_t Call_T3dSetCurMdCtCl(void* /*record*/, std::int16_t st, std::int16_t Md,
                                  std::int16_t CT, std::int16_t cl) {
    auto& state = State();
    std::lock_guard guard(state.lock);
    state.codes = {st, Md, CT, cl};
    return 1;
}

std::int32_t Call_PrepareQRMParams(void* /*record*/, std::int16_t code) {
    auto& state = State();
    std::lock_guard guard(state.lock);
    // Once the counter has reached the int32 maximum, no handle is left and 0 is answered, so the
    // ++ never overflows and 0 never names a set.
    if (state.lastHandle == std::numeric_limits<std::int32_t>::max())
        return 0;
    std::int32_t handle = ++state.lastHandle;
    state.prepared[handle] = code;
    return handle;
}

std::int32_t Call_DestroyQRMParams(void* /*record*/, std::int32_t& handle) {
    auto& state = State();
    std::lock_guard guard(state.lock);
    if (state.prepared.erase(handle) == 0)
        return 0;
    // Clearing current keeps it from pointing at a released handle; CurrentConstructionCode then
    // answers 0.
    if (state.current == handle)
        state.current = 0;
    return 1;
}

std::int32_t Call_ApplyMaterialsToNode(void* /*record*/, std::int32_t node) {
    // The codes are read under the params lock, and that lock is released before SetNodeMaterial
    // takes the node store's lock, so the two locks are never held together.
    NodeMaterial codes = CurrentProductCodes();
    return SetNodeMaterial(node, codes);
}

std::int32_t ApplyConstructionParams(std::int32_t handle) {
    auto& state = State();
    std::lock_guard guard(state.lock);
    if (state.prepared.count(handle) == 0)
        return 0;
    state.current = handle;
    return 1;
}

NodeMaterial CurrentProductCodes() {
    auto& state = State();
    std::lock_guard guard(state.lock);
    return state.codes;
}

std::int32_t CurrentConstructionCode() {
    auto& state = State();
    std::lock_guard guard(state.lock);
    auto it = state.prepared.find(state.current);
    return it == state.prepared.end() ? 0 : it->second;
}

std::int32_t ConstructionParamsCount() {
    auto& state = State();
    std::lock_guard guard(state.lock);
    return static_cast<std::int32_t>(state.prepared.size());
}

void ResetConstructionParams() {
    auto& state = State();
    std::lock_guard guard(state.lock);
    state.prepared.clear();
    state.current = 0;
    state.codes = {};
}

} // namespace morvi
