#pragma once
// One entry of the formula variable store (FunVar): a variable with its value and ask type, or
// an answer remembered for the current order.
#include <string>

namespace analysis {

struct FunVarAttr {
    // The variable's name as the formula writes it (normalised); for a remembered answer the
    // answer's kind ("SVORD", "SETQUEST").
    std::string VarValue;
    // The value, as text; numbers with "." as the decimal point.
    std::string VVar;
    // The ask type (ParamAskType.h) of a variable, or the question type of a remembered answer.
    int VType = 0;
};

} // namespace analysis
