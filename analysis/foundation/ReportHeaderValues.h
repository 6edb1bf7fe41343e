#pragma once
// The seven texts that the analysis window leaves for the reports and the export files: who the
// customer is, which order, which print list. The window fills them when a run starts and when
// the user picks a print list; the outputs only read them.
#include <string>

namespace analysis {

struct ReportHeaderValues {
    std::string FirstName;        // the customer's first name; may be empty
    std::string SurName;          // "Νέος Πελάτης" for a customer without one
    std::string Note;             // nothing fills it
    std::string SolutionName;     // the order name (OrderName) of every export
    std::string PrintListCaption; // the print list chosen in the window
    std::string TotalKind;        // "Γενικό Σύνολο" or "Μερικό Σύνολο"
    std::string HeaderNumber;     // "0" once a solution was read, "2" otherwise
};

// Module state, kept for the library's life in the foundation's state record
// (FoundationState.h); all empty when the library loads.
ReportHeaderValues& ReportHeader();
void ResetReportHeader();

// The solution's name, which every export writes as its order number.
inline const std::string& OrderName() {
    return ReportHeader().SolutionName;
}

} // namespace analysis
