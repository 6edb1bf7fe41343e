/*
 * Checks that FunBracketPrecedence either rewrites formula text in place into bracketed form and
 * returns 0, or returns -1, with no box shown in either case. Products and quotients bind tighter
 * than sums, and chains of "-" group from the left. A function after "*" keeps only its name in
 * the product, and IF constructs and comparisons pass through. A leading minus at the top level
 * fails while one inside a group stays.
 */
#include "analysis/foundation/FunBracketPrecedence.h"

#include "tests/analysis/foundation/FormulaTestSession.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using analysis::FunBracketPrecedence;

namespace {

class FormulaBracketing : public FormulaSession {};

TEST_F(FormulaBracketing, RewritesTheText) {
    struct Bracketing {
        std::string before;
        std::string after; // "" when it fails
    };
    // "2*SIN(30)" becomes "(2*SIN)(30)" while "2*(SIN(30))" brackets the whole call, which is why
    // the formula language wants a function after "*" in parentheses of its own.
    const Bracketing cases[] = {
        {"2+3*4", "2+(3*4)"},
        {"5-2-1", "((5-2)-1)"},
        {"2*3-4*5", "((2*3)-(4*5))"},
        {"SIN(30)*2", "(SIN(30)*2)"},
        {"2*SIN(30)", "(2*SIN)(30)"},
        {"2*(SIN(30))", "(2*(SIN(30)))"},
        {"2*(-3)", "(2*(-3))"},
        {"2+-3", "2+(-3)"},
        {"(5+1)>(3*2)", "(5+1)>(3*2)"},
        {"IF(2>3){10}ELSE(20)", "IF(2>3){10}ELSE(20)"},
        {"(2*3-4*5)", "((2*3)-(4*5))"},
        {"(3*2)", "(3*2)"},
        {"(8-2/2-1)", "((8-(2/2))-1)"},
        {"(10-2*3+1)", "((10-(2*3))+1)"},
        {"(-1-2)", "(-1-2)"},
        {"IF(0){1}5-2-1", "IF(0){1}((5-2)-1)"},
        {"IF(1>0){-3}", "IF(1>0){-3}"},
        {"ROUND(5*2+10)", "ROUND((5*2)+10)"},
        {"ROUND(2.4)*2", "(ROUND(2.4)*2)"},
        {"3+?\?(X)*2", "3+(?\?(X)*2)"},
        {"MM2IN(100)*2", "(MM2IN(100)*2)"},
        {"IF(1){2*3-1}", "IF(1){((2*3)-1)}"},
        {"2*-3", ""},
        {"-5+3", ""},
        {"*2", ""},
        {"2*)", ""},
        {"2*(3", ""},
        {"(2)3)*2", ""},
    };
    for (const Bracketing& c : cases) {
        std::string text = c.before;
        // text is changed in place only on success; the failing cases check just the return value.
        std::int16_t result = FunBracketPrecedence(text);
        if (c.after.empty()) {
            EXPECT_EQ(result, -1) << c.before;
        } else {
            EXPECT_EQ(result, 0) << c.before;
            EXPECT_EQ(text, c.after) << c.before;
        }
    }
    EXPECT_TRUE(ui.Record().empty());
}

} // namespace
