/*
 * Checks opening and closing the current catalogue's database against a fixture holding catalogues
 * 7 and 8. A successful open reloads the header from TIM_INFO, tells the host which catalogue is
 * current, fills one recordset per table with that catalogue's rows only, and loads the parameter
 * texts. A catalogue number missing from TIM_INFO still opens, keeps its header and shows one
 * message. A missing or foreign file fails with an error box and leaves nothing open, while
 * closing also closes every database opened through the workspace.
 */
#include "analysis/foundation/CatalogueDb.h"

#include <gtest/gtest.h>

#include "analysis/foundation/ParamLists.h"
#include "platform/text/Utf8.h"
#include "tests/analysis/foundation/CatalogueTestFolder.h"

using analysis::CatalogueDb;
using analysis::CatalogueDbGlobals;
using analysis::CatalogueRecordsetsData;
using analysis::CatalogueWorkspace;
using analysis::CloseCatalogueDb;
using analysis::GetParamText;
using analysis::InitParamTables;
using analysis::kParamMD;
using analysis::LastSql;
using analysis::OpenCatalogueDb;
using morvi::CurrentCatalogOfHost;
using morvi::CurrentCatalogue;
using morvi::Database;
using morvi::FitWidth;
using morvi::kNoCataloguesMessage;
using morvi::Recordset;
using morvi::ScriptedBox;

namespace {

// Catalogue 7 with a few rows of every table the window reads; catalogue 8 beside it.
const char* const kFixture = R"sql(
INSERT INTO TIM_INFO VALUES (7, 'A7A7A7A7-0000-4000-8000-000000000007', 'Κουζίνες Δοκιμής', '1.2', 978, 0);
INSERT INTO TIM_INFO VALUES (8, 'B8B8B8B8-0000-4000-8000-000000000008', 'Άλλος κατάλογος', '3', 978, 1);
INSERT INTO TIMPARAM (TIM_ID, TPAR_TYPE, TPAR_LANG, TPAR_CODE, TPAR_DESR, TPAR_ST) VALUES
    (7, 'MD', 0, 1, 'ΛΕΥΚΑ', 1), (8, 'MD', 0, 1, 'ΑΛΛΟΥ ΚΑΤΑΛΟΓΟΥ', 1);
INSERT INTO TIMOBJ (ID_TIMOBJ, TIM_ID, TOBJ_CODE, TOBJ_CA, TOBJ_L, TOBJ_ST) VALUES
    (1, 7, 'B', 1, 60, 1), (2, 7, 'A', 1, 40, 1), (3, 7, 'OLD', 1, 30, 0), (4, 8, 'X', 1, 10, 1);
INSERT INTO TIMSMODEL (TIM_ID, ID_SMD_ST, ID_SMD_MD) VALUES (7, 2, 1), (7, 1, 2), (8, 1, 1);
INSERT INTO VORD (ID_VORD, TIM_ID, PER_VORD) VALUES (1, 7, 'ΠΛΑΪΝΟ'), (2, 8, 'ΑΛΛΟ');
INSERT INTO YLIKO (ID_YLIKO, TIM_ID, PER_YLIKO) VALUES (1, 7, 'ΜΕΛΑΜΙΝΗ'), (2, 7, 'ΤΑΙΝΙΑ');
INSERT INTO SVORD (ID_SVORD, TIM_ID, PER_SVORD) VALUES (1, 7, 'ΧΕΡΟΥΛΙΑ');
INSERT INTO PROMHTHEYTHS (ID_PROM, TIM_ID, PER_PROM) VALUES (1, 7, 'EGGER'), (2, 8, 'BLUM');
)sql";

class CatalogueDbTest : public ::testing::Test {
protected:
    // The catalogue file is built first, so a failed build stops the test before anything reads
    // it; TIM_ID is set to 7 last, so every test opens catalogue 7 unless it changes the number
    // itself.
    void SetUp() override {
        ASSERT_TRUE(folder_.MakeCatalogue(kFixture));
        InitParamTables();
        CurrentCatalogue().TIM_ID = 7;
    }

    // Its constructor and destructor reset the catalogue module, the parameter tables and the
    // host's current catalogue, so no state leaks between tests.
    CatalogueTestFolder folder_;
};

// Collects one field of every row as text, in recordset order; the cursor is moved to the first
// row before reading, so a recordset already walked elsewhere still yields all its rows.
std::vector<std::string> Column(Recordset rows, const char* field) {
    std::vector<std::string> values;
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
        values.push_back(rows.Field(field).AsText());
    }
    return values;
}

