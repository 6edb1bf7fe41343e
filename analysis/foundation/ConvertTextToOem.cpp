#include "analysis/foundation/ConvertTextToOem.h"

#include "platform/text/CodePage.h"

namespace analysis {

using morvi::TrimLeft;
using morvi::Utf8ToCp737;

std::string ConvertTextToOem(std::string_view text) {
    // Blanks are the same byte in UTF-8 and in code page 737, so they can go before or after.
    return Utf8ToCp737(TrimLeft(text));
}

} // namespace analysis
