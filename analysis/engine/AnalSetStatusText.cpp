/*
 * Holds one process-wide status handler in a function-local static and forwards each text to it
 * only while one is installed.
 */
#include "analysis/engine/AnalSetStatusText.h"

namespace analysis {

namespace {

StatusTextHandler& Handler() {
    static StatusTextHandler handler;
    return handler;
}

} // namespace

void SetStatusTextHandler(StatusTextHandler handler) {
    Handler() = std::move(handler);
}

void AnalSetStatusText(std::string_view text) {
    if (Handler())
        Handler()(text);
}

} // namespace analysis
