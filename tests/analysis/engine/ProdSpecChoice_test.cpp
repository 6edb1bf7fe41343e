// The production-specification choosers of material lines and catalogue objects.
#include "analysis/engine/ProdSpecChoice.h"

#include "analysis/engine/AnalChooseTimObjProdSpec.h"
#include "analysis/engine/AnalChooseYlikoProdSpec.h"
#include "analysis/foundation/RegistrySettings.h"
#include "tests/analysis/engine/EngineTestCatalogue.h"

using analysis::CatalogueKey;
using analysis::FunGetVar;
using analysis::FunResetVars;
using analysis::FunSetVar;
using analysis::FunVarStore;
using analysis::kItemCatalogueObject;
using analysis::kItemMaterialLine;
using analysis::kItemSubStructureItem;
using analysis::kVordSetQuest;
using morvi::Recordset;
using morvi::ShownDialog;

namespace analysis {
void PrintTo(const ProdSpecCodes& c, std::ostream* out) {
    *out << c.md << "," << c.ct << "," << c.cl;
}
} // namespace analysis

namespace {

using analysis::AnalChooseTimObjProdSpec;
using analysis::AnalChooseYlikoProdSpec;
using analysis::Engine;
using analysis::ProdSpecCodes;

// Materials by what their lists offer for the request 12, 3, 0: 457 four rows, 458 two, 470
// the request itself, 471 one row, 472 nothing, 473 the shared set 9 (two rows). Register
// objects 60 to 64 likewise.
const std::string kSpecs = R"sql(
INSERT INTO YLIKO (ID_YLIKO, TIM_ID, PER_YLIKO, YL_SMODEL) VALUES
    (457, 5, 'ΥΛΙΚΟ 457', 0), (458, 5, 'ΥΛΙΚΟ 458', 0), (470, 5, 'ΥΛΙΚΟ 470', 0),
    (471, 5, 'ΥΛΙΚΟ 471', 0), (472, 5, 'ΥΛΙΚΟ 472', 0), (473, 5, 'ΥΛΙΚΟ 473', 9),
    (999, 6, 'ΑΛΛΟΥ', 0);
INSERT INTO YL_SMODEL_BP VALUES
    (5, 457, 1, 2, 1, 1), (5, 457, 0, 0, 0, 1), (5, 457, 1, 1, 2, 1), (5, 457, 1, 1, 1, 1),
    (5, 458, 7, 7, 7, 1), (5, 458, 8, 8, 8, 1), (5, 470, 12, 3, 0, 1), (5, 470, 1, 1, 1, 1),
    (5, 471, 4, 4, 4, 1), (6, 472, 1, 1, 1, 1);
INSERT INTO TIMSMODEL VALUES (5, 9, 5, 5, 5, 1), (5, 9, 6, 6, 6, 1), (6, 9, 12, 3, 0, 1);
INSERT INTO TIMOBJ (ID_TIMOBJ, TIM_ID, TOBJ_CODE, TOBJ_CA, TOBJ_SC, TOBJ_GR, TOBJ_SG, TOBJ_AS,
                    TOBJ_SA, TOBJ_L, TOBJ_W, TOBJ_H, TOBJ_STAU, TOBJ_SMODEL) VALUES
    (60, 5, '', 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0), (61, 5, '', 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0),
    (62, 5, '', 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0), (63, 5, '', 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 9),
    (64, 5, '', 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0);
INSERT INTO TIMSMODEL_BP VALUES
    (5, 60, 12, 3, 0), (5, 60, 1, 1, 1), (5, 61, 4, 4, 4), (5, 64, 7, 7, 7), (5, 64, 8, 8, 8);
)sql";

