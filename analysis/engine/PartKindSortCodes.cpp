/*
 * Looks up a description in a fixed table, returning the first exact match's code or 99999 when
 * nothing matches. Several descriptions share a code, so their rows get the same sort position.
 */
#include "analysis/engine/PartKindSortCodes.h"

namespace analysis {
namespace {

struct SortCode {
    std::string_view description;
    std::int32_t code;
};

constexpr SortCode kSortCodes[] = {
    {"ΠΛΑΪΝΟ ΚΟΥΤΙΟΥ", 1},     {"ΠΑΤΟΣ ΚΟΥΤΙΟΥ", 2},
    {"ΠΑΤΟΣ ΓΩΝ.ΚΟΥΤΙΟΥ", 2},  {"ΠΑΤΟΣ ΓΩΝ.ΣΠ.ΓΩΝ.ΚΟΥΤΙΟΥ", 2},
    {"ΠΛΑΤΗ ΚΟΥΤΙΟΥ", 3},      {"ΤΡΕΣΣΟ ΚΟΥΤΙΟΥ", 4},
    {"ΤΡΕΣΣΟ ΝΕΡΟΧ.", 4},      {"ΣΤΑΘΕΡΟ", 5},
    {"ΚΟΛΩΝΑΚΙ ΚΟΥΤΙΟΥ", 5},   {"ΠΙΣΙΝΟ ΚΟΥΤΙΟΥ", 5},
    {"ΡΑΦΙ ΚΟΥΤΙΟΥ", 6},       {"ΡΑΦΙ ΦΑΛΤΣΟΥ", 6},
    {"ΡΑΦΙ ΓΩΝ.ΚΟΥΤΙΟΥ", 6},   {"ΡΑΦΙ ΓΩΝ.ΣΠ.ΓΩΝ.ΚΟΥΤΙΟΥ", 6},
    {"ΠΟΡΤΑ", 99930},          {"ΠΟΡΤΑ ΒΙΤΡΙΝΑΣ", 99931},
    {"ΜΕΤΩΠΗ/ΕΠΕΝΔ", 99932},   {"ΚΑΤΑΦΡΑΓΗ ΣΤΑΘ.", 99933},
    {"ΦΑΣΑ ΦΟΥΡΝΟΥ", 99933},   {"ΕΠΕΝΔ.ΣΥΡ.ΤΡΑΠ.", 99933},
    {"ΤΖΑΜΙ ΒΙΤΡΙΝΑΣ", 99934}, {"ΜΠΡΟΥΤΖΑ ΒΙΤΡΙΝΑΣ", 99935},
    {"ΠΑΤΟΣ ΣΥΡΤ.", 99936},    {"ΠΛΑΤΗ ΣΥΡΤ.", 99937},
};

constexpr std::int32_t kOtherPart = 99999;

} // namespace

// The scan is linear and compares bytes exactly, so surrounding blanks or a different case give
// 99999.
std::int32_t PartKindSortCode(std::string_view description) {
    for (const SortCode& entry : kSortCodes)
        if (entry.description == description)
            return entry.code;
    return kOtherPart;
}

} // namespace analysis
