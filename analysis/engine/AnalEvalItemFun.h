#pragma once
// A formula field of the newest work item: the catalogue holds quantities, sizes, print columns
// and prices of its structure rows as formula ids (table FUNCTION). AnalEvalItemFun binds the
// variables that describe the item's parent and the item's unit price, evaluates the formula
// and, where there is no formula or the formula gives no value, answers the field's default.
//
// The newest item is the last of the work list; its parent the item at its Parent position.
#include <array>
#include <cstdint>
#include <string>

#include "analysis/foundation/FormulaLanguage.h"
#include "analysis/foundation/FunVar.h"

namespace analysis {

class AnalyshClass;

// Field kinds, with the default each gives.
enum ItemFunField : std::int16_t {
    kFunQuantity = 0,   // the whole number 1
    kFunLength = 1,     // the parent's l
    kFunWidth = 2,      // the parent's w
    kFunHeight = 3,     // the parent's h
    kFunFourthSize = 4, // the parent's st
    kFunHandle = 5,     // no caller: a message box, then the parent's handle or 1
    kFunColumnText = 6, // the empty text
    kFunPrice = 7,      // the newest item's own yl_timh
};

// The formula variables, bound before an evaluation with ask type 0 under their own names.
inline constexpr const char* kVarLength = "ΜΗΚΟΣ";
inline constexpr const char* kVarWidth = "ΠΛΑΤΟΣ";
inline constexpr const char* kVarHeight = "ΥΨΟΣ";
inline constexpr const char* kVarFourthSize = "ΣΤΑΘΕΡΟ";
inline constexpr const char* kVarPrice = "ΤΙΜΗ";
inline constexpr const char* kVarQuantity = "ΠΛΗΘΟΣ";

inline constexpr std::size_t kItemVariableCount = 6;

// The item variables as last bound, so that the evaluations of one item bind them once: a
// variable is bound again only when its value differs or the store's entry is no longer what
// was bound (another store, another value, another ask type).
struct BoundItemVariables {
    std::array<double, kItemVariableCount> values{};
    std::array<std::string, kItemVariableCount> texts;
    std::array<FunVar::Entry, kItemVariableCount> entries;
};

// The value of formula `functionId` for a field of kind `field` of the newest work item: a
// number, a text, or no value (NoValue) for a field kind outside 0 to 7. A formula that failed
// gives the number 0 (its messages shown). Formula id 0 gives the default without evaluating.
FormulaValue AnalEvalItemFun(std::int16_t field, std::int32_t functionId);
// The same for an item and its parent given (nullptr: no parent, no value), so that an item can
// be weighed before it is made.
FormulaValue AnalEvalItemFun(std::int16_t field, std::int32_t functionId, const AnalyshClass& item,
                             const AnalyshClass* parent);

// A value of a formula field as a number: its number, the leading number of a text.
double ItemFunNumber(const FormulaValue& value);
// A value of a formula field as the text of a print column: a number in its display form (at
// most 15 significant digits, the system's decimal separator), a text unchanged, no value "".
std::string ItemFunText(const FormulaValue& value);

} // namespace analysis
