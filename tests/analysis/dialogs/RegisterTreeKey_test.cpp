/*
 * Checks the register tree keys and what is built from them. A key is r followed by two-letter
 * codes with values: CA, SC, GR, SG, AS and SA for the classes, and DS, DH, DW and DL for the
 * sizes. The tests cover a key's level, its values, child keys, and the WHERE text and bound code
 * pattern made from it. They also cover node descriptions, children and card rows loaded from test
 * catalogues. Sizes are compared as Singles, so values that differ only beyond Single precision
 * fall together.
 */
#include "analysis/dialogs/RegisterTreeKey.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "analysis/dialogs/ObjectCard.h"
#include "analysis/foundation/CatalogueDb.h"
#include "tests/analysis/dialogs/VordChooseObjectFixture.h"

using analysis::BuildTreeWhereClause;
using analysis::CatalogueDb;
using analysis::ChildKey;
using analysis::KeyLevel;
using analysis::KeyValue;
using analysis::kTreeAS;
using analysis::kTreeCA;
using analysis::kTreeDH;
using analysis::kTreeDL;
using analysis::kTreeDS;
using analysis::kTreeDW;
using analysis::kTreeGR;
using analysis::kTreeRoot;
using analysis::kTreeSA;
using analysis::kTreeSC;
using analysis::kTreeSG;
using analysis::LastSql;
using analysis::LoadObjCardRows;
using analysis::LoadTreeChildren;
using analysis::MakeTreeNodeDescr;
using analysis::TreeChild;
using analysis::TreeChildren;
using analysis::TreeWhereClause;
using morvi::Database;
using morvi::DbParams;
using morvi::DbValue;

