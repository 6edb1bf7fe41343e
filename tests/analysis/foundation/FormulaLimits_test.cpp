// Formulas far longer or deeper than a catalogue holds fail with the formula's own failure
// instead of exhausting the stack; long chains within the limit keep their arithmetic.
#include "analysis/foundation/FormulaLanguage.h"

#include "tests/analysis/foundation/FormulaTestSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using analysis::FormulaValue;
using analysis::FunEvaluate;
using analysis::FunEvaluateText;

namespace {

// Appends part to an empty string times times, so a count of zero or less gives "", and
// Repeated("1+", 3) + "1" gives "1+1+1+1".
std::string Repeated(const std::string& part, int times) {
    std::string text;
    for (int k = 0; k < times; ++k)
        text += part;
    return text;
}

class FormulaLimits : public FormulaSession {};

TEST_F(FormulaLimits, VeryLongAndVeryDeepFormulasFail) {
    // Each entry is far past the limit: 16000 chained operators make a text of 32001 characters or
    // more, 64000 groups, functions or IF constructs nest that deep, and the last entry chains
    // 16000 IF constructs before its final value.
    const std::vector<std::string> formulas = {
        Repeated("1+", 16000) + "1",
        Repeated("1-", 16000) + "1",
        Repeated("2*", 16000) + "1",
        Repeated("2*3+", 8000) + "1",
        Repeated("(", 64000) + "1" + Repeated(")", 64000),
        Repeated("(1-", 64000) + "1" + Repeated(")", 64000),
        Repeated("SIN(", 64000) + "1" + Repeated(")", 64000),
        Repeated("IF(1){", 64000) + "1" + Repeated("}", 64000),
        Repeated("IF(0){1}", 16000) + "2",
    };
    for (const std::string& formula : formulas) {
        // Only the first 12 characters label a case, because the whole formula would flood the
        // failure output.
        SCOPED_TRACE(formula.substr(0, 12));
        // Clearing first leaves only this formula's messages in Boxes(), so the single "aborted
        // !!!!" box must come from it.
        ui.Clear();
        EXPECT_EQ(FunEvaluateText(formula).kind, FormulaValue::Kind::Failed);
        EXPECT_EQ(Boxes(), std::vector<std::string>{"aborted !!!!"});
    }
    // The evaluator on its own refuses them too.
    std::string result;
    EXPECT_FALSE(FunEvaluate(Repeated("1+", 16000) + "1", result));
    EXPECT_FALSE(FunEvaluate(Repeated("(", 64000) + "1" + Repeated(")", 64000), result));
}

TEST_F(FormulaLimits, ChainsOfAFewHundredTermsKeepTheirArithmetic) {
    // Traced: 1000 - 300·1 = 700; 2^40 = 1099511627776, exact in a double; 300 ones plus 1 give
    // 301; 300 groups around 7 give 7; "2*3-" a hundred times then "1" is 6 - 99·6 - 1 = -589.
    EXPECT_EQ(FunEvaluateText("1000" + Repeated("-1", 300)).number, 700);
    EXPECT_EQ(FunEvaluateText("1" + Repeated("*2", 40)).number, 1099511627776.0);
    EXPECT_EQ(FunEvaluateText(Repeated("1+", 300) + "1").number, 301);
    EXPECT_EQ(FunEvaluateText(Repeated("(", 300) + "7" + Repeated(")", 300)).number, 7);
    EXPECT_EQ(FunEvaluateText(Repeated("2*3-", 100) + "1").number, -589);
    EXPECT_TRUE(Boxes().empty());
}

} // namespace
