/*
 * Tests the formula evaluator inside a FormulaSession, whose scripted ui records every box shown
 * and answers input boxes from a queue. A table of cases gives each formula together with its
 * expected result kind and value, the boxes it should show, the queued answers and the variables
 * bound before it runs. One test runs all the cases, resetting the ui and the variables before
 * each. Further tests cover questions left unanswered, the number-to-text and text-to-number
 * conversions, the plain-number check, and the normalisation that removes blanks and raises case
 * outside quotes.
 */
#include "analysis/foundation/FormulaLanguage.h"

#include "tests/analysis/foundation/FormulaTestSession.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using analysis::FormulaNumberText;
using analysis::FormulaSingleText;
using analysis::FormulaTextNumber;
using analysis::FormulaValue;
using analysis::FunEvaluateText;
using analysis::FunIsPlainNumber;
using analysis::FunNormaliseText;
using analysis::FunResetVars;
using analysis::FunSetVar;

namespace {

using Kind = FormulaValue::Kind;

// Only the part that matches kind is checked: number for Number and text for Text. For NoValue and
// Failed, only the kind is compared.
struct Expect {
    Kind kind;
    double number = 0;
    std::string text;
};
// Num builds a numeric expectation and Inch a text one, which the unit functions return for inch
// results.
Expect Num(double value) {
    return {Kind::Number, value, {}};
}
Expect Inch(std::string text) {
    return {Kind::Text, 0, std::move(text)};
}
// Its number and text are never compared, because the test checks only the kind of a NoValue
// result.
const Expect kNoValue{Kind::NoValue, -999999, "-999999"};
const Expect kFailed{Kind::Failed, 0, {}};

// Every Failed case in the table ends its boxes with kAborted; the other messages come before it.
const std::string kAborted = "aborted !!!!";
const std::string kNoParen = "Δεν βρέθηκε παρένθεση";
const std::string kNoNumber = "Δεν δώθηκε αριθμητική τιμή ...";

// Each variable is bound with FunSetVar(name, value, 0, name) before the formula is evaluated.
struct Case {
    std::string formula;
    Expect expect;
    std::vector<std::string> boxes;  // every box shown, in order (FormulaSession::Boxes)
    std::vector<std::string> inputs; // answers typed into input boxes
    std::vector<std::pair<std::string, std::string>> vars = {}; // bound with ask type 0
};

// Adds the inch mark that the unit functions append to the whole number and its fraction.
std::string Inches(const std::string& text) {
    return text + "\"";
}

// Every worked example of the formula language and of its unit functions, and the cases of
// the faults mended in the evaluator.
const std::vector<Case>& Cases() {
    // Some worked readings of the table follow. A minus right after + is a sign, so 2+-3 gives -1,
    // but 2*-3 and a leading -5+3 fail. 5+1>3*2 gives 5, while (5+1)>(3*2) gives 0. ROUND rounds
    // halves upward, so 2.5 gives 3 and -2.5 gives -2. MM2IN(100) is 100/25.4 = 3.937, which is
    // nearest to 3 15/16 = 3.9375. The question case with "abc", "" and "5" shows kNoNumber after
    // each of the first two answers and asks again.
    static const std::vector<Case> cases = {
        // arithmetic
        {"2+3*4", Num(14), {}, {}},
        {"2*3+4", Num(10), {}, {}},
        {"10-2*3", Num(4), {}, {}},
        {"5-2-1", Num(2), {}, {}},
        {"8/2/2", Num(2), {}, {}},
        {"2+-3", Num(-1), {}, {}},
        {"2*(-3)", Num(-6), {}, {}},
        {"2*-3", kFailed, {kAborted}, {}},
        {"-5+3", kFailed, {kAborted}, {}},
        {"0-5+3", Num(-2), {}, {}},
        {"7/0", kFailed, {kAborted}, {}},
        {"1,5*2", Num(3), {}, {}},
        // comparisons and logic
        {"5+1>3*2", Num(5), {}, {}},
        {"(5+1)>(3*2)", Num(0), {}, {}},
        {"1<>2", Num(1), {}, {}},
        {"2=>1", Num(1), {}, {}},
        {"2>=1", Num(1), {}, {}},
        {"2=<1", Num(0), {}, {}},
        {"2<=1", Num(0), {}, {}},
        {"2<1", Num(0), {}, {}},
        {"2=2", Num(1), {}, {}},
        {"1==1", kFailed, {kAborted}, {}},
        {"1>>1", kFailed, {kAborted}, {}},
        {"1><1", kFailed, {kAborted}, {}},
        {"1<<1", kFailed, {kAborted}, {}},
        {"1&0", Num(0), {}, {}},
        {"1&1", Num(1), {}, {}},
        {"1|0", Num(1), {}, {}},
        {"0|0", Num(0), {}, {}},
        {"2&1", kFailed, {kAborted}, {}},
        {"1=1&2=2", Num(1), {}, {}},
        {"(6>5)&(1<3)", Num(1), {}, {}},
        {"6>5&1<3", kFailed, {kAborted}, {}},
        // conditionals
        {"IF(3>2){10}ELSE(20)", Num(10), {}, {}},
        {"IF(2>3){10}ELSE(20)", Num(20), {}, {}},
        {"IF(2>3){10}IF(1){30}ELSE(20)", Num(30), {}, {}},
        {"IF(0){1}", Num(0), {}, {}},
        {"IF(1)10", kFailed, {kAborted}, {}},
        {"IF(1){2", kFailed, {kAborted}, {}},
        {"if(1){2}", Num(2), {}, {}},
        // functions
        {"SIN(30)", Num(0.499770102643102), {}, {}},
        {"COS(60)", Num(0.500459689008206), {}, {}},
        {"TAN(45)", Num(0.999203990105043), {}, {}},
        {"SIN(30)*2", Num(0.999540205286204), {}, {}},
        {"2*(SIN(30))", Num(0.999540205286204), {}, {}},
        {"INT(7.9)", Num(7), {}, {}},
        {"INT(-7.9)", Num(-8), {}, {}},
        {"ROUND(2.5)", Num(3), {}, {}},
        {"ROUND(-2.5)", Num(-2), {}, {}},
        {"EINT(1.23456)", Num(1.235), {}, {}},
        // unit functions
        {"MM2IN(100)", Inch(Inches("3 15/16")), {}, {}},
        {"MM2IN(76.2)", Inch(Inches("3")), {}, {}},
        {"MM2IN(12.7)", Inch(Inches("0 1/2")), {}, {}},
        {"MM2IN(6.35)", Inch(Inches("0 1/4")), {}, {}},
        {"MM2IN(9.525)", Inch(Inches("0 3/8")), {}, {}},
        {"MM2IN(1.5875)", Inch(Inches("0 1/16")), {}, {}},
        {"MM2IN(0)", Inch(Inches("0")), {}, {}},
        {"MM2IN(-12.7)", Inch(Inches("-1 1/2")), {}, {}},
        {"MM2IN(12)+0.7", Inch(Inches("0 1/2")), {}, {}},
        {"CM2IN(2.54)", Inch(Inches("1")), {}, {}},
        {"CM2IN(10)", Inch(Inches("3 15/16")), {}, {}},
        {"IN2MM(3)", Num(76.2), {}, {}},
        {"IN2MM(2.5)", Num(50.8), {}, {}},
        {"IN2MM(3.5)", Num(101.6), {}, {}},
        // the question
        {"?\?(ΠΛΑΤΟΣ)", Num(12.5), {"[input ΠΛΑΤΟΣ / Ερώτηση / 0]"}, {"12,5"}},
        {"1+?\?(πλάτος)",
         Num(6),
         {"[input ΠΛΆΤΟΣ / Ερώτηση / 0]", kNoNumber, "[input ΠΛΆΤΟΣ / Ερώτηση / 0]", kNoNumber,
          "[input ΠΛΆΤΟΣ / Ερώτηση / 0]"},
         {"abc", "", "5"}},
        // preparation
        {"", kNoValue, {}, {}},
        {"  \t\r\n ", kNoValue, {}, {}},
        {"3 4", Num(34), {}, {}},
        {"\"A", kFailed, {"String not terminated", kAborted}, {}},
        {"1+\"A\"+\"", kFailed, {"String not terminated", kAborted}, {}},
        // parentheses and characters
        {"(1+2", kFailed, {kNoParen, kAborted}, {}},
        {"SIN(30", kFailed, {kNoParen, "Char not allowed {S}", kAborted}, {}},
        {"2*SIN(30)", kFailed, {"Char not allowed {S}", kAborted}, {}},
        {"A+1", kFailed, {"Char not allowed {A}", kAborted}, {}},
        {"2]", kFailed, {"Char not allowed {]}", kAborted}, {}},
        {"\"A\"", kFailed, {"Char not allowed {\"}", kAborted}, {}},
        {"{1}", kFailed, {"Char not allowed {{}", kAborted}, {}},
        {"Ω", kFailed, {"Char not allowed {Ω}", kAborted}, {}},
        // mended: a "(", "{" or "}" further left than directly before an operator starts its
        // left operand as the start of the text does, whatever follows the right one
        {"(2*3-4*5)", Num(-14), {}, {}},
        {"ROUND(5*2+10)", Num(20), {}, {}},
        {"(3*4+2)", Num(14), {}, {}},
        {"(5-2-1)", Num(2), {}, {}},
        {"(5-2+1)", Num(4), {}, {}},
        {"IF(1){2*3-1}", Num(5), {}, {}},
        {"IF(1){2*3+1}", Num(7), {}, {}},
        {"IF([A]-[B]>0){1}ELSE(2)", Num(2), {}, {}, {{"A", "3"}, {"B", "5"}}},
        {"ROUND([A]*2+10)", Num(20), {}, {}, {{"A", "5"}}},
        {"([L]-2*[S]-1)/2", Num(33.7), {}, {}, {{"L", "72"}, {"S", "1,8"}}},
        {"IF([L]-2*[S]>70){1}ELSE(2)", Num(2), {}, {}, {{"L", "72"}, {"S", "1,8"}}},
        {"ROUND([L]-2*[S]+0.4)", Num(69), {}, {}, {{"L", "72"}, {"S", "1,8"}}},
        {"(8-2/2-1)", Num(6), {}, {}},
        {"(10-2*3+1)", Num(5), {}, {}},
        {"(72-3.6-1)/2", Num(33.7), {}, {}},
        {"IF(0){1}5-2-1", Num(2), {}, {}},
        {"IF(0){1}2*3-1", Num(5), {}, {}},
        // a sign right after "(", "{" or "}" belongs to its operand
        {"(-3)", Num(-3), {}, {}},
        {"IF(-1){1}ELSE(2)", Num(2), {}, {}},
        {"(-1-2)", Num(-3), {}, {}},
        {"(-2*3-1)", Num(-7), {}, {}},
        {"(-ROUND(2.5)-1)", Num(-4), {}, {}},
        {"IF(1){-2-1}", Num(-3), {}, {}},
        {"IF(0){1}-2-1", Num(-3), {}, {}},
        {"2+-3*4", Num(-10), {}, {}},
        // mended: a negative value after the opening sign takes that sign in
        {"(-[N])", Num(3), {}, {}, {{"N", "-3"}}},
        {"IF(1){-(2-5)}", Num(3), {}, {}},
        {"(-ROUND(-2.4))", Num(2), {}, {}},
        {"(+(0-2))", Num(-2), {}, {}},
        // mended: EINT rounds the number as it is written
        {"EINT(16.1775)", Num(16.178), {}, {}},
        {"EINT(259.6595)", Num(259.66), {}, {}},
        {"EINT(12345678901.23449)", Num(12345678901.234), {}, {}},
        // mended: a group with any function head before it is one operand
        {"ROUND(2.4)*2", Num(4), {}, {}},
        {"1+ROUND(2.6)*2-1", Num(6), {}, {}},
        {"ROUND([L]/50)*2", Num(10), {}, {}, {{"L", "240"}}},
        {"?\?(X)*2", Num(10), {"[input X / Ερώτηση / 0]"}, {"5"}},
        // mended: a negative value of a variable
        {"[A]-2", Num(-5), {}, {}, {{"A", "-3"}}},
        {"2*[A]", Num(-6), {}, {}, {{"A", "-3"}}},
        {"[A]*[A]", Num(9), {}, {}, {{"A", "-3"}}},
        // mended: ELSE( only where the rest of an IF construct begins
        {"ELSE(3)*2", kFailed, {"Char not allowed {E}", kAborted}, {}},
        {"ELSE(3)", kFailed, {"Char not allowed {E}", kAborted}, {}},
        {"1+ELSE(3)", kFailed, {"Char not allowed {E}", kAborted}, {}},
        {"IF(0){1}ELSE(3)*2", kFailed, {"Char not allowed {E}", kAborted}, {}},
        {"IF(0){1}ELSE(3)", Num(3), {}, {}},
        // mended: the characters after a head are counted as characters, not bytes
        {"SIN(Α", kFailed, {"Char not allowed {S}", kAborted}, {}},
        {"SIN(ΑΒ", kFailed, {kNoParen, "Char not allowed {S}", kAborted}, {}},
        // mended: a "[" without "]"
        {"[A+1", kFailed, {"Char not allowed {[}", kAborted}, {}, {{"A", "1"}}},
        // mended: a variable naming itself, directly or through another
        {"[A]+1", kFailed, {kAborted}, {}, {{"A", "[A]+1"}}},
        {"[A]", kFailed, {kAborted}, {}, {{"A", "[B]"}, {"B", "2*[A]"}}},
    };
    return cases;
}

// The fixture adds nothing to FormulaSession; it supplies ui and Boxes().
class FormulaLanguage : public FormulaSession {};

// Each case clears the ui and the variables first, so no box, leftover answer or variable from an
// earlier case affects it.
TEST_F(FormulaLanguage, WorkedExamplesGiveTheirValuesAndMessages) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE("formula: " + c.formula);
        ui.Clear();
        FunResetVars();
        for (const auto& [name, value] : c.vars)
            FunSetVar(name, value, 0, name);
        // Answers are queued before evaluation, because input boxes take them from the queue in
        // order.
        for (const std::string& answer : c.inputs)
            ui.AnswerInput(answer);

