#pragma once
// Today's date for the lines of the export files, from the system clock in local time.
#include <optional>

namespace analysis {

struct CalendarDate {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;   // 1 to 31
};

CalendarDate Today();

// Test hook: a fixed date to answer; nothing goes back to the system clock.
void SetTodayForTests(std::optional<CalendarDate> date);

} // namespace analysis
