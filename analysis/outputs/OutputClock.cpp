/*
 * Today's date, taken from a test-set date when one is present, else from the local calendar, with
 * tm's year since 1900 and zero-based month shifted to plain numbers.
 */
#include "analysis/outputs/OutputClock.h"

#include <ctime>

namespace analysis {

namespace {

std::optional<CalendarDate>& FixedDate() {
    static std::optional<CalendarDate> date;
    return date;
}

} // namespace

CalendarDate Today() {
    if (FixedDate())
        return *FixedDate();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void SetTodayForTests(std::optional<CalendarDate> date) {
    FixedDate() = date;
}

} // namespace analysis
