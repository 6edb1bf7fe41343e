#include "analysis/foundation/ReportHeaderValues.h"

namespace analysis {

ReportHeaderValues& ReportHeader() {
    static ReportHeaderValues values;
    return values;
}

void ResetReportHeader() {
    ReportHeader() = ReportHeaderValues{};
}

} // namespace analysis
