#pragma once
// A coordinate of a sketch: an arithmetic expression of numbers and the object's sizes
//   L  length      W  width      S  fixed value (thickness)
// with + - * /, unary minus and parentheses, as in "L-2*S" or "(W - S) / 2". Numbers use "."
// as decimal separator; letter case of the sizes is ignored; blanks are skipped.
//
// An expression is parsed once when the library is read and evaluated for each drawing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvi {

struct SketchSizes {
    double L = 0;
    double W = 0;
    double S = 0;
};

class SketchExpr {
public:
    // The parsed expression, or nothing when the text is no expression of the form above or
    // nests signs and brackets more than 100 deep (error then tells why in words).
    static std::optional<SketchExpr> Parse(std::string_view text, std::string& error);

    // The value for these sizes; nothing when it divides by zero or is not finite.
    std::optional<double> Eval(const SketchSizes& sizes) const;

private:
    // Postfix program: numbers and sizes pushed, operators applied to the top of the stack.
    enum class Op { Number, SizeL, SizeW, SizeS, Add, Sub, Mul, Div, Neg };
    struct Step {
        Op op;
        double number = 0;
    };
    std::vector<Step> program_;

    friend class SketchExprParser;
};

} // namespace morvi
