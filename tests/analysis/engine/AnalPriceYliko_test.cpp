#include "analysis/engine/AnalPriceYliko.h"

#include "tests/analysis/engine/EngineTestCatalogue.h"

using analysis::AnalyshClass;
using analysis::AnalyshCollection;
using analysis::kItemCatalogueObject;
using analysis::kItemMaterialLine;
using analysis::kItemSubStructureItem;

namespace {

using analysis::Engine;

// One material per costing case, each behind the structure row of its own id. Every material
// offers specification 1, 1, 1 (material 10 through the shared set 7).
const std::string kMaterials = R"sql(
INSERT INTO PROMHTHEYTHS (ID_PROM, TIM_ID, PER_PROM) VALUES (1, 5, 'ΠΡΟΜΗΘΕΥΤΗΣ Α.Ε.'), (99, 6, 'ΑΛΛΟΣ');
INSERT INTO YLIKO (ID_YLIKO, TIM_ID, PER_YLIKO, OMAD_ALLOW, OMAD_TYPE, OMAD_DIAST, PROSTH_MHKOS,
                   ID_PROM, YL_SMODEL) VALUES
    (1, 5, 'ΑΠΛΟ', 0, 0, 0, 0, 1, 0),
    (2, 5, 'ΑΝΑ ΜΕΤΡΟ', 0, 0, 0, 0, 1, 0),
    (3, 5, 'ΠΡΟΦΙΛ', 1, 2, 300, 0.5, 1, 0),
    (4, 5, 'ΚΟΡΔΟΝΙ', 1, 1, 500, 0, 1, 0),
    (5, 5, 'ΒΙΔΑ', 0, 0, 0, 0, 1, 0),
    (6, 5, 'ΚΑΒΙΛΙΑ', 0, 0, 0, 0, 1, 0),
    (7, 5, 'ΠΟΔΙ', 0, 0, 0, 0, 1, 0),
    (8, 5, 'ΑΚΡΙΒΟ', 0, 0, 0, 0, 1, 0),
    (9, 5, 'ΧΩΡΙΣ ΤΙΜΗ', 0, 0, 0, 0, 1, 0),
    (10, 5, 'ΚΟΙΝΟ ΣΕΤ', 0, 0, 0, 0, 99, 7),
    (11, 5, 'ΜΕ ΤΥΠΟ', 0, 0, 0, 0, 1, 0),
    (12, 5, 'ΧΩΡΙΣ ΟΜΑΔΑ', 0, 2, 300, 0, 1, 0),
    (13, 5, 'ΑΓΝΩΣΤΟΣ ΤΡΟΠΟΣ', 0, 0, 0, 0, 1, 0);
INSERT INTO YL_SMODEL_BP VALUES
    (5, 1, 1, 1, 1, 1), (5, 2, 1, 1, 1, 1), (5, 3, 1, 1, 1, 1), (5, 4, 1, 1, 1, 1),
    (5, 5, 1, 1, 1, 1), (5, 6, 1, 1, 1, 1), (5, 7, 1, 1, 1, 1), (5, 8, 1, 1, 1, 1),
    (5, 9, 1, 1, 1, 2), (5, 11, 1, 1, 1, 1), (5, 12, 1, 1, 1, 1), (5, 13, 1, 1, 1, 1);
INSERT INTO TIMSMODEL VALUES (5, 7, 1, 1, 1, 3);
INSERT INTO YL_PRICE VALUES
    (5, 1, 1, 12.5, 0), (5, 2, 1, 10, 1), (5, 3, 1, 0.2, 0), (5, 4, 1, 3, 0), (5, 5, 1, 0.02, 2),
    (5, 6, 1, 0.01, -2), (5, 7, 1, 0.85, -1), (5, 8, 1, 1.2345, 0), (5, 10, 3, 4, 0),
    (5, 11, 1, 10, 0), (5, 12, 1, 5, 0), (5, 13, 1, 7, -3), (6, 1, 1, 999, 0);
INSERT INTO YL_CODE VALUES (5, 1, 1, 1, 1, 'ΚΩΔ-1'), (5, 1, 2, 2, 2, 'ΚΩΔ-2');
INSERT INTO VORD (ID_VORD, TIM_ID, ID_YLIKO, PER_VORD, NO_OF_ITEMS, COL1_FUN, TIMH_FUN) VALUES
    (1, 5, 1, 'Γ', NULL, 0, 0), (2, 5, 2, 'Γ', 2, 16, 0), (3, 5, 3, 'Γ', NULL, 0, 0),
    (4, 5, 4, 'Γ', NULL, 0, 0), (5, 5, 5, 'Γ', NULL, 0, 0), (6, 5, 6, 'Γ', NULL, 0, 0),
    (7, 5, 7, 'Γ', NULL, 0, 0), (8, 5, 8, 'Γ', NULL, 0, 0), (9, 5, 9, 'Γ', NULL, 0, 10),
    (10, 5, 10, 'Γ', NULL, 0, 0), (11, 5, 11, 'Γ', NULL, 0, 10), (12, 5, 12, 'Γ', NULL, 0, 0),
    (13, 5, 13, 'Γ', NULL, 0, 0), (14, 5, 77, 'ΧΑΜΕΝΟ', NULL, 0, 10);
)sql";