class SpecChoice : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(Open(kSpecs));
        Design(60, 50, 70, 1.8F, 12, 3, 0);
        Engine().AnalCurrentIndex = 1;
    }
    // A material line of `material` below the design object, its codes chosen.
    static std::pair<bool, ProdSpecCodes> Material(std::int32_t material) {
        Child(kItemMaterialLine, 1).yl_id = material;
        ProdSpecCodes codes;
        const bool stands = AnalChooseYlikoProdSpec(codes.md, codes.ct, codes.cl);
        return {stands, codes};
    }
    // Register object `object` appended below the item being processed, its codes chosen.
    static std::pair<std::int16_t, ProdSpecCodes> Object(std::int32_t object) {
        Child(kItemCatalogueObject, Engine().AnalCurrentIndex, object);
        Recordset rows =
            Rows("SELECT * FROM TIMOBJ WHERE TIM_ID=5 AND ID_TIMOBJ=" + std::to_string(object));
        ProdSpecCodes codes;
        const std::int16_t answer = AnalChooseTimObjProdSpec(rows, codes.md, codes.ct, codes.cl);
        return {answer, codes};
    }
    void Choose(const std::string& key, int frequency) {
        Answer("VordChooseNewProdPath", "OK",
               {{"Tree1", key}, {"Option1", std::to_string(frequency)}});
    }
    const ShownDialog& Question(std::size_t n) const { return vordDialogs.Record().at(n); }
};

TEST_F(SpecChoice, OutcomesWithoutAQuestion) {
    using MaterialOutcome = std::pair<bool, ProdSpecCodes>;
    EXPECT_EQ(Material(470), MaterialOutcome(true, {12, 3, 0})); // the request stands
    EXPECT_EQ(Material(471), MaterialOutcome(false, {4, 4, 4})); // the one offered
    EXPECT_EQ(Material(472), MaterialOutcome(false, {0, 0, 0})); // none offered
    EXPECT_EQ(Material(999), MaterialOutcome(true, {12, 3, 0})); // missing: a message
    EXPECT_EQ(Material(471), MaterialOutcome(false, {4, 4, 4})); // again, nothing remembered
    using ObjectOutcome = std::pair<std::int16_t, ProdSpecCodes>;
    EXPECT_EQ(Object(60), ObjectOutcome(-1, {12, 3, 0}));
    EXPECT_EQ(Object(61), ObjectOutcome(0, {4, 4, 4}));
    EXPECT_EQ(Object(62), ObjectOutcome(0, {12, 3, 0})); // none offered: the request stays
    EXPECT_EQ(Shown(), std::vector<std::string>{"Το υλικό δεν βρέθηκε ...."});
    EXPECT_EQ(FunVarStore().Count(), 1); // the structure parameter only: nothing remembered
}

TEST_F(SpecChoice, TreeOfTheOfferedRowsAndTheAnswerForThisOrder) {
    Choose("MD1CT2CL1IDX3", 3);
    EXPECT_EQ(Material(457), std::make_pair(false, ProdSpecCodes{1, 2, 1}));
    const ShownDialog& question = Question(0);
    EXPECT_EQ(question.values.at("Tree1"), "MD0\t<Χωρίς Μοντέλο>\n"
                                           "MD0CT0\t<Χωρίς Τύπο>\n"
                                           "MD0CT0CL0IDX0\t<Χωρίς Χρώμα>\n"
                                           "MD1\tΛΕΥΚΑ\n"
                                           "MD1CT1\tΑΠΛΟΣ\n"
                                           "MD1CT1CL1IDX1\tΑΣΠΡΟ\n"
                                           "MD1CT1CL2IDX2\tΜΑΥΡΟ\n"
                                           "MD1CT2\tΔΙΠΛΟΣ\n"
                                           "MD1CT2CL1IDX3\tΑΣΠΡΟ");
    EXPECT_EQ(question.values.at("Label3"), "ΥΛΙΚΟ 457******,******,******");
    EXPECT_EQ(question.values.at("Option1"), "3");
    EXPECT_EQ(FunGetVar("MD12CT3CL0YLRECID457QTYPE31", 0), "MD1CT2CL1");
    EXPECT_EQ(FunGetVar("MD12CT3CL0YLRECID457QTYPE31", 1), "3");
    // A later line of the same material with the same request: no question.
    EXPECT_EQ(Material(457), std::make_pair(false, ProdSpecCodes{1, 2, 1}));
    // Another material with the same request is asked.
    Choose("MD8CT8CL8IDX1", 2);
    EXPECT_EQ(Material(458), std::make_pair(false, ProdSpecCodes{8, 8, 8}));
    EXPECT_EQ(vordDialogs.Record().size(), 2U);
    EXPECT_EQ(TestRegistry::Get(CatalogueKey(kEngineCatalogueUid, kVordSetQuest),
                                "MD12CT3CL0YLRECID457QTYPE4-1"),
              "<missing>");
    EXPECT_TRUE(vordDialogs.Failures().empty());
}

