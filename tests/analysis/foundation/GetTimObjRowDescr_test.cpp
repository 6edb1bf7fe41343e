#include "analysis/foundation/GetTimObjRowDescr.h"

#include <gtest/gtest.h>

#include "analysis/foundation/CatalogueDb.h"
#include "tests/analysis/foundation/SettingsTestRegistry.h"

using analysis::CatalogueDbGlobals;
using analysis::GetObjRowDescr;
using analysis::GetTimObjRowDescr;
using analysis::ResetCatalogueDb;
using morvi::DbValue;
using morvi::Recordset;

namespace {

// Parameter lists of kinds 0 to 5 as an open catalogue holds them; kind 4 has no rows.
class RowDescription : public testing::Test {
protected:
    void SetUp() override {
        const std::vector<std::vector<std::vector<DbValue>>> lists = {
            {{"Ντουλάπια", 1}, {"Συρταριέρες", 1}},
            {{"Επιδαπέδια", 1}, {"Κρεμαστά", 1}},
            {{"Ομάδα Α1", 1}},
            {{"Ομάδα Β1", 1}},
            {},
            {{"Λευκό", 1}, {"Παλιό", 0}},
        };
        auto& paramLists = CatalogueDbGlobals().ParamLists;
        for (std::size_t kind = 0; kind < lists.size(); ++kind)
            paramLists[kind] = Recordset({"TPAR_DESR", "TPAR_ST"}, lists[kind]);
    }
    void TearDown() override { ResetCatalogueDb(); }

    SettingsTestRegistry registry_; // no sDecimal: the separator is ","
};

TEST_F(RowDescription, CaptionsOfTheClassCodesAndTheSizes) {
    const struct {
        std::vector<DbValue> codes; // CA SC GR SG AS SA
        std::vector<DbValue> sizes; // L W H and the fourth size
        const char* text;
    } cases[] = {
        {{1, 2, 1, 1, 0, 1},
         {60.0F, 58.5F, 72.0F, 1.8F},
         "Ντουλάπια, Κρεμαστά, Ομάδα Α1, Ομάδα Β1,  , Λευκό (60x58,5x72) (1,8)"},
        // group A 0: a blank between the commas; kind 4 has no rows; an inactive entry
        {{2, 1, 0, 1, 1, 2},
         {120.0F, 0.0F, 0.25F, 0.0F},
         "Συρταριέρες, Επιδαπέδια,  , Ομάδα Β1, ?????, *Παλιό (120x0x0,25) (0)"},
        // beyond the lists, below 1, beyond 16 bits; Null sizes read as 0
        {{3, -1, 2, 70000, 0, 3},
         {DbValue(), DbValue(), DbValue(), DbValue()},
         "?????, ?????, ?????, ?????,  , ????? (0x0x0) (0)"},
    };
    for (const auto& c : cases) {
        std::vector<DbValue> timObj = c.codes;
        timObj.insert(timObj.end(), c.sizes.begin(), c.sizes.end());
        const Recordset tim({"TOBJ_CA", "TOBJ_SC", "TOBJ_GR", "TOBJ_SG", "TOBJ_AS", "TOBJ_SA",
                             "TOBJ_L", "TOBJ_W", "TOBJ_H", "TOBJ_STAU"},
                            {timObj});
        EXPECT_EQ(GetTimObjRowDescr(tim), c.text);
        const Recordset obj({"OBJ_CA", "OBJ_SC", "OBJ_GR", "OBJ_SG", "OBJ_AS", "OBJ_SA", "OBJ_L",
                             "OBJ_W", "OBJ_H", "OBJ_ST"},
                            {timObj});
        EXPECT_EQ(GetObjRowDescr(obj), c.text);
    }
}

} // namespace
