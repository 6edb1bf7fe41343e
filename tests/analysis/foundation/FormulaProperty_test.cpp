// Random formulas of numbers, variables, "+", "-", "*", "/", groups, functions and IF
// constructs give what ordinary arithmetic gives, computed by a small recursive-descent
// evaluator of this file, or both fail where the formula language refuses a form: an operator
// right after "*", "/" or "-", a function right after one of them without its own parentheses,
// a division by zero.
#include "analysis/foundation/FormulaLanguage.h"

#include "tests/analysis/foundation/FormulaTestSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <string_view>

using analysis::FormulaValue;
using analysis::FunEvaluateText;
using analysis::FunSetVar;

namespace {

// Each value is read back through Reference::Text, which turns "1,8" into 1.8, so a decimal comma
// in a variable is checked too.
const std::map<std::string, std::string> kVariables = {
    {"L", "72"}, {"S", "1,8"}, {"N", "-3"}, {"H", "0.5"}};

// A value as it travels between the steps of the formula language: 15 significant digits.
double Fifteen(double value) {
    char text[64];
    // Rounds to 15 significant digits and reads the result back, so 0.1+0.2 (0.30000000000000004)
    // becomes 0.3.
    std::snprintf(text, sizeof text, "%.15g", value);
    return std::strtod(text, nullptr);
}

// Ordinary arithmetic over the formula text. `fails` is set by a form that the language
// refuses; `unstable` by a decision (a comparison, a rounding, a divisor) that lies within
// rounding noise of its boundary, where the two evaluators may fairly differ.
class Reference {
public:
    // Commas become dots, letters become upper case so the generator's "round(" matches "ROUND(",
    // and spaces go, so Eat can compare the compact text directly.
    explicit Reference(std::string text) : s_(std::move(text)) {
        for (char& c : s_)
            c = c == ',' ? '.' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        std::erase(s_, ' ');
    }
    // '^' marks the start of the whole text, where Signed refuses a leading minus.
    double Value() { return Inner(true, '^'); }
    bool fails = false;
    bool unstable = false;
    // Largest magnitude of any kept intermediate, at least 1; the test allows a difference of 1e-9
    // times it, so one large intermediate widens the tolerance for the whole formula.
    double scale = 1;

private:
    // Advances past word only when the text at p_ begins with it; otherwise p_ stays put and the
    // caller tries its next form.
    bool Eat(std::string_view word) {
        if (s_.compare(p_, word.size(), word) != 0)
            return false;
        p_ += word.size();
        return true;
    }
    // Every arithmetic result goes through Fifteen, so the reference rounds at the same steps the
    // language does, and scale grows with it.
    double Keep(double value) {
        value = Fifteen(value);
        scale = std::max(scale, std::fabs(value));
        return value;
    }
    // Flags values near the boundary but not on it: 2.0000000001 against 2 is a gap of 1e-10,
    // under 2e-9, so unstable; an exact hit stays stable.
    void Near(double value, double boundary) {
        double gap = std::fabs(value - boundary);
        if (gap != 0 && gap <= 1e-9 * std::max(1.0, std::fabs(boundary)))
            unstable = true;
    }
    // The content of a group (or the whole text): an IF construct or a comparison.
    double Inner(bool on, char after) {
        // Both branches are parsed to move p_ past them, but on is passed false to the one not
        // taken, so a zero divisor or refused function there sets no failure; a condition of 0 or
        // below takes ELSE.
        if (Eat("IF(")) {
            double condition = Inner(on, '(');
            Eat(")");
            Near(condition, 0);
            Eat("{");
            double then = Inner(on && condition > 0, '(');
            Eat("}");
            Eat("ELSE(");
            double otherwise = Inner(on && condition <= 0, '(');
            Eat(")");
            return condition > 0 ? then : otherwise;
        }
        double a = Expr(on, after);
        // Two-character operators come first; otherwise ">=" would be read as ">" and the "="
        // would be left in front of the right operand.
        for (std::string_view op : {">=", "<=", "<>", ">", "<", "="}) {
            if (Eat(op)) {
                double b = Expr(on, '>');
                Near(a, b);
                bool holds = op == ">="   ? a >= b
                             : op == "<=" ? a <= b
                             : op == "<>" ? a != b
                             : op == ">"  ? a > b
                             : op == "<"  ? a < b
                                          : a == b;
                return holds ? 1 : 0;
            }
        }
        if (Eat("&")) {
            double b = Expr(on, '&');
            // Holds only when both sides are exactly 1, the value a comparison gives when it
            // holds.
            return a == 1 && b == 1 ? 1 : 0;
        }
        return a;
    }
    // Left to right, so "5-2-1" is (5-2)-1 = 2, not 5-(2-1).
    double Expr(bool on, char after) {
        double v = Term(on, after);
        for (;;) {
            if (Eat("+"))
                v = Keep(v + Term(on, '+'));
            else if (Eat("-"))
                v = Keep(v - Term(on, '-'));
            else
                return v;
        }
    }
    double Term(bool on, char after) {
        double v = Signed(on, after);
        for (;;) {
            if (Eat("*")) {
                v = Keep(v * Signed(on, '*'));
            } else if (Eat("/")) {
                double d = Signed(on, '/');
                Near(d, 0);
                // A zero divisor fails the formula only on the path actually taken, and v becomes
                // 0 instead of an infinity so parsing can go on.
                if (on && d == 0)
                    fails = true;
                v = d == 0 ? 0 : Keep(v / d);
            } else {
                return v;
            }
        }
    }
    // A sign begins an operand at the start of a group or after "+"; the language refuses one
    // after "*", "/" and "-".
    double Signed(bool on, char after) {
        if (!Eat("-"))
            return Primary(on, after);
        // After the sign the operand is read with 'n' (unless at a group start), so Primary also
        // refuses a function written straight after the sign.
        if (after == '*' || after == '/' || after == '-' || after == '^')
            fails = true;
        return -Primary(on, after == '(' ? '(' : 'n');
    }
    double Primary(bool on, char after) {
        if (Eat("(")) {
            double v = Inner(on, '(');
            Eat(")");
            return v;
        }
        for (std::string_view head : {"ROUND(", "INT(", "EINT(", "SIN("}) {
            if (!Eat(head))
                continue;
            double x = Expr(on, '(');
            Eat(")");
            // A function right after "*", "/" or "-" needs parentheses of its own, unless,
            // after "-", a "*" or "/" follows it and takes it in its left operand.
            bool product = p_ < s_.size() && (s_[p_] == '*' || s_[p_] == '/');
            if (on &&
                (after == '*' || after == '/' || ((after == '-' || after == 'n') && !product)))
                fails = true;
            if (head == "ROUND(") {
                // floor(x+0.5): 2.5 gives 3 and -2.5 gives -2; unstable when x+0.5 is within noise
                // of a whole number.
                Near(x + 0.5, std::round(x + 0.5));
                return std::floor(x + 0.5);
            }
            if (head == "INT(") {
                Near(x, std::round(x));
                return std::floor(x);
            }
            if (head == "EINT(") {
                // Three decimals: 1.2345 gives 1234.5 thousands, floor(1235) / 1000 = 1.235;
                // Fifteen first turns a product such as 1234.4999999999998 back into 1234.5.
                double thousands = Fifteen(x * 1000);
                Near(thousands + 0.5, std::round(thousands + 0.5));
                return Keep(std::floor(thousands + 0.5) / 1000);
            }
            // Degrees with 3.14 for pi, so SIN(30) is the sine of 0.52333, slightly under 0.5.
            return Keep(std::sin(x * 3.14 / 180));
        }
        if (Eat("[")) {
            // The name runs to the next "]"; at throws for a name not in kVariables, and the
            // generator emits only L, S, N and H.
            std::size_t end = s_.find(']', p_);
            std::string name = s_.substr(p_, end - p_);
            p_ = end + 1;
            return std::strtod(Text(kVariables.at(name)).c_str(), nullptr);
        }
        // A plain number is its digits and dots; the constructor has already turned "1,8" into
        // "1.8".
        std::size_t start = p_;
        while (p_ < s_.size() &&
               (std::isdigit(static_cast<unsigned char>(s_[p_])) || s_[p_] == '.'))
            ++p_;
        return std::strtod(s_.substr(start, p_ - start).c_str(), nullptr);
    }
    static std::string Text(std::string value) {
        for (char& c : value)
            c = c == ',' ? '.' : c;
        return value;
    }

