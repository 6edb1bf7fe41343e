#include "analysis/foundation/FormulaLanguage.h"

#include "tests/analysis/foundation/FormulaTestSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using analysis::FormulaValue;
using analysis::FunEvaluateText;
using analysis::FunSetVar;
using morvi::MsgButtons;
using morvi::ScriptedBox;
using morvi::ScriptedBoxKind;

namespace {

using Kind = FormulaValue::Kind;
using Texts = std::vector<std::string>;

class FormulaUnitFunctions : public FormulaSession {};

// A unit function converts the final value of the whole text it stands in; a value that cannot
// be converted fails the formula instead of giving a number.
TEST_F(FormulaUnitFunctions, ConvertTheWholeValueOrFail) {
    struct Case {
        std::string formula;
        Kind kind;
        double number;    // for Kind::Number
        std::string text; // for Kind::Text
        Texts boxes;
    };
    const std::string huge = "1" + std::string(38, '0'); // 1e38, far beyond any length
    const Case cases[] = {
        {"MM2IN(100)+1", Kind::Text, 0, "3 15/16\"", {}}, // 101 mm
        {"MM2IN(25)+25,8", Kind::Text, 0, "2\"", {}},     // 50.8 mm
        {"IN2MM(1)+1", Kind::Number, 50.8, "", {}},       // 2 inches
        {"CM2IN(2)+0,54", Kind::Text, 0, "1\"", {}},      // 2.54 cm
        // (MM2IN(100)*2): the inner text converts, and its inch text is no number outside.
        {"MM2IN(100)*2", Kind::Failed, 0, "", {"Char not allowed { }", "aborted !!!!"}},
        // An inch text inside a larger text is no number.
        {"(MM2IN(100))+1", Kind::Failed, 0, "", {"Char not allowed { }", "aborted !!!!"}},
        // Values whose conversion overflows.
        {"MM2IN(" + huge + ")", Kind::Failed, 0, "", {"aborted !!!!"}},
        {"CM2IN(" + huge + ")", Kind::Failed, 0, "", {"aborted !!!!"}},
        {"IN2MM(" + huge + ")", Kind::Failed, 0, "", {"aborted !!!!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("formula: " + c.formula);
        ui.Clear();
        FormulaValue value = FunEvaluateText(c.formula);
        EXPECT_EQ(value.kind, c.kind);
        if (c.kind == Kind::Number) {
            EXPECT_FLOAT_EQ(static_cast<float>(value.number), static_cast<float>(c.number));
        }
        if (c.kind == Kind::Text) {
            EXPECT_EQ(value.text, c.text);
        }
        EXPECT_EQ(Boxes(), c.boxes);
    }
}

// Every message of the evaluator and of its variables is a box with an OK button only and the
// default title, whatever failed.
TEST_F(FormulaUnitFunctions, MessagesHaveAnOkButtonAndTheDefaultTitle) {
    FunSetVar("ΛΑΘΟΣ", "1", 7, "ΛΑΘΟΣ"); // an ask type outside the table
    ui.AnswerInput("abc");
    ui.AnswerInput("2");
    for (const char* formula :
         {"\"A", "(1+2", "SIN(30", "A+1", "7/0", "[ΑΓΝΩΣΤΟ]+[ΛΑΘΟΣ]", "?\?(ΥΨΟΣ)"}) {
        FunEvaluateText(formula);
    }
    ASSERT_EQ(ui.Record().size(), 15U);
    for (const ScriptedBox& box : ui.Record()) {
        if (box.kind == ScriptedBoxKind::Input) {
            EXPECT_EQ(box.title, "Ερώτηση");
            EXPECT_EQ(box.defaultText, "0");
            continue;
        }
        EXPECT_EQ(box.buttons, MsgButtons::Ok) << box.text;
        EXPECT_EQ(box.title, "") << box.text;
    }
}

} // namespace