TEST_F(CatalogueDbTest, OpensTheCurrentCatalogueAndTellsTheHost) {
    ASSERT_TRUE(OpenCatalogueDb());
    EXPECT_TRUE(CatalogueDb().IsOpen());
    ASSERT_NE(CatalogueWorkspace(), nullptr);
    EXPECT_EQ(CatalogueWorkspace()->Name(), "TimokwrkMain");
    EXPECT_EQ(CurrentCatalogOfHost(), 7);
    // the header is reloaded from TIM_INFO by the catalogue's number
    EXPECT_EQ(CurrentCatalogue().TIM_NAME, FitWidth("Κουζίνες Δοκιμής", 30));
    EXPECT_EQ(CurrentCatalogue().TIM_CURRENCY, 978);
    // A successful open shows no message box.
    EXPECT_TRUE(folder_.Ui().Record().empty());

    // the recordsets hold this catalogue's rows only; the register in its sort order
    const CatalogueRecordsetsData& sets = CatalogueDbGlobals().CatalogueRecordsets;
    // Catalogue 8's row X is left out, while the row OLD with TOBJ_ST 0 is kept; OLD, A, B follows
    // neither insertion nor code order but ascending TOBJ_L (30, 40, 60).
    EXPECT_EQ(Column(sets.TIMOBJ, "TOBJ_CODE"), (std::vector<std::string>{"OLD", "A", "B"}));
    // Catalogue 7's rows were inserted as (2,1) then (1,2), yet they come back as 1, 2, ordered by
    // ID_SMD_ST.
    EXPECT_EQ(Column(sets.TIMSMODEL, "ID_SMD_ST"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(sets.VORD.RecordCount(), 1);
    EXPECT_EQ(sets.YLIKO.RecordCount(), 2);
    EXPECT_EQ(sets.SVORD.RecordCount(), 1);
    EXPECT_EQ(Column(sets.PROMHTHEYTHS, "PER_PROM"), (std::vector<std::string>{"EGGER"}));
    // The PROMHTHEYTHS query runs last, and the catalogue number appears in it as a literal.
    EXPECT_EQ(LastSql(), "SELECT * FROM PROMHTHEYTHS WHERE TIM_ID=7");
    // Code 1 of MD exists in both catalogues; the text of catalogue 7 is the one loaded.
    EXPECT_EQ(GetParamText(kParamMD, 1), "ΛΕΥΚΑ");
}

TEST_F(CatalogueDbTest, ACatalogueNoLongerInstalledKeepsItsHeaderAndStillOpens) {
    // No row of TIM_INFO has number 9, so the header set just below cannot be reloaded and must
    // survive as it is.
    CurrentCatalogue().TIM_ID = 9;
    CurrentCatalogue().SetName("ΠΑΛΙΟΣ");
    ASSERT_TRUE(OpenCatalogueDb());
    ASSERT_EQ(folder_.Ui().Record().size(), 1U);
    // Exactly one box is shown, and its text ends with a carriage return.
    EXPECT_EQ(folder_.Ui().Record()[0].text, std::string(kNoCataloguesMessage) + "\r");
    EXPECT_EQ(CurrentCatalogue().TIM_NAME, FitWidth("ΠΑΛΙΟΣ", 30));
    EXPECT_EQ(CurrentCatalogOfHost(), 9);
    EXPECT_EQ(CatalogueDbGlobals().CatalogueRecordsets.TIMOBJ.RecordCount(), 0);
    EXPECT_EQ(GetParamText(kParamMD, 1), "?????");
}

TEST_F(CatalogueDbTest, AMissingOrForeignDatabaseIsReportedAndLeavesNothingOpen) {
    struct Case {
        const char* name;
        void (*spoil)(const std::filesystem::path& file);
    };
    const Case cases[] = {
        {"missing", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
        {"not a catalogue",
         [](const std::filesystem::path& file) {
             std::filesystem::remove(file);
             Database other;
             other.Create(file.string());
             other.Execute("CREATE TABLE TIM_INFO (TIM_ID INTEGER)");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first opens and closes once successfully, so the failure that follows comes
        // from the spoiled file and not from a first open.
        ASSERT_TRUE(OpenCatalogueDb());
        CloseCatalogueDb();
        c.spoil(folder_.CatalogueFile());
        // The record is cleared so the checks below see only the boxes from the failing open.
        folder_.Ui().Clear();

        EXPECT_FALSE(OpenCatalogueDb());
        EXPECT_FALSE(CatalogueDb().IsOpen());
        EXPECT_EQ(CatalogueWorkspace(), nullptr);
        EXPECT_FALSE(CatalogueDbGlobals().LastError.empty());
        EXPECT_EQ(GetParamText(kParamMD, 1), "?????");
        ASSERT_FALSE(folder_.Ui().Record().empty());
        const ScriptedBox& box = folder_.Ui().Record().back();
        // The box names both the kind of database and its file name.
        EXPECT_NE(box.text.find("Σφάλμα: Η βάση του καταλόγου "), std::string::npos) << box.text;
        EXPECT_NE(box.text.find("QuellDB2.mdb"), std::string::npos) << box.text;
        // The catalogue is rebuilt for the next case, since the spoil removed or replaced it.
        folder_.MakeCatalogue(kFixture);
    }
}

TEST_F(CatalogueDbTest, ClosingClosesTheWorkspaceWithEveryDatabaseInIt) {
    ASSERT_TRUE(OpenCatalogueDb());
    Database print;
    ASSERT_TRUE(print.Create((folder_.Main() / "files" / "prndb.mdb").string()));
    print.Close();
    // A second database opened through the catalogue's workspace belongs to it, so closing the
    // catalogue must close this one too.
    Database opened = CatalogueWorkspace()->OpenDatabase(
        (folder_.Main() / "files" / "prndb.mdb").string(), false, ";");
    ASSERT_TRUE(opened.IsOpen());

    CloseCatalogueDb();
    EXPECT_FALSE(CatalogueDb().IsOpen());
    EXPECT_FALSE(opened.IsOpen());
    EXPECT_EQ(CatalogueWorkspace(), nullptr);
    // Closing also drops the parameter texts.
    EXPECT_EQ(GetParamText(kParamMD, 1), "?????");
    CloseCatalogueDb(); // closing twice does nothing

    // Reopening after a close reads the file again and reloads the texts.
    ASSERT_TRUE(OpenCatalogueDb()); // and it opens again
    EXPECT_EQ(GetParamText(kParamMD, 1), "ΛΕΥΚΑ");
}

} // namespace