class Pricing : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(Open(kMaterials));
    }
    // A material line of structure row `vord` below item `parent`.
    static const AnalyshClass& Line(int vord, std::int32_t parent) {
        AddFrom(kItemMaterialLine, parent,
                "SELECT * FROM VORD WHERE ID_VORD=" + std::to_string(vord) + " AND TIM_ID=5");
        return At(List().Count());
    }
};

TEST_F(Pricing, EveryCostingMethodAndGroupingType) {
    struct Case {
        int vord;
        std::int32_t quantity; // of the design object above the line
        double unitPrice;
        std::int16_t method;
        std::uint8_t groupingType;
        std::string cost;
    };
    const std::vector<Case> cases = {
        {1, 4, 12.5, 0, 0, "50"},   // by quantity
        {7, 4, 0.85, -1, 0, "3,4"}, // by quantity
        {2, 1, 10, 1, 0, "50"},     // quantity 2 x 10 x the first column "2,5"
        {3, 7, 0.2, 0, 2, "60"},    // packed: the stock length of 300, whatever the quantity
        {4, 7, 3, 0, 1, "3"},       // grouped pieces of a stock length: the price once
        {12, 2, 5, 0, 0, "10"},     // a grouping type that may not be grouped: by quantity
        {5, 3, 0.02, 2, 0, "0"},    // methods above 1 cost nothing
        {6, 3, 0.01, -2, 0, "0"},   // and below -1
        {13, 3, 7, -3, 0, "0"},     {8, 2, 1.235, 0, 0, "2,47"}, // the price to three decimals
        {9, 2, 0, 0, 0, "0"},    // no price for its category: the cost formula on 0
        {10, 4, 4, 0, 0, "16"},  // priced through the shared set's category
        {11, 3, 10, 0, 0, "36"}, // cost formula [ΤΙΜΗ]*1.2
    };
    for (const Case& c : cases) {
        List() = AnalyshCollection();
        Design(60, 50, 70, 1.8F).fun_noofitems = c.quantity;
        const AnalyshClass& line = Line(c.vord, 1);
        EXPECT_EQ(line.yl_timh, c.unitPrice) << c.vord;
        EXPECT_EQ(line.yl_trop_kostol, c.method) << c.vord;
        EXPECT_EQ(line.yl_omad_type, c.groupingType) << c.vord;
        EXPECT_EQ(line.TimhFun, c.cost) << c.vord;
        EXPECT_EQ(At(1).TimhFun, c.cost) << c.vord;
    }
    EXPECT_TRUE(Shown().empty());
}

TEST_F(Pricing, DescriptionGroupingSupplierAndCode) {
    Design(60, 50, 70, 1.8F).fun_noofitems = 1;
    const AnalyshClass& profile = Line(3, 1);
    EXPECT_EQ(profile.descr, "ΠΡΟΦΙΛ");
    EXPECT_EQ(profile.yl_omad_allow, 1);
    EXPECT_EQ(profile.yl_omad_diast, 300);
    EXPECT_EQ(profile.yl_omad_pros_mhkos, 0.5F);
    EXPECT_EQ(profile.yl_promid, 1);
    EXPECT_EQ(profile.yl_prom_name, "ΠΡΟΜΗΘΕΥΤΗΣ Α.Ε.");
    EXPECT_EQ(profile.yl_per_prom, "");
    EXPECT_EQ(Line(1, 1).yl_per_prom, "ΚΩΔ-1");
    // A supplier that is missing (only catalogue 6 holds 99): no name, still priced.
    const AnalyshClass& shared = Line(10, 1);
    EXPECT_EQ(shared.yl_prom_name, "");
    EXPECT_EQ(shared.TimhFun, "4");
}

// A material missing from the catalogue keeps "Not Found" and costs nothing: the cost formula's
// id it carried is never taken as a cost nor added to the items above it.
TEST_F(Pricing, MissingMaterialCostsNothing) {
    Design(60, 50, 70, 1.8F).fun_noofitems = 3;
    const AnalyshClass& line = Line(14, 1);
    EXPECT_EQ(line.descr, "Not Found");
    EXPECT_EQ(line.TimhFun, "0");
    EXPECT_EQ(line.Md, 1);
    EXPECT_EQ(At(1).TimhFun, "");
    EXPECT_EQ(Shown(), std::vector<std::string>{"Το υλικό δεν βρέθηκε ...."});
}

// The cost goes to every ancestor up to the design object; costs of lines below the same parent
// add up.
TEST_F(Pricing, CostRollsUpToEveryAncestor) {
    Design(60, 50, 70, 1.8F).fun_noofitems = 4;
    Child(kItemCatalogueObject, 1, 10);
    Child(kItemSubStructureItem, 2, 20);
    Line(1, 3); // 50
    Line(7, 3); // 3,4
    Line(1, 2); // 50
    EXPECT_EQ(At(3).TimhFun, "53,4");
    EXPECT_EQ(At(2).TimhFun, "103,4");
    EXPECT_EQ(At(1).TimhFun, "103,4");
    EXPECT_EQ(Engine().AnalItemCount, 6);
}

} // namespace
