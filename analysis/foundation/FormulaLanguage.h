#pragma once
// The price catalogue's formula language. A formula is evaluated by rewriting its text: the
// variables [NAME] are replaced by their values (FunVarStore.h), a prepass puts parentheses
// around the operands of "*", "/" and of the minus between two operands
// (FunBracketPrecedence.h), and the evaluator scans the text from the left, replacing each
// function or group by its value and splitting the whole text at the first operator it meets.
// Numbers travel between the steps as number texts written with "." and without a 0 before the
// point (.5, -.25).
//
// Elements after preparation (upper case, no blanks): numbers; ( ); SIN( COS( TAN( (degrees,
// with pi taken as 3.14); INT( ROUND( EINT(; the unit functions MM2IN( CM2IN( IN2MM( (they
// convert the final value of the whole text); the question ??(prompt); IF(c){a}rest and
// ELSE(x); + - * /; = <> < <= =< > >= =>; & and | on 0 and 1.
//
// Messages go through the ui service (UiService.h) as message boxes with an OK button.
#include <cstdint>
#include <string>
#include <string_view>

namespace analysis {

// The value of a formula.
struct FormulaValue {
    enum class Kind {
        Number,  // a number
        Text,    // an inch text of a unit function (it holds a double quote)
        NoValue, // the formula is empty: the no-value mark "-999999"
        Failed   // the formula failed after its messages; the value is the whole number 0
    };
    Kind kind = Kind::Failed;
    double number = 0.0;
    std::string text;

    static FormulaValue Number(double value) { return {Kind::Number, value, {}}; }
    static FormulaValue InchText(std::string value) { return {Kind::Text, 0.0, std::move(value)}; }
    static FormulaValue NoValue() { return {Kind::NoValue, -999999.0, "-999999"}; }
    static FormulaValue Failed() { return {Kind::Failed, 0.0, {}}; }

    // The value as a number: the inch text's leading number, -999999 for no value, 0 after a
    // failure.
    double AsNumber() const;
};

// Message texts of the evaluator.
inline constexpr std::string_view kMsgAborted = "aborted !!!!";
inline constexpr std::string_view kMsgStringNotTerminated = "String not terminated";
inline constexpr std::string_view kMsgNoParenthesis = "Δεν βρέθηκε παρένθεση";
inline constexpr std::string_view kMsgNoNumber = "Δεν δώθηκε αριθμητική τιμή ...";
inline constexpr std::string_view kQuestionTitle = "Ερώτηση";
// "Char not allowed {c}".
std::string CharNotAllowedMessage(std::string_view character);

// Blanks, carriage returns, tabs and line feeds outside double quotes are removed and every
// other character outside them is put in upper case (final sigma becomes Σ). False, after the
// message "String not terminated", when the text holds an odd number of double quotes; the
// text is rewritten either way.
bool FunNormaliseText(std::string& text);

// True when the text is a number literal: an optional sign in front, digits, and at most one
// decimal separator ("." or ","), with at least one digit. "12.5", "-3", "+.5" and "5." are;
// "2-3", "1.2.3", "(4)", " 3" and "" are not.
bool FunIsPlainNumber(std::string_view text);

// Each group, function argument, operand and IF branch is evaluated one level deeper than the
// text that holds it. A formula deeper than this fails, so that no catalogue text, however long
// or nested, can exhaust the stack; catalogue formulas stay within a few dozen levels.
inline constexpr int kMaxEvaluationDepth = 512;

// A lower bound of the depth that evaluating the text reaches, found in one walk: a group, a
// function's argument or a braced text is evaluated one level deeper than the text it stands
// in, and each operator after an operand before it one level deeper again. A text beyond
// kMaxEvaluationDepth is refused by this before any of its work is done.
int EvaluationDepthAtLeast(const std::string& text);

// Evaluates a prepared text into its value text. False when it fails; the messages of the
// failure have been shown then (some failures have none).
bool FunEvaluate(std::string text, std::string& result);

// A number as the formula language writes it: at most 15 significant digits, "." as the
// decimal point, no 0 before the point and no exponent (0.5 gives ".5", -0.25 "-.25",
// 1e20 "100000000000000000000").
std::string FormulaNumberText(double value);
// A single-precision number the same way, with at most 7 significant digits.
std::string FormulaSingleText(float value);
// The number of a text: its leading number ("12.5ABC" 12.5, "" 0).
double FormulaTextNumber(std::string_view text);

// Evaluates a formula text as FunEvaluateById does after finding it: "," read as ".",
// normalisation, an empty text giving no value, substitution of the variables, bracketing and
// evaluation. A failure shows "aborted !!!!" and gives Failed.
FormulaValue FunEvaluateText(std::string formula);
// Its first steps, which depend on the text alone: "," read as "." and normalisation. False,
// after the normalisation's message, when the text cannot be normalised.
bool FunPrepareText(std::string& formula);
// Its remaining steps, on a prepared text.
FormulaValue FunEvaluatePrepared(std::string formula);

} // namespace analysis
