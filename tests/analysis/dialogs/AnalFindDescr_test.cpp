/*
 * Checks the description lookups of materials, structure rows, sub-structures and register objects
 * against the test catalogue, and the SQL each lookup issues last. Catalogue 7 is current, so
 * every statement filters on TIM_ID=7, and rows kept only under catalogue 8 give the not-found
 * texts, whose wording the test also pins.
 */
#include "analysis/dialogs/AnalFindDescr.h"

#include <gtest/gtest.h>

#include "tests/analysis/dialogs/DialogsTestCatalogue.h"

using analysis::AnalFindDescrSVORD;
using analysis::AnalFindDescrTIMOBJ;
using analysis::AnalFindDescrVORD;
using analysis::AnalFindDescrYLIKO;
using analysis::CloseCatalogueDb;
using analysis::kMaterialNotFoundDescr;
using analysis::kRegisterObjectNotFoundDescr;
using analysis::kSubStructureNotFoundDescr;
using analysis::LastSql;

namespace {

TEST(AnalFindDescr, DescriptionsOfTheCurrentCataloguesRows) {
    DialogsTestCatalogue catalogue;
    ASSERT_TRUE(catalogue.Ok());
    const struct {
        std::string (*lookup)(std::int32_t);
        std::int32_t id;
        const char* descr;
        // The statement recorded last by the lookup; for a structure row it is the material's
        // query once the row is found, and the row's own query when it is not.
        const char* sql;
    } cases[] = {
        {AnalFindDescrYLIKO, 1, "ΜΕΛΑΜΙΝΗ 18mm",
         "SELECT * FROM YLIKO WHERE ID_YLIKO=1 AND TIM_ID=7"},
        {AnalFindDescrYLIKO, 2, "", "SELECT * FROM YLIKO WHERE ID_YLIKO=2 AND TIM_ID=7"}, // Null
        {AnalFindDescrYLIKO, 99, kMaterialNotFoundDescr,
         "SELECT * FROM YLIKO WHERE ID_YLIKO=99 AND TIM_ID=7"}, // only in catalogue 8
        // a structure row gives its material's description; the last statement is the material's
        {AnalFindDescrVORD, 1, "ΜΕΛΑΜΙΝΗ 18mm",
         "SELECT * FROM YLIKO WHERE ID_YLIKO=1 AND TIM_ID=7"},
        {AnalFindDescrVORD, 2, kMaterialNotFoundDescr,
         "SELECT * FROM YLIKO WHERE ID_YLIKO=99 AND TIM_ID=7"},
        {AnalFindDescrVORD, 3, kMaterialNotFoundDescr,
         "SELECT * FROM VORD WHERE ID_VORD=3 AND TIM_ID=7"},
        {AnalFindDescrSVORD, 5, "ΧΕΡΟΥΛΙΑ", "SELECT * FROM SVORD WHERE ID_SVORD=5 AND TIM_ID=7"},
        {AnalFindDescrSVORD, 6, kSubStructureNotFoundDescr,
         "SELECT * FROM SVORD WHERE ID_SVORD=6 AND TIM_ID=7"},
        {AnalFindDescrTIMOBJ, 1234,
         "Ντουλάπια, Κρεμαστά, Ομάδα Α1, Ομάδα Β1, Σετ, Λευκό (60x58,5x72) (1,8)",
         "SELECT * FROM TIMOBJ WHERE ID_TIMOBJ=1234 AND TIM_ID=7"},
        {AnalFindDescrTIMOBJ, -4, kRegisterObjectNotFoundDescr,
         "SELECT * FROM TIMOBJ WHERE ID_TIMOBJ=-4 AND TIM_ID=7"},
    };
    for (const auto& c : cases) {
        // LastSql is cleared first so that the comparison sees only this call's statement.
        LastSql().clear();
        EXPECT_EQ(c.lookup(c.id), c.descr) << c.sql;
        EXPECT_EQ(LastSql(), c.sql);
    }
    // The not-found texts are fixed here as well, since the cases above compare only against the
    // constants.
    EXPECT_EQ(std::string(kMaterialNotFoundDescr), "<Το υλικό δεν βρέθηκε στο μητρώο ειδών>");
    EXPECT_EQ(std::string(kSubStructureNotFoundDescr),
              "<Το ημιέτοιμο δεν βρέθηκε στο μητρώο ειδών>");
    EXPECT_EQ(std::string(kRegisterObjectNotFoundDescr),
              "<Το αντικείμενο δεν βρέθηκε στο μητρώο ειδών>");
}

TEST(AnalFindDescr, ClosedCatalogueFindsNothing) {
    DialogsTestCatalogue catalogue;
    ASSERT_TRUE(catalogue.Ok());
    // Once the catalogue is closed, the lookups answer the not-found texts, though rows 1 and 5
    // exist in catalogue 7.
    CloseCatalogueDb();
    EXPECT_EQ(AnalFindDescrYLIKO(1), kMaterialNotFoundDescr);
    EXPECT_EQ(AnalFindDescrSVORD(5), kSubStructureNotFoundDescr);
}

} // namespace
