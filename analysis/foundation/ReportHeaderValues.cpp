/*
 * Gives access to the report header texts held in the foundation's state, and resets them all to
 * empty.
 */
#include "analysis/foundation/ReportHeaderValues.h"

#include "analysis/foundation/FoundationState.h"

namespace analysis {

ReportHeaderValues& ReportHeader() {
    return Foundation().reportHeader;
}

void ResetReportHeader() {
    ReportHeader() = ReportHeaderValues{};
}

} // namespace analysis
