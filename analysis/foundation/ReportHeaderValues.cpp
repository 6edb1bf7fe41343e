#include "ReportHeaderValues.h"

ReportHeaderValues& ReportHeader() {
    static ReportHeaderValues values;
    return values;
}

void ResetReportHeader() {
    ReportHeader() = ReportHeaderValues{};
}
