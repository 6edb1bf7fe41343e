/*
 * Turns a coordinate text into a postfix program once, then evaluates that program for any sizes
 * with a value stack. SketchExprParser walks the text with one position, and each grammar rule has
 * its own method. A rule emits its operator only after its operands, so the steps come out in
 * postfix order. The first fault stops the parse and is reported through Run. Eval pushes numbers
 * and sizes, and each operator replaces the top two values (or, for Neg, the top one) with its
 * result.
 */
#include "platform/sketch/SketchExpr.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace morvi {

// Recursive descent over the grammar
//   sum     := product { ("+" | "-") product }
//   product := unary { ("*" | "/") unary }
//   unary   := "-" unary | "+" unary | atom
//   atom    := number | "L" | "W" | "S" | "(" sum ")"
// writing the postfix program of SketchExpr as it goes.
class SketchExprParser {
public:
    // The parser only views the text, so the text must outlive Run; Parse keeps it alive for that
    // call.
    explicit SketchExprParser(std::string_view text) : text_(text) {}

    std::optional<SketchExpr> Run(std::string& error) {
        // Sum takes the longest prefix that fits the grammar; anything left over is handled below.
        if (!Sum()) {
            error = error_;
            return std::nullopt;
        }
        SkipBlanks();
        // Leftover text such as the ")" in "L)" or the "W" in "L W" is refused here.
        if (pos_ < text_.size()) {
            error = "unexpected \"" + std::string(text_.substr(pos_, 1)) + "\" in \"" +
                    std::string(text_) + "\"";
            return std::nullopt;
        }
        SketchExpr expr;
        expr.program_ = std::move(program_);
        return expr;
    }

private:
    using Op = SketchExpr::Op;

    void SkipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t'))
            ++pos_;
    }
    // At the end of the text this returns '\0'. No rule accepts it, so it falls through to Number,
    // which reports "expression ends early".
    char Peek() {
        SkipBlanks();
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    bool Fail(const std::string& why) {
        error_ = why + " in \"" + std::string(text_) + "\"";
        return false;
    }
    void Emit(Op op, double number = 0) { program_.push_back({op, number}); }

    bool Sum() {
        if (!Product())
            return false;
        // The loop makes the operators left-associative: "L-2-1" emits L 2 Sub 1 Sub, which is
        // (L-2)-1.
        for (char c = Peek(); c == '+' || c == '-'; c = Peek()) {
            ++pos_;
            if (!Product())
                return false;
            Emit(c == '+' ? Op::Add : Op::Sub);
        }
        return true;
    }

    bool Product() {
        if (!Unary())
            return false;
        // "2*L/4" emits 2 L Mul 4 Div; * and / bind tighter than + and - because Sum builds on
        // Product.
        for (char c = Peek(); c == '*' || c == '/'; c = Peek()) {
            ++pos_;
            if (!Unary())
                return false;
            Emit(c == '*' ? Op::Mul : Op::Div);
        }
        return true;
    }

    // Each sign and each bracket nests one level deeper; a text nesting deeper than any
    // drawing needs is refused before the recursion can exhaust the stack.
    bool Unary() {
        // Depth counts open Unary calls. Each bracket reaches this point through Atom, Sum and
        // Product, and each sign reaches it through SignedAtom.
        if (depth_ == kMaxNesting)
            return Fail("nested too deeply");
        ++depth_;
        const bool ok = SignedAtom();
        --depth_;
        return ok;
    }

    bool SignedAtom() {
        const char c = Peek();
        // "-L" emits L Neg and "--L" emits L Neg Neg. A plus sign is accepted but emits nothing.
        if (c == '-' || c == '+') {
            ++pos_;
            if (!Unary())
                return false;
            if (c == '-')
                Emit(Op::Neg);
            return true;
        }
        return Atom();
    }

    bool Atom() {
        const char c = Peek();
        if (c == '(') {
            ++pos_;
            if (!Sum())
                return false;
            if (Peek() != ')')
                return Fail("missing \")\"");
            ++pos_;
            return true;
        }
        switch (std::toupper(static_cast<unsigned char>(c))) {
        case 'L':
            return Size(Op::SizeL);
        case 'W':
            return Size(Op::SizeW);
        case 'S':
            return Size(Op::SizeS);
        default:
            return Number();
        }
    }

    bool Size(Op op) {
        ++pos_;
        // A letter or digit right after the size name is refused, so "Lx" or "S2" fails here
        // instead of leaving text for Run to reject.
        if (pos_ < text_.size() && std::isalnum(static_cast<unsigned char>(text_[pos_])))
            return Fail("unknown name");
        Emit(op);
        return true;
    }

    bool Number() {
        const std::size_t start = pos_;
        // Only digits and dots are scanned. from_chars must use all of them, so "1.2.3" fails, as
        // does a value from_chars reports out of range. Any other letter also ends up here with no
        // digits scanned.
        while (pos_ < text_.size() &&
               (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.'))
            ++pos_;
        double value = 0;
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        const auto [end, ec] = std::from_chars(first, last, value);
        if (start == pos_ || ec != std::errc() || end != last)
            return Fail(start < text_.size() ? "no number" : "expression ends early");
        Emit(Op::Number, value);
        return true;
    }

    static constexpr int kMaxNesting = 100;

    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    std::vector<SketchExpr::Step> program_;
    std::string error_;
};

std::optional<SketchExpr> SketchExpr::Parse(std::string_view text, std::string& error) {
    return SketchExprParser(text).Run(error);
}

// A program from a successful parse always has enough operands before each operator. A
// default-built SketchExpr has no steps, so it ends with an empty stack and gives nothing at the
// size check.
std::optional<double> SketchExpr::Eval(const SketchSizes& sizes) const {
    std::vector<double> stack;
    for (const Step& step : program_) {
        if (step.op == Op::Number || step.op == Op::SizeL || step.op == Op::SizeW ||
            step.op == Op::SizeS) {
            stack.push_back(step.op == Op::Number  ? step.number
                            : step.op == Op::SizeL ? sizes.L
                            : step.op == Op::SizeW ? sizes.W
                                                   : sizes.S);
            continue;
        }
        if (step.op == Op::Neg) {
            stack.back() = -stack.back();
            continue;
        }
        // The top value is the right operand. For "L-S" with L=60 and S=2, left becomes 60-2=58.
        const double right = stack.back();
        stack.pop_back();
        double& left = stack.back();
        switch (step.op) {
        case Op::Add:
            left += right;
            break;
        case Op::Sub:
            left -= right;
            break;
        case Op::Mul:
            left *= right;
            break;
        default:
            // This branch is Div. For "L/(W-W)" the divisor is 0, so nothing is returned.
            if (right == 0)
                return std::nullopt;
            left /= right;
            break;
        }
    }
    // A result that overflows to infinity is refused here as not finite.
    if (stack.size() != 1 || !std::isfinite(stack.back()))
        return std::nullopt;
    return stack.back();
}

} // namespace morvi
