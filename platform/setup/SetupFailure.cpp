/*
 * Formats a failure as the quoted file, the line only when it is positive, then the reason.
 */
#include "platform/setup/SetupFailure.h"

namespace morvi {

std::string DescribeFailure(const SetupFailure& failure) {
    std::string text = "«" + failure.file + "»";
    if (failure.line > 0)
        text += ", γραμμή " + std::to_string(failure.line);
    return text + ": " + failure.what;
}

} // namespace morvi
