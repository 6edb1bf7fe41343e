#include "CurrentCatalog.h"

#include <atomic>

namespace {

std::atomic<std::int16_t>& CurrentId() {
    static std::atomic<std::int16_t> id{0};
    return id;
}

} // namespace

std::int32_t Call_SetCurCatalog(std::int16_t catalogueId) {
    CurrentId() = catalogueId;
    return 1;
}

std::int16_t CurrentCatalogOfHost() {
    return CurrentId();
}

void ResetCurCatalog() {
    CurrentId() = 0;
}
