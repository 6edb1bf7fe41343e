/*
 * Tests the parameter lists of the open catalogue. OpenCatalogueDb reads, for each kind, the
 * language-0 rows of the current catalogue sorted by TPAR_CODE. GetParamText turns a code into the
 * caption of the row at that position and leaves the list on that row. LoadParamList reads one
 * kind's list again, so rows added after opening become visible only then.
 */
#include "analysis/foundation/ParamLists.h"

#include <gtest/gtest.h>

#include "analysis/foundation/CatalogueDb.h"
#include "tests/analysis/foundation/CatalogueTestFolder.h"

using analysis::CatalogueDb;
using analysis::CatalogueDbGlobals;
using analysis::GetParamText;
using analysis::InitParamTables;
using analysis::kParamCL;
using analysis::kParamCT;
using analysis::kParamEA;
using analysis::kParamEK;
using analysis::kParamKindCount;
using analysis::kParamMD;
using analysis::kParamSA;
using analysis::LastSql;
using analysis::LoadParamList;
using analysis::OpenCatalogueDb;
using morvi::CurrentCatalogue;

namespace {

// Models of catalogue 7 entered out of TPAR_CODE order, one of them retired; rows of another
// language and of another catalogue that must never be seen; print lists with Jet's True (-1).
const char* const kFixture = R"sql(
INSERT INTO TIM_INFO VALUES (7, 'A7A7A7A7-0000-4000-8000-000000000007', 'Κουζίνες Δοκιμής', '1.2', 978, 0);
INSERT INTO TIMPARAM (TIM_ID, TPAR_TYPE, TPAR_LANG, TPAR_CODE, TPAR_DESR, TPAR_ST) VALUES
    (7, 'MD', 0, 30, 'ΒΕΡΟΝΑ', 1),
    (7, 'MD', 0, 10, 'ΛΕΥΚΑ', 1),
    (7, 'MD', 0, 20, 'ΜΙΛΑΝΟ', 0),
    (7, 'MD', 1, 5, 'WHITE', 1),
    (7, 'MD', 1, 15, 'MILANO', 1),
    (7, 'MD', 1, 25, 'VERONA', 1),
    (7, 'MD', 1, 35, 'SANTORINI', 1),
    (8, 'MD', 0, 1, 'ΑΛΛΟΥ ΚΑΤΑΛΟΓΟΥ', 1),
    (7, 'CT', 0, 1, 'ΜΕΛΑΜΙΝΗ', 1),
    (7, 'EK', 0, 1, 'ΛΙΣΤΑ ΚΟΠΗΣ', -1),
    (7, 'EK', 0, 2, 'ΛΙΣΤΑ ΠΟΡΤΩΝ', -1),
    (7, 'EA', 0, 1, 'ΑΡΙΣΤΕΡΟ', 1),
    (7, 'EA', 0, 2, 'ΔΕΞΙ', 1);
)sql";

// Each test starts with catalogue 7 open on a fresh file, with the code tables filled first.
class ParamListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.MakeCatalogue(kFixture));
        InitParamTables();
        CurrentCatalogue().TIM_ID = 7;
        ASSERT_TRUE(OpenCatalogueDb());
    }

    CatalogueTestFolder folder_;
};

// A code is a row position, not a TPAR_CODE value: code 2 is the second row once sorted (10, 20,
// 30), ΜΙΛΑΝΟ, marked "*" because its TPAR_ST is 0. The EK rows' TPAR_ST of -1 shows no mark.
TEST_F(ParamListsTest, CaptionOfACodeIsItsRowInCodeOrder) {
    const struct {
        int kind;
        int code;
        const char* caption;
    } cases[] = {
        {kParamMD, 0, " "},
        {kParamMD, 1, "ΛΕΥΚΑ"},
        {kParamMD, 2, "*ΜΙΛΑΝΟ"}, // retired entry
        {kParamMD, 3, "ΒΕΡΟΝΑ"},
        {kParamMD, 4, "?????"}, // one above the number of rows: language 1 and catalogue 8 unseen
        {kParamMD, -1, "?????"},
        {kParamCT, 1, "ΜΕΛΑΜΙΝΗ"},
        {kParamEK, 2, "ΛΙΣΤΑ ΠΟΡΤΩΝ"},
        {kParamEA, 2, "ΔΕΞΙ"},
        {kParamCL, 0, " "}, // a kind without rows
        {kParamCL, 1, "?????"},
        {kParamSA, 1, "?????"},
        {kParamKindCount, 1, "?????"}, // kinds outside the tables
        {-1, 1, "?????"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetParamText(c.kind, c.code), c.caption) << c.kind << " " << c.code;
    }
}

TEST_F(ParamListsTest, ListsHoldOnlyLanguageZeroOfTheCurrentCatalogue) {
    const auto& lists = CatalogueDbGlobals().ParamLists;
    // Of the eight MD rows, the four of language 1 and the one of catalogue 8 are left out.
    EXPECT_EQ(lists[kParamMD].RecordCount(), 3);
    EXPECT_EQ(lists[kParamEK].RecordCount(), 2);
    EXPECT_EQ(lists[kParamCL].RecordCount(), 0);
    // The kind's code is bound to the "?", while TIM_ID and language are written into the text.
    ASSERT_TRUE(LoadParamList(kParamMD));
    EXPECT_EQ(LastSql(), "SELECT * FROM TIMPARAM WHERE TIM_ID=7 AND TPAR_TYPE = ? AND TPAR_LANG=0 "
                         "ORDER BY TPAR_CODE");
}

TEST_F(ParamListsTest, TheListStaysOnTheRowLookedUp) {
    // Each lookup moves the list's current row to the row it read.
    GetParamText(kParamMD, 2);
    EXPECT_EQ(CatalogueDbGlobals().ParamLists[kParamMD].Field("TPAR_DESR").AsText(), "ΜΙΛΑΝΟ");
    GetParamText(kParamMD, 1);
    EXPECT_EQ(CatalogueDbGlobals().ParamLists[kParamMD].Field("TPAR_DESR").AsText(), "ΛΕΥΚΑ");
}

TEST_F(ParamListsTest, LoadParamListReadsOneKindAgain) {
    CatalogueDb().Execute(
        "INSERT INTO TIMPARAM (TIM_ID, TPAR_TYPE, TPAR_LANG, TPAR_CODE, TPAR_DESR) "
        "VALUES (7, 'CL', 0, 1, 'ΛΕΥΚΟ')");
    // The row inserted after opening is not seen until the list is read again; with no TPAR_ST
    // given, its caption shows without "*".
    EXPECT_EQ(GetParamText(kParamCL, 1), "?????");
    ASSERT_TRUE(LoadParamList(kParamCL));
    EXPECT_EQ(GetParamText(kParamCL, 1), "ΛΕΥΚΟ");
    // A kind outside the tables is refused.
    EXPECT_FALSE(LoadParamList(kParamKindCount));
}

} // namespace