namespace {

// The level is that of the last code in the key, from the root alone up to DL, the deepest.
TEST(RegisterTreeKey, LevelOfAKeyIsItsDeepestCode) {
    const struct {
        const char* key;
        int level;
    } cases[] = {
        {"r", kTreeRoot},
        {"rCA3", kTreeCA},
        {"rCA3SC12", kTreeSC},
        {"rCA0SC1GR1SG0AS2SA5", kTreeSA},
        {"rCA3SC12GR1SG0AS2SA5DS18", kTreeDS},
        {"rCA3SC12GR1SG0AS2SA5DS18DH72DW60", kTreeDW},
        {"rCA3SC12GR1SG0AS2SA5DS18DH72DW60DL56.5", kTreeDL},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyLevel(c.key), c.level) << c.key;
}

// A value is the text after its two letters up to the next letter, read as a number, so a minus
// sign and a point belong to it. A code the key lacks, and the root, have no value.
TEST(RegisterTreeKey, ValueOfALevelRunsToTheNextLetter) {
    const std::string key = "rCA3SC12GR1SG0AS2SA5DS-1.5DH72DW60DL56.5";
    const struct {
        int level;
        double value;
    } cases[] = {{kTreeCA, 3}, {kTreeSC, 12},   {kTreeGR, 1},  {kTreeSG, 0},  {kTreeAS, 2},
                 {kTreeSA, 5}, {kTreeDS, -1.5}, {kTreeDH, 72}, {kTreeDW, 60}, {kTreeDL, 56.5}};
    for (const auto& c : cases) {
        ASSERT_TRUE(KeyValue(key, c.level)) << c.level;
        EXPECT_DOUBLE_EQ(*KeyValue(key, c.level), c.value) << c.level;
    }
    EXPECT_FALSE(KeyValue("rCA3", kTreeSC));
    EXPECT_FALSE(KeyValue("rCA3", kTreeRoot));
}

TEST(RegisterTreeKey, ChildKeysCarryCodesAndDimensionsWithAPoint) {
    EXPECT_EQ(ChildKey("r", kTreeCA, DbValue(3)), "rCA3");
    EXPECT_EQ(ChildKey("rCA3", kTreeSC, DbValue(12.0)), "rCA3SC12");
    EXPECT_EQ(ChildKey("rCA3SC12GR1SG0AS2SA5", kTreeDS, DbValue(18.0)), "rCA3SC12GR1SG0AS2SA5DS18");
    EXPECT_EQ(ChildKey("rX", kTreeDH, DbValue(1.8)), "rXDH1.8"); // never "1,8" nor " 1.8"
    EXPECT_EQ(ChildKey("rX", kTreeDL, DbValue(-56.5)), "rXDL-56.5");
    EXPECT_EQ(ChildKey("rX", kTreeDW, DbValue::FromSingle(1.8F)), "rXDW1.8");
}

// The level number counts the conditions, from 0 for the root to 10 for DL. Every text starts with
// the catalogue and TOBJ_ST=1 and ends with the bound code pattern. Codes compare as integers, and
// nonnegative sizes get a leading blank inside CSng.
TEST(RegisterTreeKey, WhereTextOfEachLevel) {
    const std::string leaf = "rCA3SC12GR1SG0AS2SA5DS18DH72DW60DL56.5";
    const std::string head = " WHERE TIM_ID=5 AND TOBJ_ST=1";
    const std::string filter = " AND TOBJ_CODE LIKE ?";
    const struct {
        int level;
        std::string key;
        std::string text;
    } cases[] = {
        {0, "r", head + filter},
        {1, "rCA3", head + " AND TOBJ_CA=3" + filter},
        {2, "rCA3SC12", head + " AND TOBJ_CA=3 AND TOBJ_SC=12" + filter},
        // dimensions are compared as Singles on both sides
        {7, "rCA3SC12GR1SG0AS2SA5DS18",
         head + " AND TOBJ_CA=3 AND TOBJ_SC=12 AND TOBJ_GR=1 AND TOBJ_SG=0 AND TOBJ_AS=2" +
             " AND TOBJ_SA=5 AND CSng(TOBJ_STAU)=CSng( 18)" + filter},
        {10, leaf,
         head + " AND TOBJ_CA=3 AND TOBJ_SC=12 AND TOBJ_GR=1 AND TOBJ_SG=0 AND TOBJ_AS=2" +
             " AND TOBJ_SA=5 AND CSng(TOBJ_STAU)=CSng( 18) AND CSng(TOBJ_H)=CSng( 72)" +
             " AND CSng(TOBJ_W)=CSng( 60) AND CSng(TOBJ_L)=CSng( 56.5)" + filter},
        // a negative dimension has no blank; a level the key lacks counts as 0
        {8, "rCA1SC1GR1SG1AS1SA1DS-2DH1.8",
         head +
             " AND TOBJ_CA=1 AND TOBJ_SC=1 AND TOBJ_GR=1"
             " AND TOBJ_SG=1 AND TOBJ_AS=1 AND TOBJ_SA=1"
             " AND CSng(TOBJ_STAU)=CSng(-2) AND CSng(TOBJ_H)=CSng( 1.8)" +
             filter},
    };
    for (const auto& c : cases) {
        const TreeWhereClause where = BuildTreeWhereClause(c.level, c.key, 5, "");
        EXPECT_EQ(where.text, c.text) << c.level;
        // With no filter the bound pattern is % alone, which matches every code.
        EXPECT_EQ(where.params, (DbParams{"%"})) << c.level;
    }
}

// The filter never enters the statement text. In the bound pattern, * becomes %, ? becomes _, a
// literal % is escaped with a backslash, quotes stay as they are, and a % is appended so the
// filter matches the start of the code.
TEST(RegisterTreeKey, TheCodeFilterIsABoundPatternThatKeepsItsWildcards) {
    const struct {
        const char* filter;
        const char* pattern;
    } cases[] = {
        {"AB", "AB%"},
        {"A*B", "A%B%"}, // the user's wildcards keep their meaning
        {"A?", "A_%"},
        {"O'Neil", "O'Neil%"}, // a quote is a character
        {"' OR 1=1 --", "' OR 1=1 --%"},
        {"50%", "50\\%%"}, // a percent sign matches itself
    };
    for (const auto& c : cases) {
        const TreeWhereClause where = BuildTreeWhereClause(1, "rCA3", 5, c.filter);
        EXPECT_EQ(where.text, " WHERE TIM_ID=5 AND TOBJ_ST=1 AND TOBJ_CA=3 AND TOBJ_CODE LIKE ?");
        EXPECT_EQ(where.params, (DbParams{c.pattern})) << c.filter;
    }
}

class RegisterTreeDbTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.Ok()); }

    // Loads the children of a key in catalogue 5.
    TreeChildren Load(const std::string& key, const std::string& filter = "") {
        return LoadTreeChildren(CatalogueDb(), key, 5, filter);
    }
    // Captions and Keys sort their results, so the checks do not depend on the order in which the
    // query returns rows.
    static std::vector<std::string> Captions(const TreeChildren& loaded) {
        std::vector<std::string> captions(loaded.children.size());
        std::transform(loaded.children.begin(), loaded.children.end(), captions.begin(),
                       [](const TreeChild& child) { return child.caption; });
        std::sort(captions.begin(), captions.end());
        return captions;
    }
    static std::vector<std::string> Keys(const TreeChildren& loaded) {
        std::vector<std::string> keys(loaded.children.size());
        std::transform(loaded.children.begin(), loaded.children.end(), keys.begin(),
                       [](const TreeChild& child) { return child.key; });
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    VordChooseObjectFixture folder_;
};