        FormulaValue value = FunEvaluateText(c.formula);

        EXPECT_EQ(value.kind, c.expect.kind);
        if (c.expect.kind == Kind::Number) {
            // The comparison is exact, so values such as the SIN results must match to the last
            // bit.
            EXPECT_EQ(value.number, c.expect.number);
        }
        if (c.expect.kind == Kind::Text) {
            EXPECT_EQ(value.text, c.expect.text);
        }
        EXPECT_EQ(Boxes(), c.boxes);
        // Zero pending answers means that every queued answer was asked for; an unused one fails
        // the case.
        EXPECT_EQ(ui.Pending(), 0U);
    }
}

// With no queued answer, a question cannot be asked again and again: evaluation fails after one
// input box.
TEST_F(FormulaLanguage, UnansweredQuestionFails) {
    ui.AnswerInput("7");
    EXPECT_EQ(FunEvaluateText("?\?(ΥΨΟΣ)+1").number, 8);

    // A scripted session without an answer cannot be asked for ever.
    ui.Clear();
    FormulaValue value = FunEvaluateText("?\?(ΥΨΟΣ)");
    EXPECT_EQ(value.kind, Kind::Failed);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"[input ΥΨΟΣ / Ερώτηση / 0]", kAborted}));
}

// Texts have no leading zero, a point as separator and at most 15 significant digits for doubles:
// 1/3 gives .333333333333333 and 123456789012345678 gives 123456789012346000. The single-precision
// version keeps 7, so 1/3 gives .3333333.
TEST(FormulaNumberText, WritesWithPointAndNoLeadingZero) {
    const std::pair<double, const char*> doubles[] = {
        {0, "0"},
        {-0.0, "0"},
        {12.5, "12.5"},
        {0.5, ".5"},
        {-0.25, "-.25"},
        {1e20, "100000000000000000000"},
        {1e-5, ".00001"},
        {1.0 / 3, ".333333333333333"},
        {123456789012345678.0, "123456789012346000"},
        {0.1 + 0.2, ".3"},
        {-7, "-7"},
    };
    for (const auto& [value, text] : doubles)
        EXPECT_EQ(FormulaNumberText(value), text) << value;
    EXPECT_EQ(FormulaSingleText(76.2F), "76.2");
    EXPECT_EQ(FormulaSingleText(1.0F / 3), ".3333333");
    EXPECT_EQ(FormulaSingleText(100.0125F), "100.0125");
}