    std::string s_;
    std::size_t p_ = 0;
};

// Random formulas of the forms above; most are sound, a few hold a refused form.
class Generator {
public:
    explicit Generator(unsigned seed) : random_(seed) {}
    // One formula in ten is a top-level IF; the rest are expressions of depth 2.
    std::string Formula() { return Chance(10) ? If(2) : Expr(2, false); }

private:
    bool Chance(int percent) { return Pick(100) < percent; }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    std::string Blank() { return Chance(5) ? " " : ""; }

    std::string Number() {
        // The whole part is 0–9 in a fifth of cases, else 0–99; in 40% a fraction 0–99 follows a
        // dot or a comma, so "7,5" reads as 7.5.
        std::string text = std::to_string(Pick(Chance(20) ? 10 : 100));
        if (Chance(40))
            text += (Chance(50) ? "." : ",") + std::to_string(Pick(100));
        return text;
    }
    std::string Head() {
        static const char* const heads[] = {"ROUND(", "INT(", "EINT(", "SIN(", "round("};
        return heads[Pick(5)];
    }
    std::string Factor(int depth, char after) {
        // In 1% of refused spots the factor is "-number", which Signed marks as failing.
        bool refusedSpot = after == '*' || after == '/' || after == '-';
        if (refusedSpot && Chance(1))
            return "-" + Number(); // an operator right after an operator
        // At depth 0 only kinds 0–4 (numbers and variables) occur, which ends the recursion;
        // deeper levels add groups (5–7) and functions (8–9).
        int kind = depth > 0 ? Pick(10) : Pick(5);
        if (kind < 3)
            return Number();
        if (kind < 5)
            return "[" + std::string(1, "LSNH"[Pick(4)]) + "]";
        if (kind < 8)
            return "(" + Inner(depth - 1) + ")";
        std::string call = Head() + Expr(depth - 1, false) + ")";
        // At a refused spot a call gets its own parentheses except in about 5% of cases, which
        // give the refused form.
        return refusedSpot && !Chance(5) ? "(" + call + ")" : call;
    }
    std::string Term(int depth, char after) {
        std::string text = Factor(depth, after);
        // Depth 0 allows up to two more factors; a deeper term gets at most one.
        for (int n = Pick(depth > 0 ? 2 : 3); n > 0; --n) {
            char op = Chance(60) ? '*' : '/';
            text += Blank() + op + Blank() + Factor(depth, op);
        }
        return text;
    }
    // Terms joined by "+" and "-", or by "-" only where a comparison follows.
    std::string Expr(int depth, bool minusOnly) {
        std::string text = Term(depth, '(');
        for (int n = Pick(depth > 0 ? 3 : 4); n > 0; --n) {
            char op = minusOnly || Chance(50) ? '-' : '+';
            // About one "+" in ten is written "+-", a sign the language accepts after "+".
            if (op == '+' && Chance(10))
                text += "+-" + Term(depth, '+');
            else
                text += Blank() + op + Blank() + Term(depth, op);
        }
        return text;
    }
    std::string Comparison(int depth) {
        static const char* const ops[] = {">", "<", ">=", "<=", "=>", "=<", "<>", "="};
        // The picked operator may be "=>" or "=<"; the next lines rewrite it to ">=" or "<=", the
        // only forms Reference reads.
        std::string op = ops[Pick(8)];
        std::string text = Expr(depth, true) + op + Expr(depth, false);
        // "=>" and "=<" are read as ">=" and "<=" by the reference
        if (op == "=>")
            text.replace(text.find("=>"), 2, ">=");
        if (op == "=<")
            text.replace(text.find("=<"), 2, "<=");
        return text;
    }
    std::string Condition(int depth) {
        int kind = Pick(3);
        if (kind == 0)
            return Expr(depth, false);
        if (kind == 1)
            return Comparison(depth);
        return "(" + Comparison(depth) + ")&(" + Comparison(depth) + ")";
    }
    std::string If(int depth) {
        return "IF(" + Condition(depth - 1) + "){" + Expr(depth - 1, false) + "}ELSE(" +
               Expr(depth - 1, false) + ")";
    }
    std::string Inner(int depth) {
        int kind = Pick(10);
        if (kind < 2)
            return "-" + Expr(depth, false);
        // An IF appears inside a group only while depth is left.
        if (kind < 3 && depth > 0)
            return If(depth);
        if (kind < 4)
            return Comparison(depth);
        return Expr(depth, false);
    }