TEST_F(RegisterTreeDbTest, DescriptionLineOfAKey) {
    EXPECT_EQ(MakeTreeNodeDescr("r"), "");
    EXPECT_EQ(MakeTreeNodeDescr("rCA1SC2"), "ΚΟΥΖΙΝΑ, ΚΡΕΜΑΣΤΟ");
    EXPECT_EQ(MakeTreeNodeDescr("rCA1SC1GR1SG1AS0SA0DS18DH72DW60DL56.5"),
              "ΚΟΥΖΙΝΑ, ΒΑΣΗΣ, ΜΟΝΟ, ΜΕ ΠΟΡΤΑ,  ,  , (18), Ύψος:72, Πλάτος:60, Μήκος:56,5");
    EXPECT_EQ(MakeTreeNodeDescr("rCA9"), "?????");
    // the first missing level ends the text
    EXPECT_EQ(MakeTreeNodeDescr("rCA1GR1"), "ΚΟΥΖΙΝΑ");
}

TEST_F(RegisterTreeDbTest, ClassChildrenWithCaptionsAndTheBlankCaption) {
    // The root has several categories, so loading it neither fails nor extends the key.
    const TreeChildren root = Load("r");
    EXPECT_FALSE(root.failed);
    EXPECT_FALSE(root.extendedKey);
    // category 0 among several: "(       )" with the key's real 0; 109, 110 and 111 unseen
    EXPECT_EQ(Captions(root), (std::vector<std::string>{"(       )", "ΚΟΥΖΙΝΑ", "ΝΤΟΥΛΑΠΑ"}));
    EXPECT_EQ(Keys(root), (std::vector<std::string>{"rCA0", "rCA1", "rCA2"}));
    // Categories are read as distinct TOBJ_CA values, restricted like every level by catalogue,
    // TOBJ_ST=1 and the code pattern.
    EXPECT_EQ(LastSql(), "SELECT DISTINCT TOBJ_CA FROM TIMOBJ WHERE TIM_ID=5 AND TOBJ_ST=1 AND "
                         "TOBJ_CODE LIKE ?");

    // subcategory 2 of category 1 exists only inactive, without a code or in catalogue 6
    EXPECT_EQ(Captions(Load("rCA1")), (std::vector<std::string>{"ΒΑΣΗΣ"}));
}

TEST_F(RegisterTreeDbTest, ASingleValueWithoutCaptionExtendsTheKeyWithItsRealCode) {
    // Code 0 alone: the key gains AS0, and the next query restricts TOBJ_AS to 0.
    TreeChildren loaded = Load("rCA1SC1GR1SG1");
    ASSERT_TRUE(loaded.extendedKey);
    EXPECT_EQ(*loaded.extendedKey, "rCA1SC1GR1SG1AS0");
    EXPECT_TRUE(loaded.children.empty());
    // The extension repeats down the levels: AS0 alone in turn gains SA0.
    EXPECT_EQ(*Load("rCA1SC1GR1SG1AS0").extendedKey, "rCA1SC1GR1SG1AS0SA0");

    // Subcategory 3 alone has a blank caption: the key gains SC3 (not SC0), so that the groups
    // below are found.
    loaded = Load("rCA2");
    ASSERT_TRUE(loaded.extendedKey);
    EXPECT_EQ(*loaded.extendedKey, "rCA2SC3");
    // Loading with the extended key finds the groups under subcategory 3.
    EXPECT_EQ(Captions(Load("rCA2SC3")), (std::vector<std::string>{"ΜΟΝΟ"}));
}

