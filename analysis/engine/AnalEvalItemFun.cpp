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

constexpr double kNoValueNumber = -999999.0;

void Bind(const char* name, const std::string& value) {
    FunSetVar(name, value, kAskNever, name);
}

void BindVariables(const AnalyshClass& item, const AnalyshClass& parent) {
    Bind(kVarLength, FormulaSingleText(parent.l));
    Bind(kVarWidth, FormulaSingleText(parent.w));
    Bind(kVarHeight, FormulaSingleText(parent.h));
    Bind(kVarFourthSize, FormulaSingleText(parent.st));
    Bind(kVarPrice, FormulaNumberText(item.yl_timh));
    Bind(kVarQuantity, std::to_string(parent.fun_noofitems));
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
    const std::shared_ptr<AnalyshClass> parent = item ? list.Item(item->Parent) : nullptr;
    if (!item || !parent || field < kFunQuantity || field > kFunPrice)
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
        return Default(field, *item, *parent);
    BindVariables(*item, *parent);
    FormulaValue value = FunEvaluateById(functionId);
    switch (value.kind) {
    case FormulaValue::Kind::NoValue:
        return Default(field, *item, *parent);
    case FormulaValue::Kind::Failed:
        return FormulaValue::Number(0);
    case FormulaValue::Kind::Number:
        return value.number == kNoValueNumber ? Default(field, *item, *parent) : value;
    case FormulaValue::Kind::Text:
        return ReadNumber(value.text) == kNoValueNumber ? Default(field, *item, *parent) : value;
    }
    return value;
}

} // namespace analysis