// Reads the number at the start of the text and ignores the rest; a text with no leading number
// gives 0.
TEST(FormulaNumberText, ReadsTheLeadingNumber) {
    EXPECT_EQ(FormulaTextNumber("12.5ABC"), 12.5);
    EXPECT_EQ(FormulaTextNumber(""), 0);
    EXPECT_EQ(FormulaTextNumber("-.25"), -0.25);
    EXPECT_EQ(FormulaTextNumber("x"), 0);
}

// Accepts an optional sign, digits and at most one point or comma, with at least one digit.
// Blanks, exponents and a second sign or separator are rejected.
TEST(FunIsPlainNumber, AcceptsSignDigitsAndOneSeparator) {
    for (const char* text : {"12.5", "-3", "+.5", "5.", "007", "1,5", "0"})
        EXPECT_TRUE(FunIsPlainNumber(text)) << text;
    for (const char* text : {"2-3", "1.2.3", "(4)", "", " 3", "3 ", "-", ".", "+-1", "1e5", "--1"})
        EXPECT_FALSE(FunIsPlainNumber(text)) << text;
}

// The fixture has the function's name, so inside its tests the plain name means the class. The
// calls therefore use ::FunNormaliseText, which the using-declaration brings into the global
// namespace.
class FunNormaliseText : public FormulaSession {};

TEST_F(FunNormaliseText, DropsBlanksAndRaisesCaseOutsideQuotes) {
    const std::pair<const char*, const char*> cases[] = {
        {"a b\tc\r\nd", "ABCD"},
        {"if (1) {2}", "IF(1){2}"},
        {"[μήκος]-[πλάτος]", "[ΜΉΚΟΣ]-[ΠΛΆΤΟΣ]"},
        {"ς", "Σ"},
        {"x\"a b\"y", "X\"a b\"Y"},
        {"", ""},
    };
    // The text is changed in place. The final sigma ς rises to Σ, and a quoted part keeps its
    // blanks and its case.
    for (const auto& [before, after] : cases) {
        std::string text = before;
        EXPECT_TRUE(::FunNormaliseText(text)) << before;
        EXPECT_EQ(text, after);
    }
    // Successful normalisation shows no box at all.
    EXPECT_TRUE(ui.Record().empty());

    // An unterminated quote returns false after normalising up to the quote. The text after it is
    // kept as written, and one box appears without kAborted.
    std::string odd = "a \"b c";
    EXPECT_FALSE(::FunNormaliseText(odd));
    EXPECT_EQ(odd, "A\"b c");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"String not terminated"});
}

} // namespace
