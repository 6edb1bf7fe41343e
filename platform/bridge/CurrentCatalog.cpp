/*
 * One atomic function-local static holds the current catalogue id, so setting and reading it need
 * no lock; 0 means none has been set since start or reset.
 */
#include "platform/bridge/CurrentCatalog.h"

#include <atomic>

namespace morvi {

namespace {

std::atomic<std::int16_t>& CurrentId() {
    static std::atomic<std::int16_t> id{0};
    return id;
}

} // namespace

} // namespace morvi

extern "C" std::int32_t Call_SetCurCatalog(std::int16_t catalogueId) {
    morvi::CurrentId() = catalogueId;
    return 1;
}

namespace morvi {

std::int16_t CurrentCatalogOfHost() {
    return CurrentId();
}

void ResetCurCatalog() {
    CurrentId() = 0;
}

} // namespace morvi