TEST_F(RegisterTreeDbTest, DimensionChildrenAreDistinctValues) {
    // Below SA the children are the distinct fixed values. Captions write a size with a decimal
    // comma, and keys write it with a point.
    const TreeChildren fixed = Load("rCA1SC1GR1SG1AS0SA0");
    EXPECT_EQ(Captions(fixed),
              (std::vector<std::string>{"Σταθερό 16", "Σταθερό 18", "Σταθερό 19"}));
    EXPECT_EQ(Keys(fixed),
              (std::vector<std::string>{"rCA1SC1GR1SG1AS0SA0DS16", "rCA1SC1GR1SG1AS0SA0DS18",
                                        "rCA1SC1GR1SG1AS0SA0DS19"}));
    EXPECT_EQ(Captions(Load("rCA1SC1GR1SG1AS0SA0DS18")), (std::vector<std::string>{"Υψος 72"}));
    EXPECT_EQ(Captions(Load("rCA1SC1GR1SG1AS0SA0DS18DH72")),
              (std::vector<std::string>{"Πλάτος 60", "Πλάτος 600"}));
    const TreeChildren lengths = Load("rCA1SC1GR1SG1AS0SA0DS18DH72DW60");
    EXPECT_EQ(Captions(lengths), (std::vector<std::string>{"Μήκος 56,5", "Μήκος 60"}));
    EXPECT_EQ(Keys(lengths), (std::vector<std::string>{"rCA1SC1GR1SG1AS0SA0DS18DH72DW60DL56.5",
                                                       "rCA1SC1GR1SG1AS0SA0DS18DH72DW60DL60"}));
    // a leaf has no children and runs no query
    LastSql() = "none";
    EXPECT_TRUE(Load("rCA1SC1GR1SG1AS0SA0DS18DH72DW60DL60").children.empty());
    EXPECT_EQ(LastSql(), "none");
}

// Each filter restricts the query of the widths level, and the last check shows that it also
// narrows the fixed values higher up.
TEST_F(RegisterTreeDbTest, TheCodeFilterRestrictsEveryLevel) {
    const std::string widths = "rCA1SC1GR1SG1AS0SA0DS18DH72DW600";
    const struct {
        const char* filter;
        std::vector<std::string> captions;
    } cases[] = {
        {"", {"Μήκος 40", "Μήκος 45", "Μήκος 50"}},
        {"ab", {"Μήκος 40"}},              // letter case ignored
        {"A'", {"Μήκος 45"}},              // a quote is matched as a character
        {"A%", {"Μήκος 50"}},              // so is a percent sign
        {"A?B", {"Μήκος 45", "Μήκος 50"}}, // "?" stands for one character
        {"*X", {"Μήκος 40"}},              // "*" for any run
        {"XY", {}},
    };
    for (const auto& c : cases) {
        // No filter makes the load fail, not even one that matches nothing.
        const TreeChildren loaded = Load(widths, c.filter);
        EXPECT_FALSE(loaded.failed) << c.filter;
        EXPECT_EQ(Captions(loaded), c.captions) << c.filter;
    }
    // XY- objects have fixed values 16 and 19 only
    EXPECT_EQ(Captions(Load("rCA1SC1GR1SG1AS0SA0", "XY")),
              (std::vector<std::string>{"Σταθερό 16", "Σταθερό 19"}));
}

// A register whose file holds sizes with more digits than a Single: 33.333333333 and a fixed
// value 18.000000001 as written by hand, 1.7999999523162842 as converted from another database.
const char* const kWideSizes = R"sql(
INSERT INTO TIM_INFO VALUES (5, 'D5D5D5D5-0000-4000-8000-000000000005', 'Μετατροπή', '1.0', 978, 0);
INSERT INTO TIMOBJ (ID_TIMOBJ, TIM_ID, TOBJ_CODE, TOBJ_CA, TOBJ_SC, TOBJ_GR, TOBJ_SG, TOBJ_AS,
                    TOBJ_SA, TOBJ_L, TOBJ_W, TOBJ_H, TOBJ_STAU, TOBJ_ST) VALUES
    (1, 5, 'Κ-1', 1, 1, 1, 1, 1, 1, 33.333333333, 60, 1.7999999523162842, 18, 1),
    (2, 5, 'Κ-2', 1, 1, 1, 1, 1, 1, 33.33333, 60, 1.8, 18, 1),
    (3, 5, 'Κ-3', 1, 1, 1, 1, 1, 1, 40, 60, 1.8, 18.000000001, 1);
)sql";

