#pragma once
// Why a setup step failed, with the place that made it fail: a line of the script, or a file
// that could not be copied or written.
#include <string>

namespace morvi {

struct SetupFailure {
    std::string file; // the script, or the file that failed (as the script names it)
    int line = 0;     // the script's line (1-based); 0 when the failure is not a line's
    std::string what; // the reason in words

    bool Failed() const { return !what.empty(); }
};

// "«TimMorvi.inf», γραμμή 12: <what>" or "«C:\...\a.dll»: <what>".
std::string DescribeFailure(const SetupFailure& failure);

} // namespace morvi
