#pragma once
// The formula language's bracketing prepass, run on a text whose variables are replaced and
// before the evaluator (FormulaLanguage.h).
#include <cstdint>
#include <string>

namespace analysis {

// The bracketing prepass. Pass 1 puts parentheses around the operands of "*" and "/", pass 2
// around those of "-" between two operands. 0 on success, -1 when the text is malformed (an
// operator of a pass in the first position, an operator or ")" right after one, a group
// without its other parenthesis). An operand that a "(" or the "{" of an IF branch bounds on
// the left is closed before the next operator: (2*3-4*5) becomes (((2*3)-(4*5))).
std::int16_t FunBracketPrecedence(std::string& text);

} // namespace analysis