TEST_F(SpecChoice, MaterialAnswerForAllOrdersIsReadBackFromTheRegistry) {
    Choose("MD6CT6CL6IDX1", 4);
    EXPECT_EQ(Material(473), std::make_pair(false, ProdSpecCodes{6, 6, 6}));
    EXPECT_EQ(TestRegistry::Get(CatalogueKey(kEngineCatalogueUid, kVordSetQuest),
                                "MD12CT3CL0YLRECID473QTYPE4-1"),
              "MD6CT6CL6");
    FunResetVars(); // the next analysis
    EXPECT_EQ(Material(473), std::make_pair(false, ProdSpecCodes{6, 6, 6}));
    EXPECT_EQ(vordDialogs.Record().size(), 1U);
    EXPECT_EQ(FunGetVar("MD12CT3CL0YLRECID473QTYPE4-1", 0), "MD6CT6CL6");
    EXPECT_EQ(FunGetVar("MD12CT3CL0YLRECID473QTYPE4-1", 1), "4");
}

// A catalogue object's answer is keyed by the requested codes only: within one order every
// object asked for the same codes takes it, whatever its own list offers.
TEST_F(SpecChoice, ObjectAnswerHoldsForEveryObjectOfTheOrder) {
    Choose("MD5CT5CL5IDX0", 3);
    EXPECT_EQ(Object(63), std::make_pair(std::int16_t{0}, ProdSpecCodes{5, 5, 5}));
    const ShownDialog& question = Question(0);
    EXPECT_EQ(question.values.at("Label3"), "ΚΟΥΖΙΝΑ,ΒΑΣΗΣ,ΜΟΝΟ,ΠΟΡΤΑ,ΣΤΑΝΤΑΡ,ΜΕΛΑΜΙΝΗ,"
                                            "(60x50x70),(1,8),******,******,******");
    EXPECT_EQ(FunGetVar("MD12CT3CL0QTYPE31", 0), "MD5CT5CL5");
    EXPECT_EQ(Object(64), std::make_pair(std::int16_t{0}, ProdSpecCodes{5, 5, 5}));
    EXPECT_EQ(vordDialogs.Record().size(), 1U);
    // Frequency 4 is not offered for a catalogue object.
    Choose("MD7CT7CL7IDX0", 4);
    FunResetVars();
    EXPECT_EQ(Object(64).first, analysis::kAnalStop);
    EXPECT_EQ(vordDialogs.Failures().size(), 1U);
}

// A request still to be asked (a negative model) asks every time, every option disabled.
TEST_F(SpecChoice, MarkedRequestIsAskedEveryTime) {
    Child(kItemSubStructureItem, 1).Md = -1;
    Engine().AnalCurrentIndex = 2;
    Choose("MD5CT5CL5IDX0", 2);
    Choose("MD6CT6CL6IDX1", 2);
    EXPECT_EQ(Object(63).second, (ProdSpecCodes{5, 5, 5}));
    EXPECT_EQ(Object(63).second, (ProdSpecCodes{6, 6, 6}));
    EXPECT_EQ(Question(0).values.at("Option1"), "2");
    EXPECT_EQ(FunVarStore().Count(), 1); // nothing remembered
    EXPECT_TRUE(vordDialogs.Failures().empty());
}

TEST_F(SpecChoice, RememberedValueTexts) {
    EXPECT_EQ(analysis::ProdSpecAnswerText({5, 12, 7}), "MD5CT12CL7");
    EXPECT_EQ(analysis::ProdSpecAnswerCodes("MD5CT12CL7"), (ProdSpecCodes{5, 12, 7}));
    EXPECT_EQ(analysis::ProdSpecAnswerCodes("MD-2CT0CL13"), (ProdSpecCodes{-2, 0, 13}));
    FunSetVar("SETQUEST", "MD5CT12CL7", 3, "MD12CT3CL0YLRECID458QTYPE31");
    EXPECT_EQ(Material(458), std::make_pair(false, ProdSpecCodes{5, 12, 7}));
}

} // namespace
