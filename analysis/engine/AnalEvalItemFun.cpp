/*
 * Evaluates a catalogue formula for one field of a work item. The entry that takes the newest item
 * looks up its parent and passes both to the other overload. That overload answers fixed defaults
 * for formula id 0. Otherwise it binds six variables from the parent's sizes and quantity and the
 * item's price, evaluates the formula by id, and turns an empty or sentinel result back into the
 * default. BoundItemVariables in the engine state keeps the last binding across calls, so repeated
 * evaluations of one item do not rebind.
 */
#include "analysis/engine/AnalEvalItemFun.h"

#include <memory>

#include "analysis/engine/EngineState.h"
#include "analysis/foundation/AnalyshClass.h"
#include "analysis/foundation/FunVarStore.h"
#include "analysis/foundation/FunctionRows.h"
#include "analysis/foundation/ParamAskType.h"
#include "platform/numbers/NumberText.h"
#include "platform/ui/UiService.h"

namespace analysis {

using morvi::DoubleText;
using morvi::MsgButtons;
using morvi::ReadNumber;
using morvi::Ui;

namespace {

// A formula answering exactly this number, or a text that reads as it, counts as giving no value,
// and the field's default is used instead.
constexpr double kNoValueNumber = -999999.0;

constexpr std::array<const char*, kItemVariableCount> kItemVariables = {
    kVarLength, kVarWidth, kVarHeight, kVarFourthSize, kVarPrice, kVarQuantity};

// Whether the store holds the entry as binding the value would leave it.
bool IsBound(const FunVar::Entry& entry, const char* name, const std::string& value) {
    // The entry must still be the one the store holds under this name (compared by identity), with
    // the same text, ask type never, and the name as its value. Any change made elsewhere forces a
    // rebind.
    return entry && FunVarStore().Item(name) == entry && entry->VVar == value &&
           entry->VType == kAskNever && entry->VarValue == name;
}

// The variable's text: sizes as singles, the price as a double, the quantity whole.
std::string VariableText(std::size_t variable, double value) {
    if (variable < 4)
        return FormulaSingleText(static_cast<float>(value));
    if (variable == 4)
        return FormulaNumberText(value);
    // The quantity is truncated to a whole number, so 3.7 gives "3".
    return std::to_string(static_cast<std::int32_t>(value));
}

void BindVariables(const AnalyshClass& item, const AnalyshClass& parent) {
    BoundItemVariables& bound = Engine().ItemVariables;
    const std::array<double, kItemVariableCount> values = {
        parent.l,  parent.w,     parent.h,
        parent.st, item.yl_timh, static_cast<double>(parent.fun_noofitems)};
    for (std::size_t i = 0; i < kItemVariableCount; ++i) {
        const char* name = kItemVariables[i];
        // A new value refreshes the cached text and is bound. An unchanged value whose store entry
        // is intact is skipped. An unchanged value whose entry was changed or removed is bound
        // again with the cached text.
        if (!bound.entries[i] || values[i] != bound.values[i]) {
            bound.values[i] = values[i];
            bound.texts[i] = VariableText(i, values[i]);
        } else if (IsBound(bound.entries[i], name, bound.texts[i])) {
            continue;
        }
        FunSetVar(name, bound.texts[i], kAskNever, name);
        // The entry is kept so the next call can check whether the store still holds this binding.
        bound.entries[i] = FunVarStore().Item(name);
    }
}

FormulaValue Default(std::int16_t field, const AnalyshClass& item, const AnalyshClass& parent) {
    switch (field) {
    case kFunQuantity:
        return FormulaValue::Number(1);
    case kFunLength:
        return FormulaValue::Number(parent.l);
    case kFunWidth:
        return FormulaValue::Number(parent.w);
    case kFunHeight:
        return FormulaValue::Number(parent.h);
    case kFunFourthSize:
        return FormulaValue::Number(parent.st);
    case kFunColumnText:
        return FormulaValue{FormulaValue::Kind::Text, 0.0, {}};
    case kFunPrice:
        return FormulaValue::Number(item.yl_timh);
    default:
        return FormulaValue::NoValue();
    }
}

} // namespace

double ItemFunNumber(const FormulaValue& value) {
    switch (value.kind) {
    case FormulaValue::Kind::Number:
        return value.number;
    case FormulaValue::Kind::Text:
        return ReadNumber(value.text);
    default:
        return 0;
    }
}

std::string ItemFunText(const FormulaValue& value) {
    switch (value.kind) {
    case FormulaValue::Kind::Number:
        return DoubleText(value.number);
    case FormulaValue::Kind::Text:
        return value.text;
    default:
        return std::string();
    }
}

FormulaValue AnalEvalItemFun(std::int16_t field, std::int32_t functionId) {
    const AnalyshCollection& list = AnalyshWorkList();
    const std::shared_ptr<AnalyshClass> item = list.Item(list.Count());
    if (!item)
        return FormulaValue::NoValue();
    return AnalEvalItemFun(field, functionId, *item, list.Item(item->Parent).get());
}

FormulaValue AnalEvalItemFun(std::int16_t field, std::int32_t functionId, const AnalyshClass& item,
                             const AnalyshClass* parent) {
    // Without a parent, neither a default nor the variables can be formed, so the answer is
    // NoValue, as for a field kind outside 0 to 7.
    if (!parent || field < kFunQuantity || field > kFunPrice)
        return FormulaValue::NoValue();
    if (field == kFunHandle) {
        if (functionId == 0) {
            Ui().MsgBox("error handle", MsgButtons::Ok, "");
            return FormulaValue::Number(parent->handle);
        }
        Ui().MsgBox("Error handle", MsgButtons::Ok, "");
        return FormulaValue::Number(1);
    }
    if (functionId == 0)
        return Default(field, item, *parent);
    BindVariables(item, *parent);
    FormulaValue value = FunEvaluateById(functionId);
    switch (value.kind) {
    case FormulaValue::Kind::NoValue:
        return Default(field, item, *parent);
    case FormulaValue::Kind::Failed:
        // A failed evaluation gives 0, not the field's default.
        return FormulaValue::Number(0);
    case FormulaValue::Kind::Number:
        return value.number == kNoValueNumber ? Default(field, item, *parent) : value;
    case FormulaValue::Kind::Text:
        return ReadNumber(value.text) == kNoValueNumber ? Default(field, item, *parent) : value;
    }
    return value;
}

} // namespace analysis