    std::mt19937 random_;
};

class FormulaProperty : public FormulaSession {};

TEST_F(FormulaProperty, RandomFormulasGiveOrdinaryArithmetic) {
    // The session store gets the same names and texts the reference reads, each with ask type 0.
    for (const auto& [name, value] : kVariables)
        FunSetVar(name, value, 0, name);
    // A fixed seed gives the same formulas on every run, so a failure can be reproduced.
    Generator generator(20240611);
    int checked = 0;
    int failing = 0;
    int skipped = 0;
    int mismatches = 0;
    // Stops after 10 mismatches so one fault doesn't flood the log.
    for (int n = 0; n < 4000 && mismatches < 10; ++n) {
        std::string formula = generator.Formula();
        Reference reference(formula);
        double expected = reference.Value();
        // A formula too close to call is skipped and does not count as checked.
        if (reference.unstable) {
            ++skipped;
            continue;
        }
        ui.Clear();
        FormulaValue value = FunEvaluateText(formula);
        ++checked;
        if (reference.fails) {
            ++failing;
            // Other messages may come first, but the last box must be the abort.
            if (value.kind != FormulaValue::Kind::Failed || Boxes().back() != "aborted !!!!") {
                ++mismatches;
                ADD_FAILURE() << "formula " << formula << " gives " << value.number
                              << ", the language refuses it";
            }
            continue;
        }
        // Relative to the largest intermediate: with scale 1e6, a difference up to 1e-3 passes.
        bool equal = value.kind == FormulaValue::Kind::Number &&
                     std::fabs(value.number - expected) <= 1e-9 * reference.scale;
        if (!equal) {
            ++mismatches;
            ADD_FAILURE() << "formula " << formula << " gives "
                          << (value.kind == FormulaValue::Kind::Number
                                  ? std::to_string(value.number)
                                  : "a failure")
                          << ", arithmetic gives " << expected;
        }
    }
    // Bounds on the mix: at most 200 of the 4000 skipped as unstable, and refused forms more than
    // 100 but under a third of those checked.
    EXPECT_GT(checked, 3800);
    EXPECT_GT(failing, 100);
    EXPECT_LT(failing, checked / 3);
    std::printf("%d formulas compared, %d of them refused forms, %d too close to call\n", checked,
                failing, skipped);
}

} // namespace
