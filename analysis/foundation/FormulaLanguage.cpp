#include "analysis/foundation/FormulaLanguage.h"

#include "analysis/foundation/FunBracketPrecedence.h"
#include "analysis/foundation/FunVarStore.h"
#include "analysis/foundation/ReplaceInPlace.h"
#include "analysis/foundation/RoundTo3Decimals.h"
#include "analysis/foundation/UnitConversions.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"
#include "platform/ui/UiService.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

namespace analysis {

using morvi::CodePointsToUtf8;
using morvi::FloorHalf;
using morvi::FoldCaseChar;
using morvi::MsgButtons;
using morvi::ReadNumber;
using morvi::Trim;
using morvi::Ui;
using morvi::Utf8ToCodePoints;

namespace {

constexpr std::size_t npos = std::string::npos;

void Message(std::string_view text) {
    Ui().MsgBox(std::string(text), MsgButtons::Ok, "");
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The UTF-8 character that starts at byte p.
std::string CharacterAt(const std::string& text, std::size_t p) {
    auto lead = static_cast<unsigned char>(text[p]);
    std::size_t length = 1;
    if (lead >= 0xF0)
        length = 4;
    else if (lead >= 0xE0)
        length = 3;
    else if (lead >= 0xC0)
        length = 2;
    return text.substr(p, length);
}

// ---------------------------------------------------------------------------------------------
// Evaluation

enum class Head { If, Question, Sin, Cos, Tan, Int, Eint, Else, Round, MmToIn, InToMm, CmToIn };

struct HeadText {
    Head head;
    std::string_view text;
};

// In the order they are tried.
constexpr std::array<HeadText, 12> kHeads{{{Head::If, "IF("},
                                           {Head::Question, "?\?("},
                                           {Head::Sin, "SIN("},
                                           {Head::Cos, "COS("},
                                           {Head::Tan, "TAN("},
                                           {Head::Int, "INT("},
                                           {Head::Eint, "EINT("},
                                           {Head::Else, "ELSE("},
                                           {Head::Round, "ROUND("},
                                           {Head::MmToIn, "MM2IN("},
                                           {Head::InToMm, "IN2MM("},
                                           {Head::CmToIn, "CM2IN("}}};

enum class Conversion { None, MmToIn, CmToIn, InToMm };

// True when at least two characters (not bytes) stand from byte `from` on.
bool TwoCharactersFrom(const std::string& t, std::size_t from) {
    int characters = 0;
    for (std::size_t b = from; b < t.size() && characters < 2; ++b) {
        if ((static_cast<unsigned char>(t[b]) & 0xC0) != 0x80)
            ++characters;
    }
    return characters == 2;
}

// The head at p, when at least two characters follow it. "ELSE(" is a head only where the
// rest of an IF construct begins; anywhere else its "E" is a character that is not allowed.
const HeadText* HeadAt(const std::string& t, std::size_t p, bool elseAllowed) {
    for (const HeadText& head : kHeads) {
        if (t.compare(p, head.text.size(), head.text) == 0 &&
            TwoCharactersFrom(t, p + head.text.size())) {
            if (head.head == Head::Else && !elseAllowed)
                return nullptr;
            return &head;
        }
    }
    return nullptr;
}

// The ")" that closes a "(" whose content starts at `from`; npos when the text ends first.
std::size_t ClosingParenthesis(const std::string& t, std::size_t from) {
    long depth = 0;
    for (std::size_t w = from; w < t.size(); ++w) {
        if (t[w] == '(') {
            ++depth;
        } else if (t[w] == ')') {
            if (depth == 0)
                return w;
            --depth;
        }
    }
    return npos;
}

// A number written into a value text; false when it is no finite number.
bool NumberValue(double value, std::string& text) {
    if (!std::isfinite(value))
        return false;
    text = FormulaNumberText(value);
    return true;
}

bool Evaluate(std::string t, std::string& result, int depth, bool ifRest);

// Operators at which the evaluator splits a text in two.
bool IsSplitOperator(char c) {
    return c == '*' || c == '/' || c == '+' || c == '-' || c == '=' || c == '<' || c == '>' ||
           c == '&' || c == '|';
}

// The value of an inner text, one level deeper.
bool EvaluateInner(std::string text, std::string& value, int depth) {
    return Evaluate(std::move(text), value, depth + 1, false);
}

// The number of an operand: a plain number directly, anything else evaluated.
bool SideNumber(const std::string& side, double& number, int depth) {
    if (FunIsPlainNumber(side)) {
        number = FormulaTextNumber(side);
        return true;
    }
    std::string value;
    if (!EvaluateInner(side, value, depth))
        return false;
    number = FormulaTextNumber(value);
    return true;
}

bool ArithmeticSplit(std::string& t, std::size_t p, int depth) {
    double a = 0;
    double b = 0;
    if (!SideNumber(t.substr(0, p), a, depth) || !SideNumber(t.substr(p + 1), b, depth))
        return false;
    double result = 0;
    switch (t[p]) {
    case '*':
        result = a * b;
        break;
    case '/':
        if (b == 0)
            return false;
        result = a / b;
        break;
    case '+':
        result = a + b;
        break;
    default:
        result = a - b;
        break;
    }
    return NumberValue(result, t);
}

enum class Comparison { Greater, Less, Equal, AtLeast, AtMost, NotEqual, And, Or };

bool ComparisonSplit(std::string& t, std::size_t p, int depth) {
    char c = t[p];
    std::string left = t.substr(0, p);
    std::string right = t.substr(p + 1);
    Comparison op = Comparison::Equal;
    auto isRelation = [](char x) { return x == '=' || x == '>' || x == '<'; };
    if (isRelation(c) && !right.empty() && isRelation(right[0])) {
        std::string pair{c, right[0]};
        right.erase(0, 1);
        if (pair == ">=" || pair == "=>")
            op = Comparison::AtLeast;
        else if (pair == "<=" || pair == "=<")
            op = Comparison::AtMost;
        else if (pair == "<>")
            op = Comparison::NotEqual;
        else
            return false; // "==", ">>", "><", "<<"
    } else if (c == '>') {
        op = Comparison::Greater;
    } else if (c == '<') {
        op = Comparison::Less;
    } else if (c == '&') {
        op = Comparison::And;
    } else if (c == '|') {
        op = Comparison::Or;
    }
    double a = 0;
    double b = 0;
    if (!SideNumber(left, a, depth) || !SideNumber(right, b, depth))
        return false;
    bool holds = false;
    switch (op) {
    case Comparison::Greater:
        holds = a > b;
        break;
    case Comparison::Less:
        holds = a < b;
        break;
    case Comparison::Equal:
        holds = a == b;
        break;
    case Comparison::AtLeast:
        holds = a >= b;
        break;
    case Comparison::AtMost:
        holds = a <= b;
        break;
    case Comparison::NotEqual:
        holds = a != b;
        break;
    case Comparison::And:
    case Comparison::Or: {
        auto isTruth = [](double x) { return x == 0 || x == 1; };
        if (!isTruth(a) || !isTruth(b))
            return false;
        holds = op == Comparison::And ? (a == 1 && b == 1) : (a == 1 || b == 1);
        break;
    }
    }
    t = holds ? "1" : "0";
    return true;
}

// Puts the value of a group or function, which spans t[p..j], in its place. Behind the sign
// that opens the text, a negative value takes that sign into its own: -(-3) is 3.
void PutValue(std::string& t, std::size_t& p, std::size_t j, const std::string& value) {
    t.replace(p, j - p + 1, value);
    if (p == 1 && (t[0] == '-' || t[0] == '+') && !value.empty() && value[0] == '-') {
        if (t[0] == '-')
            t.erase(0, 2);
        else
            t.erase(0, 1);
        p = 0;
    }
}

// The question ??(prompt): asks until a number is typed.
bool AskNumber(const std::string& prompt, std::string& answer) {
    const std::string title(kQuestionTitle);
    answer = Ui().InputBox(prompt, title, "0");
    ReplaceInPlace(answer, ",", ".");
    while (!FunIsPlainNumber(answer)) {
        if (Ui().LastQuestionUnanswered())
            return false;
        Message(kMsgNoNumber);
        answer = Ui().InputBox(prompt, title, "0");
        ReplaceInPlace(answer, ",", ".");
    }
    return true;
}

// The IF construct whose condition closes at j: T becomes the value of the braced text or of
// the rest. False when it fails.
bool ReplaceIf(std::string& t, std::size_t& p, std::size_t j, double condition, int depth) {
    if (j + 1 >= t.size() || t[j + 1] != '{')
        return false;
    long braces = 0;
    std::size_t k = j + 1;
    for (; k < t.size(); ++k) {
        if (t[k] == '{')
            ++braces;
        else if (t[k] == '}' && --braces == 0)
            break;
    }
    if (braces != 0)
        return false;
    std::string value;
    if (condition > 0) {
        if (!EvaluateInner(t.substr(j + 2, k - j - 2), value, depth))
            return false;
        p = 0;
    } else if (!Evaluate(t.substr(k + 1), value, depth + 1, true)) {
        return false;
    }
    t = value;
    return true;
}

// Replaces the construct of a head from p to its ")" at j. False when it fails.
bool ReplaceHead(Head head, std::string& t, std::size_t& p, std::size_t q, std::size_t j,
                 std::string& result, Conversion& pending, int depth) {
    std::string inner = t.substr(q + 1, j - q - 1);
    std::string value;
    if (head == Head::Question) {
        if (!AskNumber(inner, value))
            return false;
        result = value;
        PutValue(t, p, j, value);
        return true;
    }
    if (!EvaluateInner(inner, value, depth))
        return false;
    double x = FormulaTextNumber(value);
    constexpr double kPi = 3.14;
    switch (head) {
    case Head::Sin:
        if (!NumberValue(std::sin(x * kPi / 180), value))
            return false;
        break;
    case Head::Cos:
        if (!NumberValue(std::cos(x * kPi / 180), value))
            return false;
        break;
    case Head::Tan:
        if (!NumberValue(std::tan(x * kPi / 180), value))
            return false;
        break;
    case Head::Int:
        if (!NumberValue(std::floor(x), value))
            return false;
        break;
    case Head::Round:
        if (!NumberValue(FloorHalf(x), value))
            return false;
        break;
    case Head::Eint:
        if (!NumberValue(RoundTo3Decimals(x), value))
            return false;
        break;
    case Head::MmToIn:
        pending = Conversion::MmToIn;
        break;
    case Head::CmToIn:
        pending = Conversion::CmToIn;
        break;
    case Head::InToMm:
        pending = Conversion::InToMm;
        break;
    case Head::Else:
        t = value;
        return true;
    case Head::If:
        return ReplaceIf(t, p, j, x, depth);
    case Head::Question:
        break;
    }
    PutValue(t, p, j, value);
    return true;
}

// The pending unit conversion applied to the final value. False when it cannot be made.
bool Convert(Conversion conversion, std::string& result) {
    try {
        switch (conversion) {
        case Conversion::None:
            return true;
        case Conversion::MmToIn:
            result = ConvertMmToInchText(static_cast<float>(FormulaTextNumber(result)));
            break;
        case Conversion::CmToIn:
            result = ConvertCmToInchText(static_cast<float>(FormulaTextNumber(result)));
            break;
        case Conversion::InToMm: {
            const float mm = ConvertInchTextToMm(FormulaNumberText(FormulaTextNumber(result)));
            if (!std::isfinite(mm))
                return false; // beyond the range of a single
            result = FormulaSingleText(mm);
            break;
        }
        }
    } catch (const std::exception&) {
        return false; // whole inches beyond the 32-bit range
    }
    result = Trim(result);
    return true;
}

// The digits of a number without exponent, at most `digits` significant ones.
std::string PlainNumberText(double value, int digits) {
    if (value == 0 || !std::isfinite(value))
        return "0";
    // d.ddde+xx, rounded as printf's "%.*e" rounds.
    std::array<char, 64> buffer{};
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::scientific, digits - 1)
                          .ptr;
    std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const bool negative = text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const std::size_t e = text.find('e');
    std::string_view exponentText = text.substr(e + 1);
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    std::string mantissa(text.substr(0, e));
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();
    std::string out;
    if (exponent >= 0) {
        auto whole = static_cast<std::size_t>(exponent) + 1;
        if (mantissa.size() <= whole)
            out = mantissa + std::string(whole - mantissa.size(), '0');
        else
            out = mantissa.substr(0, whole) + "." + mantissa.substr(whole);
    } else {
        out = "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    }
    return negative ? "-" + out : out;
}

bool Evaluate(std::string t, std::string& result, int depth, bool ifRest) {
    if (depth > kMaxEvaluationDepth)
        return false;
    std::size_t p = 0;
    Conversion pending = Conversion::None;
    bool success = true;
    for (;;) {
        if (const HeadText* head = HeadAt(t, p, ifRest && p == 0)) {
            std::size_t q = p + head->text.size() - 1;
            std::size_t j = ClosingParenthesis(t, q + 1);
            if (j == npos) {
                Message(kMsgNoParenthesis);
                success = false;
            } else if (!ReplaceHead(head->head, t, p, q, j, result, pending, depth)) {
                return false;
            }
        }
        if (p < t.size()) {
            char c = t[p];
            if (c == '(') {
                std::size_t j = ClosingParenthesis(t, p + 1);
                if (j == npos) {
                    Message(kMsgNoParenthesis);
                    return false;
                }
                std::string value;
                if (!EvaluateInner(t.substr(p + 1, j - p - 1), value, depth))
                    return false;
                PutValue(t, p, j, value);
                continue; // look at p again
            }
            bool first = p == 0;
            if (c == '*' || c == '/') {
                if (!ArithmeticSplit(t, p, depth))
                    return false;
            } else if (c == '+' || c == '-') {
                if (!first && !ArithmeticSplit(t, p, depth))
                    return false;
            } else if (c == '>' || c == '<' || c == '&' || c == '|' || c == '=') {
                if (!first && !ComparisonSplit(t, p, depth))
                    return false;
            } else if (c != ',' && c != '.' && !IsDigit(c)) {
                Message(CharNotAllowedMessage(CharacterAt(t, p)));
                return false;
            }
        }
        if (++p >= t.size())
            break;
    }
    result = t;
    if (!Convert(pending, result))
        return false;
    return success;
}

} // namespace

double FormulaValue::AsNumber() const {
    switch (kind) {
    case Kind::Number:
        return number;
    case Kind::Text:
        return FormulaTextNumber(text);
    case Kind::NoValue:
        return -999999.0;
    case Kind::Failed:
        break;
    }
    return 0.0;
}

std::string CharNotAllowedMessage(std::string_view character) {
    return "Char not allowed {" + std::string(character) + "}";
}

bool FunNormaliseText(std::string& text) {
    std::u32string points = Utf8ToCodePoints(text);
    std::u32string out;
    out.reserve(points.size());
    bool quoted = false;
    for (char32_t c : points) {
        if (c == U'"') {
            quoted = !quoted;
            out.push_back(c);
        } else if (quoted) {
            out.push_back(c);
        } else if (c != U' ' && c != U'\r' && c != U'\t' && c != U'\n') {
            out.push_back(FoldCaseChar(c));
        }
    }
    text = CodePointsToUtf8(out);
    if (quoted) {
        Message(kMsgStringNotTerminated);
        return false;
    }
    return true;
}

bool FunIsPlainNumber(std::string_view text) {
    std::size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    int digits = 0;
    int separators = 0;
    for (std::size_t k = start; k < text.size(); ++k) {
        char c = text[k];
        if (IsDigit(c))
            ++digits;
        else if (c == '.' || c == ',')
            ++separators;
        else
            return false;
    }
    return digits > 0 && separators <= 1;
}

int EvaluationDepthAtLeast(const std::string& t) {
    struct Level {
        int depth;
        int splits;
    };
    std::vector<Level> levels{{0, 0}};
    int deepest = 0;
    char previous = 0;
    for (char c : t) {
        if (c == '(' || c == '{') {
            const Level& outer = levels.back();
            levels.push_back({outer.depth + outer.splits + 1, 0});
            deepest = std::max(deepest, levels.back().depth);
        } else if ((c == ')' || c == '}') && levels.size() > 1) {
            levels.pop_back();
        } else if (IsSplitOperator(c) &&
                   (IsDigit(previous) || previous == '.' || previous == ')')) {
            Level& level = levels.back();
            ++level.splits;
            deepest = std::max(deepest, level.depth + level.splits - 1);
        }
        previous = c;
    }
    return deepest;
}

bool FunEvaluate(std::string text, std::string& result) {
    if (EvaluationDepthAtLeast(text) > kMaxEvaluationDepth)
        return false;
    return Evaluate(std::move(text), result, 0, false);
}

std::string FormulaNumberText(double value) {
    return PlainNumberText(value, 15);
}

std::string FormulaSingleText(float value) {
    return PlainNumberText(static_cast<double>(value), 7);
}

double FormulaTextNumber(std::string_view text) {
    return ReadNumber(text);
}

bool FunPrepareText(std::string& formula) {
    ReplaceInPlace(formula, ",", ".");
    return FunNormaliseText(formula);
}

FormulaValue FunEvaluatePrepared(std::string formula) {
    if (Trim(formula).empty())
        return FormulaValue::NoValue();
    std::string result;
    if (FunSubstituteVars(formula) && FunBracketPrecedence(formula) == 0 &&
        FunEvaluate(formula, result)) {
        if (result.find('"') != npos)
            return FormulaValue::InchText(result);
        return FormulaValue::Number(FormulaTextNumber(result));
    }
    Message(kMsgAborted);
    return FormulaValue::Failed();
}

FormulaValue FunEvaluateText(std::string formula) {
    if (FunPrepareText(formula))
        return FunEvaluatePrepared(std::move(formula));
    Message(kMsgAborted);
    return FormulaValue::Failed();
}

} // namespace analysis
