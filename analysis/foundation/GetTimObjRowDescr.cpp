/*
 * Builds the one-line description of an object row from its six class codes and its sizes. The
 * TIMOBJ and design-object forms differ only in column prefix and in the column of the fourth
 * size. Captions come from the loaded parameter lists through GetParamText, so kinds 0 to 5 must
 * be loaded for codes to show captions.
 */
#include "analysis/foundation/GetTimObjRowDescr.h"

#include <array>

#include "analysis/foundation/ParamLists.h"
#include "platform/db/Recordset.h"
#include "platform/numbers/NumberText.h"

namespace analysis {

using morvi::Recordset;
using morvi::SingleText;
using morvi::ToInteger16;

namespace {

// The class-code columns in the order of their parameter kinds 0 to 5.
constexpr std::array<const char*, 6> kClassColumns = {"CA", "SC", "GR", "SG", "AS", "SA"};

std::string SizeText(const Recordset& row, const std::string& column) {
    return SingleText(row.Field(column).AsSingle());
}

std::string Describe(const Recordset& row, const std::string& prefix,
                     const std::string& fourthSize) {
    std::string text;
    for (std::size_t kind = 0; kind < kClassColumns.size(); ++kind) {
        // A code that does not fit 16 bits lies beyond every list.
        const int code =
            ToInteger16(row.Field(prefix + kClassColumns[kind]).AsDouble()).value_or(-1);
        if (kind > 0)
            text += ", ";
        // kind is the ParamKind index: kind 2 reads prefix + "GR", group A.
        text += GetParamText(static_cast<int>(kind), code);
    }
    // For TOBJ_ the sizes are TOBJ_L x TOBJ_W x TOBJ_H, followed by TOBJ_STAU in parentheses of
    // its own.
    return text + " (" + SizeText(row, prefix + "L") + "x" + SizeText(row, prefix + "W") + "x" +
           SizeText(row, prefix + "H") + ") (" + SizeText(row, fourthSize) + ")";
}

} // namespace

std::string GetTimObjRowDescr(const Recordset& row) {
    return Describe(row, "TOBJ_", "TOBJ_STAU");
}

std::string GetObjRowDescr(const Recordset& row) {
    return Describe(row, "OBJ_", "OBJ_ST");
}

} // namespace analysis
