// A design object that matches nothing, answered as a special construction with a typed note:
// the note has no quantity, and every print list of the window shows it all the same, as a node
// of its own, without a row in prn1 and without a share of any total.
#include "analysis/engine/AnalRunLoop.h"
#include "analysis/engine/PrintListState.h"
#include "analysis/window/ShowOneObjAnalysh.h"
#include "common/PrintDatabase.h"
#include "tests/analysis/engine/EngineTestCatalogue.h"

using analysis::AnalyshCollection;
using analysis::kItemNote;
using analysis::ShowOneObjAnalysh;

namespace {

// Cabinet 10 (60 x 50 x 70 x 1.8): two side panels of a priced material.
const std::string kCabinet = R"sql(
INSERT INTO YLIKO (ID_YLIKO, TIM_ID, PER_YLIKO, YL_SMODEL) VALUES (1, 5, 'ΜΕΛΑΜΙΝΗ', 0);
INSERT INTO YL_SMODEL_BP VALUES (5, 1, 1, 1, 1, 1);
INSERT INTO YL_PRICE VALUES (5, 1, 1, 10, 0);
INSERT INTO VORD (ID_VORD, TIM_ID, ID_YLIKO, PER_VORD, NO_OF_ITEMS) VALUES (1, 5, 1, 'ΠΛΑΪΝΟ', 2);
INSERT INTO TIMOBJ (ID_TIMOBJ, TIM_ID, TOBJ_CODE, TOBJ_CA, TOBJ_SC, TOBJ_GR, TOBJ_SG, TOBJ_AS,
                    TOBJ_SA, TOBJ_L, TOBJ_W, TOBJ_H, TOBJ_STAU, TOBJ_SMODEL) VALUES
    (10, 5, 'Κ%L', 1, 1, 1, 1, 1, 1, 60, 50, 70, 1.8, 0);
INSERT INTO TIMVORD (ID_TIMVORD, TIM_ID, ID_TIMOBJ, TIMVORD_NO_OF_ITEMS, TIMVORD_FUN_L,
                     TIMVORD_TYPE, ID_TIMVORD_REDIR) VALUES (1, 5, 10, 1, 0, 0, 1);
)sql";

constexpr const char* kNote = "Σημείωση :Γωνιακό με δύο ράφια";

// What a print list shows: the result tree, the rows of prn1 (kind, description, quantity and
// price, in the order written) and the total.
struct ListView {
    std::string tree;
    std::vector<std::string> prn1;
    float total = 0;
};

class SpecialConstructionNote : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(Open(kCabinet));
        morvi::Database prndb;
        ASSERT_TRUE(prndb.Create((folder.Main() / "files" / "prndb.mdb").string()));
        ASSERT_TRUE(prndb.RunScriptFile(CatalogueTestFolder::SchemaFile("prndb.sql")))
            << prndb.LastError();
    }

    // Runs the analysis of the cabinet and, when `special`, of a design object of a class the
    // catalogue does not hold, answered in the recipe choice as a special construction.
    static void Analyse(bool special) {
        analysis::ResetEngineState();
        List() = AnalyshCollection();
        User().Clear();
        Design(60, 50, 70, 1.8F);
        if (special) {
            Design(1, 1, 1, 1).ca = 9;
            Answer("VordItemNotFound", "SPECIAL", {{"Text1", kNote}});
        }
        ASSERT_EQ(analysis::AnalRunLoop(), 0);
    }

    ListView Click(const std::string& key) {
        window_.PrintListClick(key);
        ListView shown;
        shown.tree = window_.ResultTree().Describe();
        shown.total = analysis::PrintList().PartialTotal;
        std::string error;
        auto prndb = morvi::OpenPrintDatabase(true, error);
        EXPECT_TRUE(prndb) << error;
        auto rows =
            prndb ? prndb->OpenRecordset("SELECT * FROM prn1 ORDER BY tmpkey") : std::nullopt;
        EXPECT_TRUE(rows);
        for (; rows && !rows->Eof(); rows->MoveNext())
            shown.prn1.push_back(rows->Field("key").AsText() + " " + rows->Field("descr").AsText() +
                                 " " + rows->Field("posot").AsText() + " " +
                                 rows->Field("price").AsText());
        return shown;
    }

    ShowOneObjAnalysh window_;
};

TEST_F(SpecialConstructionNote, IsShownInEveryPrintListWithoutRowOrTotal) {
    const std::vector<std::string> keys = {"ec51", "ec52", "ec53"};
    Analyse(false);
    std::vector<ListView> alone;
    for (const std::string& key : keys)
        alone.push_back(Click(key));

    Analyse(true);
    EXPECT_EQ(Shown(), std::vector<std::string>{"[VordItemNotFound]"});
    ASSERT_EQ(At(4).ctype, kItemNote);
    ASSERT_EQ(At(4).fun_noofitems, 0);
    // The design object is shown in no list, so the note stands right under the root.
    const std::string noteLine = "\n  " + std::string(kNote) + "  [level0bmp]";
    for (std::size_t k = 0; k < keys.size(); ++k) {
        ListView with = Click(keys[k]);
        const std::size_t at = with.tree.find(noteLine + "\n");
        ASSERT_NE(at, std::string::npos) << keys[k] << "\n" << with.tree;
        with.tree.erase(at, noteLine.size());
        EXPECT_EQ(with.tree, alone[k].tree) << keys[k];
        EXPECT_EQ(with.prn1, alone[k].prn1) << keys[k];
        EXPECT_FALSE(with.prn1.empty()) << keys[k];
        EXPECT_EQ(with.total, alone[k].total) << keys[k];
    }
    EXPECT_GT(alone[1].total, 0);
    // The note item itself is left as the run made it: the stored analysis holds it unchanged.
    EXPECT_FALSE(At(4).show);
}

} // namespace
