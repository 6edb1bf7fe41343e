/*
 * Builds the default print-flag text, which is kPrnFlListCount characters, each one '0'.
 */
#include "analysis/engine/AnalMakeDefaultPrnFl.h"

namespace analysis {

std::string AnalMakeDefaultPrnFl() {
    return std::string(kPrnFlListCount, '0');
}

} // namespace analysis