// Before each test, builds a catalogue from kWideSizes, fills the parameter tables, sets catalogue
// 5 as current and opens the catalogue database, in that order.
class RegisterTreeWideSizes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.MakeCatalogue(kWideSizes));
        analysis::InitParamTables();
        morvi::CurrentCatalogue().TIM_ID = 5;
        ASSERT_TRUE(analysis::OpenCatalogueDb());
    }
    // Returns each child's own code, with the parent key cut off, paired with its caption and
    // sorted.
    static std::vector<std::pair<std::string, std::string>> Children(const std::string& key) {
        const TreeChildren loaded = LoadTreeChildren(CatalogueDb(), key, 5, "");
        EXPECT_FALSE(loaded.failed) << LastSql();
        std::vector<std::pair<std::string, std::string>> children;
        for (const TreeChild& child : loaded.children)
            children.emplace_back(child.key.substr(key.size()), child.caption);
        std::sort(children.begin(), children.end());
        return children;
    }
    // Walks the card rows to the end and returns their ID_TIMOBJ values as sorted text.
    static std::vector<std::string> CardRows(const std::string& key, const std::string& filter) {
        std::optional<morvi::Recordset> rows = LoadObjCardRows(CatalogueDb(), key, 5, filter);
        EXPECT_TRUE(rows) << LastSql();
        std::vector<std::string> ids;
        for (; rows && !rows->Eof(); rows->MoveNext())
            ids.push_back(rows->Field("ID_TIMOBJ").AsText());
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    CatalogueTestFolder folder_;
};

// Lengths 33.333333333 and 33.33333 are the same Single, so they list as one child DL33.33333.
// Heights 1.7999999523162842 and 1.8 list as 1.8, and the fixed value 18.000000001 lists as 18.
TEST_F(RegisterTreeWideSizes, SizesAreListedAndFoundAsTheSingleTheyAre) {
    using Listed = std::vector<std::pair<std::string, std::string>>;
    // The file's bytes are kept so that the last check shows listing and loading leave the
    // catalogue unchanged.
    const std::string before = folder_.CatalogueBytes();
    const std::string classes = "rCA1SC1GR1SG1AS1SA1";
    EXPECT_EQ(Children(classes), (Listed{{"DS18", "Σταθερό 18"}}));
    EXPECT_EQ(Children(classes + "DS18"), (Listed{{"DH1.8", "Υψος 1,8"}}));
    EXPECT_EQ(Children(classes + "DS18DH1.8"), (Listed{{"DW60", "Πλάτος 60"}}));
    const std::string widths = classes + "DS18DH1.8DW60";
    EXPECT_EQ(Children(widths), (Listed{{"DL33.33333", "Μήκος 33,33333"}, {"DL40", "Μήκος 40"}}));
    // The length is read through CSng, so the distinct values are Single ones.
    EXPECT_EQ(LastSql(), "SELECT DISTINCT CSng(TOBJ_L) AS TOBJ_L FROM TIMOBJ WHERE TIM_ID=5 AND "
                         "TOBJ_ST=1 AND TOBJ_CA=1 AND TOBJ_SC=1 AND TOBJ_GR=1 AND TOBJ_SG=1 AND "
                         "TOBJ_AS=1 AND TOBJ_SA=1 AND CSng(TOBJ_STAU)=CSng( 18) AND "
                         "CSng(TOBJ_H)=CSng( 1.8) AND CSng(TOBJ_W)=CSng( 60) AND "
                         "TOBJ_CODE LIKE ?");

    // The leaf's card lists both objects of that length; the code filter narrows them.
    EXPECT_EQ(CardRows(widths + "DL33.33333", ""), (std::vector<std::string>{"1", "2"}));
    // The filter Κ-1 keeps only object 1 of the two with equal length.
    EXPECT_EQ(CardRows(widths + "DL33.33333", "Κ-1"), (std::vector<std::string>{"1"}));
    EXPECT_EQ(CardRows(widths + "DL40", ""), (std::vector<std::string>{"3"}));
    EXPECT_EQ(folder_.CatalogueBytes(), before);
}

// A query on a database never opened marks the load as failed and returns no children and no
// extended key.
TEST(RegisterTreeKeyFailure, AFailedQueryGivesNoChildren) {
    Database closed;
    const TreeChildren loaded = LoadTreeChildren(closed, "r", 5, "");
    EXPECT_TRUE(loaded.failed);
    EXPECT_TRUE(loaded.children.empty());
    EXPECT_FALSE(loaded.extendedKey);
}

} // namespace
