/*
 * Tests the sketch library reader. SketchExpr::Parse reads a size expression over L, W and S with
 * + − * /, brackets and signs, and Eval gives its value for given sizes, or no value.
 * ParseSketchLibrary reads SKETCH … END blocks of SIZES, FRAME, RECT, LINE and ARC lines into a
 * map keyed by number. A fault marks that sketch's error and is added to the library's errors
 * without stopping the others. EffectiveSizes fills in a sketch's default sizes, and
 * ReadSketchLibrary reads a file, reporting a missing one through its error argument.
 */
#include "platform/sketch/SketchLibrary.h"

#include <gtest/gtest.h>
#include <string>

using morvi::EffectiveSizes;
using morvi::ParseSketchLibrary;
using morvi::ReadSketchLibrary;
using morvi::Sketch;
using morvi::SketchExpr;
using morvi::SketchLibrary;
using morvi::SketchShapeKind;
using morvi::SketchSizes;

namespace {

// One expression text and its expected value for L 60, W 56 and S 1.8.
struct ExprCase {
    const char* text;
    double expected;
};

TEST(SketchExpr, ValuesOfSizesAndOperators) {
    const SketchSizes sizes{60, 56, 1.8};
    // Worked values: (W − S) / 2 = (56 − 1.8) / 2 = 27.1, and −W/2 − S − 3 = −28 − 1.8 − 3 =
    // −32.8. "w" gives 56, so a size name may be lower case, and "--L" applies two signs.
    const ExprCase cases[] = {
        {"0", 0},          {"12.5", 12.5}, {"L", 60},           {"w", 56},
        {"S", 1.8},        {"L-S", 58.2},  {"L - 2*S", 56.4},   {"(W - S) / 2", 27.1},
        {"-L", -60},       {"--L", 60},    {"-W/2-S-3", -32.8}, {"2*(L+W)", 232},
        {"L/2+6.4", 36.4}, {"+S", 1.8},    {"3*W/4", 42},       {"L-W-S", 2.2},
    };
    // The tolerance of 1e-9 allows for sums like 60 − 1.8, which binary floating point cannot hold
    // exactly.
    for (const ExprCase& c : cases) {
        std::string error;
        std::optional<SketchExpr> expr = SketchExpr::Parse(c.text, error);
        ASSERT_TRUE(expr) << c.text << ": " << error;
        std::optional<double> value = expr->Eval(sizes);
        ASSERT_TRUE(value) << c.text;
        EXPECT_NEAR(*value, c.expected, 1e-9) << c.text;
    }
}

TEST(SketchExpr, FaultyTextsAreRefused) {
    // Refused texts include empty and blank ones, a dangling operator or bracket, a number run
    // into a name (2L), two names side by side (LW), unknown names (X, SC), a bad number, a
    // leading *, a trailing comma and two numbers with only a space between; each refusal must
    // also fill error.
    for (const char* text :
         {"", " ", "L+", "(L", "L)", "2L", "LW", "X", "1..2", "*3", "L,", "SC", "1 2"}) {
        std::string error;
        EXPECT_FALSE(SketchExpr::Parse(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// A faulty library line of thousands of brackets or signs is refused with its reason, never
// followed down until the stack runs out; a nesting as deep as any drawing needs still reads.
TEST(SketchExpr, NestingIsBounded) {
    // When read is false, the text must be refused with an error set. When read is true, it must
    // parse with error left empty and evaluate to L = 60.
    const std::size_t deep = 200000;
    const struct {
        std::string text;
        bool read;
    } cases[] = {
        {std::string(deep, '(') + "L" + std::string(deep, ')'), false},
        {std::string(deep, '-') + "L", false},
        {std::string(deep, '(') + "L", false},
        {std::string(50, '(') + "L" + std::string(50, ')'), true},
        {std::string(50, '-') + "L", true},
    };
    for (const auto& c : cases) {
        std::string error;
        const std::optional<SketchExpr> expr = SketchExpr::Parse(c.text, error);
        EXPECT_EQ(expr.has_value(), c.read) << c.text.size() << ": " << error;
        EXPECT_EQ(error.empty(), c.read) << c.text.size();
        if (expr) {
            EXPECT_DOUBLE_EQ(*expr->Eval({60, 56, 1.8}), 60);
        }
    }
    // The same deep text inside a library line marks only that sketch: it is still stored under
    // number 1, with its error set.
    const SketchLibrary library =
        ParseSketchLibrary("SKETCH 1\nLINE 0, 0, " + std::string(deep, '(') + "\nEND\n");
    ASSERT_EQ(library.sketches.count(1), 1U);
    EXPECT_FALSE(library.sketches.at(1).error.empty());
}

TEST(SketchExpr, DivisionByZeroGivesNoValue) {
    std::string error;
    // W − 56 is 0 for W = 56, so Eval gives no value; for W = 58 it is 60 / 2 = 30.
    std::optional<SketchExpr> expr = SketchExpr::Parse("L / (W - 56)", error);
    ASSERT_TRUE(expr);
    EXPECT_FALSE(expr->Eval({60, 56, 1.8}));
    EXPECT_NEAR(*expr->Eval({60, 58, 1.8}), 30, 1e-9);
}

TEST(SketchLibrary, ReadsSketchesWithTheirShapesAndDefaults) {
    // The text mixes comments after ';', both on their own line and after a name, with CRLF line
    // ends, indentation, a lower-case command, spaces around commas, a blank line between sketches
    // and a last END with no newline.
    const SketchLibrary library = ParseSketchLibrary("; a library\r\n"
                                                     "SKETCH 11 Ντουλάπι με πόρτα ; its name\r\n"
                                                     "  sizes 60, 56, 1.8\r\n"
                                                     "FRAME -S, -L, L, W\r\n"
                                                     "RECT 0, 0, S, W\r\n"
                                                     "line 0,0 , L,0\r\n"
                                                     "ARC 0, 0, L, 270, 90\r\n"
                                                     "END\r\n"
                                                     "\n"
                                                     "SKETCH 0\n"
                                                     "LINE 0, 0, 1, 1\n"
                                                     "END");
    EXPECT_TRUE(library.errors.empty()) << library.errors.front();
    ASSERT_EQ(library.sketches.size(), 2U);

    // The name is the rest of the SKETCH line with its ';' comment and surrounding spaces dropped;
    // Greek text is kept as it is.
    const Sketch& door = library.sketches.at(11);
    EXPECT_EQ(door.name, "Ντουλάπι με πόρτα");
    ASSERT_TRUE(door.defaultSizes);
    EXPECT_DOUBLE_EQ(door.defaultSizes->W, 56);
    ASSERT_EQ(door.frame.size(), 4U);
    // frame[1] is the second FRAME value, −L, so −60 for L 60.
    EXPECT_DOUBLE_EQ(*door.frame[1].Eval({60, 56, 1.8}), -60);
    // SIZES and FRAME lines are not shapes, so three shapes remain, in file order.
    ASSERT_EQ(door.shapes.size(), 3U);
    EXPECT_EQ(door.shapes[0].kind, SketchShapeKind::Rect);
    EXPECT_EQ(door.shapes[1].kind, SketchShapeKind::Line);
    EXPECT_EQ(door.shapes[2].kind, SketchShapeKind::Arc);
    EXPECT_EQ(door.shapes[2].args.size(), 5U);
    EXPECT_TRUE(door.error.empty());

    // A sketch with no FRAME or SIZES line has an empty frame and no default sizes.
    const Sketch& plain = library.sketches.at(0);
    EXPECT_TRUE(plain.frame.empty());
    EXPECT_FALSE(plain.defaultSizes);
}

TEST(SketchLibrary, AFaultMarksOnlyItsOwnSketch) {
    const SketchLibrary library = ParseSketchLibrary("SKETCH 1\n"
                                                     "LINE 0, 0, L\n" // 3 values for 4
                                                     "END\n"
                                                     "SKETCH 2\n"
                                                     "CIRCLE 0, 0, 1\n" // no such command
                                                     "END\n"
                                                     "SKETCH 3\n"
                                                     "ARC 0, 0, L/, 0, 360\n"
                                                     "END\n"
                                                     "SKETCH 4\n"
                                                     "RECT 0, 0, L, W\n"
                                                     "END\n"
                                                     "LINE 0, 0, 1, 1\n" // outside a sketch
                                                     "SKETCH 4\n"        // given twice
                                                     "END\n"
                                                     "SKETCH x\n"
                                                     "LINE 0, 0, 1, 1\n"
                                                     "END\n"
                                                     "SKETCH 5\n"
                                                     "LINE 0, 0, 1, 1\n"); // no END
    EXPECT_NE(library.sketches.at(1).error.find("line 2"), std::string::npos);
    EXPECT_NE(library.sketches.at(2).error.find("CIRCLE"), std::string::npos);
    EXPECT_FALSE(library.sketches.at(3).error.empty());
    EXPECT_TRUE(library.sketches.at(4).error.empty());
    EXPECT_EQ(library.sketches.at(4).shapes.size(), 1U); // the first sketch 4 is kept
    // A sketch left open at the end of the file is still stored, marked as faulty.
    EXPECT_FALSE(library.sketches.at(5).error.empty());
    // SKETCH x has no number and is not stored, so five sketches remain. The seven library errors
    // are the short LINE, CIRCLE, "L/", the LINE outside a sketch, the second SKETCH 4, SKETCH x
    // and the missing END.
    EXPECT_EQ(library.sketches.size(), 5U);
    EXPECT_EQ(library.errors.size(), 7U);
}

TEST(SketchLibrary, EffectiveSizesReplaceOnlySizesNotAboveZero) {
    Sketch sketch;
    EXPECT_DOUBLE_EQ(EffectiveSizes(sketch, {0, 5, 0}).L, 0); // no SIZES: as given
    sketch.defaultSizes = SketchSizes{60, 56, 1.8};
    // L 0 and S −1 are not above zero, so they take the defaults 60 and 1.8, while W 33 stays.
    const SketchSizes sizes = EffectiveSizes(sketch, {0, 33, -1});
    EXPECT_DOUBLE_EQ(sizes.L, 60);
    EXPECT_DOUBLE_EQ(sizes.W, 33);
    EXPECT_DOUBLE_EQ(sizes.S, 1.8);
}

TEST(SketchLibrary, AMissingFileIsReported) {
    std::string error;
    EXPECT_FALSE(ReadSketchLibrary("/nonexistent/rull.lib", error));
    // The error names the file that could not be read.
    EXPECT_NE(error.find("rull.lib"), std::string::npos);
}

} // namespace
