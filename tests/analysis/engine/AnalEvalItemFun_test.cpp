#include "analysis/engine/AnalEvalItemFun.h"

#include "tests/analysis/engine/EngineTestCatalogue.h"

using analysis::AnalyshClass;
using analysis::FormulaValue;
using analysis::FunGetVar;
using analysis::kItemMaterialLine;

namespace {

using analysis::AnalEvalItemFun;
using analysis::ItemFunNumber;
using analysis::ItemFunText;

class FormulaFields : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(Open());
        AnalyshClass& parent = Design(60, 50, 70, 1.8F);
        parent.fun_noofitems = 3;
        parent.handle = 2;
        Child(kItemMaterialLine, 1).yl_timh = 10;
    }
};

TEST_F(FormulaFields, DefaultsValuesAndFailures) {
    using Kind = FormulaValue::Kind;
    struct Case {
        std::int16_t field;
        std::int32_t formula;
        Kind kind;
        double number;
        std::string text;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        // Formula id 0: the field's default, nothing evaluated.
        {0, 0, Kind::Number, 1, "", {}},
        {1, 0, Kind::Number, 60, "", {}},
        {2, 0, Kind::Number, 50, "", {}},
        {3, 0, Kind::Number, 70, "", {}},
        {4, 0, Kind::Number, 1.8F, "", {}},
        {6, 0, Kind::Text, 0, "", {}},
        {7, 0, Kind::Number, 10, "", {}},
        // Formulas on the parent's sizes and quantity and the line's unit price.
        {1, 5, Kind::Number, 58, "", {}},
        {0, 6, Kind::Number, 6, "", {}},
        {7, 10, Kind::Number, 12, "", {}},
        {6, 16, Kind::Number, 2.5, "", {}},
        // No value: the default; a blank formula silently.
        {1, 7, Kind::Number, 60, "", {}},
        {6, 7, Kind::Text, 0, "", {}},
        {3, 8, Kind::Number, 70, "", {}},
        // A failing formula gives 0 after its messages; so does a formula id not in the catalogue.
        {1, 9, Kind::Number, 0, "", {"Char not allowed {#}", "aborted !!!!"}},
        {0, 999, Kind::Number, 0, "", {"aborted !!!!"}},
        // The handle kind is passed by no caller: a message and no evaluation.
        {5, 0, Kind::Number, 2, "", {"error handle"}},
        {5, 5, Kind::Number, 1, "", {"Error handle"}},
        // Kinds outside 0 to 7: no value and nothing shown.
        {8, 5, Kind::NoValue, -999999, "-999999", {}},
        {-1, 5, Kind::NoValue, -999999, "-999999", {}},
    };
    for (const Case& c : cases) {
        User().Clear();
        const FormulaValue value = AnalEvalItemFun(c.field, c.formula);
        EXPECT_EQ(value.kind, c.kind) << c.field << " " << c.formula;
        EXPECT_EQ(value.number, c.number) << c.field << " " << c.formula;
        EXPECT_EQ(value.text, c.text) << c.field << " " << c.formula;
        EXPECT_EQ(Shown(), c.shown) << c.field << " " << c.formula;
    }
}

TEST_F(FormulaFields, VariablesDescribeTheParentAndKeepTheirLastValues) {
    AnalEvalItemFun(1, 5);
    EXPECT_EQ(FunGetVar("ΜΗΚΟΣ", 0), "60");
    EXPECT_EQ(FunGetVar("ΠΛΑΤΟΣ", 0), "50");
    EXPECT_EQ(FunGetVar("ΥΨΟΣ", 0), "70");
    EXPECT_EQ(FunGetVar("ΣΤΑΘΕΡΟ", 0), "1.8");
    EXPECT_EQ(FunGetVar("ΤΙΜΗ", 0), "10");
    EXPECT_EQ(FunGetVar("ΠΛΗΘΟΣ", 0), "3");
    EXPECT_EQ(FunGetVar("ΜΗΚΟΣ", 1), "0"); // never asked
}

TEST_F(FormulaFields, ValuesAsNumbersAndColumnTexts) {
    EXPECT_EQ(ItemFunText(FormulaValue::Number(2.5)), "2,5");
    EXPECT_EQ(ItemFunText(FormulaValue::Number(1.0 / 3)), "0,333333333333333");
    EXPECT_EQ(ItemFunText(FormulaValue::InchText("3 1/2\"")), "3 1/2\"");
    EXPECT_EQ(ItemFunText(FormulaValue::NoValue()), "");
    EXPECT_EQ(ItemFunNumber(FormulaValue::InchText("12\"")), 12);
    EXPECT_EQ(ItemFunNumber(FormulaValue::Number(-3.25)), -3.25);
}

} // namespace
