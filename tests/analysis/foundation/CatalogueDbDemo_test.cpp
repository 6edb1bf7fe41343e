// The demo host folder: laid out by scripts/make-demo-folder, opened with the catalogue module
// through its own registry file, and checked for the consistency that an analysis relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "analysis/foundation/CatalogueDb.h"
#include "analysis/foundation/FunVarStore.h"
#include "analysis/foundation/FunctionRows.h"
#include "analysis/foundation/ParamLists.h"
#include "common/CatalogueDbPassword.h"
#include "platform/paths/WindowsPath.h"
#include "platform/text/Utf8.h"
#include "tests/analysis/foundation/DemoHostFolder.h"

using analysis::CatalogueDb;
using analysis::CatalogueDbGlobals;
using analysis::FormulaValue;
using analysis::FunEvaluateById;
using analysis::FunOpenCatalogue;
using analysis::FunResetVars;
using analysis::FunSetVar;
using analysis::GetParamText;
using analysis::kParamAP;
using analysis::kParamAS;
using analysis::kParamCA;
using analysis::kParamCL;
using analysis::kParamCT;
using analysis::kParamEA;
using analysis::kParamGR;
using analysis::kParamKindCount;
using analysis::kParamMD;
using analysis::kParamPC;
using analysis::kParamSA;
using analysis::kParamSC;
using analysis::kParamSG;
using analysis::ParamCodeTables;
using analysis::ResetFunctionRows;
using morvi::CatalogueDbConnect;
using morvi::CatalogueDbPassword;
using morvi::CatalogueIdLookup;
using morvi::CatalogueInfo;
using morvi::CurrentCatalogue;
using morvi::Database;
using morvi::DataFolders;
using morvi::DbParams;
using morvi::DbValue;
using morvi::FindCatalogueId;
using morvi::GetHostMainFolder;
using morvi::LoadCatalogueInfo;
using morvi::LoadPrev72DefaultCatalogue;
using morvi::Recordset;
using morvi::RegLastError;
using morvi::ToLocalPath;
using morvi::Trim;

namespace {

namespace fs = std::filesystem;

// The id of the first demo catalogue, passed to LoadCatalogueInfo with a trailing "*" as a
// pattern.
const char* const kUid73 = "6F1C2A10-7B3D-4E55-9A21-3C0D5E7F9A01";

// Counts the rows of a query (the query selects COUNT(*) as n).
long Count(Database& db, const std::string& sql, const DbParams& params = {}) {
    // When the query cannot be opened, the failure is reported with its SQL and the database
    // error, and -1 is returned. That value fails every comparison these tests make, whether with
    // 0, with 1 or greater than 0.
    std::optional<Recordset> rows = db.OpenRecordset(sql, params);
    EXPECT_TRUE(rows.has_value()) << sql << ": " << db.LastError();
    return rows ? static_cast<long>(rows->Field("n").AsLong()) : -1;
}

// The parameters of a match on TIMOBJ: the catalogue id, then the six class codes and the four
// sizes of a row, the sizes divided by `sizeDivisor` (10 turns millimetres into centimetres).
DbParams MatchParams(int timId, const Recordset& row, float sizeDivisor) {
    // The order of the codes, and of the sizes below, must follow the placeholders of the match
    // query, after the catalogue id. A length of 600 in millimetres, divided by 10, is passed as
    // 60.
    const std::array<const char*, 6> codes = {"TOBJ_CA", "TOBJ_SC", "TOBJ_GR",
                                              "TOBJ_SG", "TOBJ_AS", "TOBJ_SA"};
    const std::array<const char*, 4> sizes = {"TOBJ_L", "TOBJ_W", "TOBJ_H", "TOBJ_ST"};
    // The catalogue id comes first, matching the query's TIM_ID=? placeholder.
    DbParams params = {timId};
    std::transform(codes.begin(), codes.end(), std::back_inserter(params),
                   [&row](const char* code) { return DbValue(row.Field(code).AsLong()); });
    std::transform(sizes.begin(), sizes.end(), std::back_inserter(params), [&](const char* size) {
        // Each quotient is passed as a single-precision value, the same kind AsSingle reads from
        // the row.
        return DbValue::FromSingle(row.Field(size).AsSingle() / sizeDivisor);
    });
    return params;
}

class DemoFolderTest : public ::testing::Test {
protected:
    // The demo folder is laid out again before each test. If that fails, the test stops before
    // touching any database.
    void SetUp() override { ASSERT_TRUE(demo_.LayOut()); }

    // Opens catalogue `id` with the catalogue module.
    void OpenCatalogue(std::int16_t id) { ASSERT_TRUE(demo_.OpenCatalogue(id)); }
    const fs::path& Host() const { return demo_.Host(); }

    DemoHostFolder demo_;
};

// Checks that every file the catalogue module opens is present. The main folder read from the
// registry ends in a backslash, the host path of the files folder maps back to the local folder,
// and the connect string carries the catalogue password after ";pwd=".
TEST_F(DemoFolderTest, LaysOutTheHostFolderNamedByItsRegistryFile) {
    for (const char* file :
         {"files/QuellDB2.mdb", "files/prndb.mdb", "files/QuellScetches.mdb", "files/rull.lib",
          "files/label0.bmp", "files/logod.txt", "files/dfooter.txt", "solutions/demo.mdb",
          "pic3d/001.bmp", "registry.reg"}) {
        EXPECT_TRUE(fs::is_regular_file(Host() / file)) << file;
    }
    EXPECT_TRUE(fs::is_directory(Host() / "archive"));
    EXPECT_EQ(GetHostMainFolder(), Host().string() + "\\");
    EXPECT_EQ(ToLocalPath(DataFolders().Files + "QuellDB2.mdb"), Host() / "files" / "QuellDB2.mdb");
    EXPECT_FALSE(CatalogueDbPassword().empty());
    EXPECT_NE(CatalogueDbConnect().find(";pwd=" + CatalogueDbPassword()), std::string::npos);
}

TEST(DemoFolder, AFolderNameWithQuotesAndBackslashesReachesTheRegistryFileWhole) {
    // Quotes, backslashes, "&" and "|" in the folder name must pass through the registry file
    // unchanged. GetHostMainFolder must then return the name plus "\\", with no registry error
    // recorded.
    DemoHostFolder demo("demo \"host\" \\ & | folder");
    ASSERT_TRUE(demo.LayOut());
    EXPECT_EQ(GetHostMainFolder(), demo.Host().string() + "\\");
    EXPECT_TRUE(RegLastError().empty()) << RegLastError();
}

TEST_F(DemoFolderTest, BothCataloguesOpenWithEveryParameterKind) {
    // the wardrobe plug-in's pattern finds the new catalogue; older data takes the 7.2 one
    const CatalogueIdLookup wardrobe = FindCatalogueId("*", "ZOR 7.3*");
    EXPECT_TRUE(wardrobe.Found);
    EXPECT_EQ(wardrobe.TIM_ID, 1);
    CatalogueInfo older;
    EXPECT_EQ(LoadPrev72DefaultCatalogue(older), "OK");
    EXPECT_EQ(older.TIM_ID, 2);
    ASSERT_EQ(LoadCatalogueInfo(CurrentCatalogue(), std::string(kUid73) + "*", "*"), "OK");
    EXPECT_EQ(CurrentCatalogue().TIM_CURRENCY, 978);

    // Opening each catalogue must fill every parameter kind's list and the TIMOBJ and YLIKO
    // recordsets. A failing kind is reported by its code from ParamCodeTables.
    for (std::int16_t id : {1, 2}) {
        SCOPED_TRACE(id);
        OpenCatalogue(id);
        for (int kind = 0; kind < kParamKindCount; ++kind) {
            EXPECT_GT(CatalogueDbGlobals().ParamLists[static_cast<std::size_t>(kind)].RecordCount(),
                      0)
                << ParamCodeTables().codes[static_cast<std::size_t>(kind)];
        }
        EXPECT_GT(CatalogueDbGlobals().CatalogueRecordsets.TIMOBJ.RecordCount(), 0);
        EXPECT_GT(CatalogueDbGlobals().CatalogueRecordsets.YLIKO.RecordCount(), 0);
    }
    // The UI record stays empty, so opening raised no message.
    EXPECT_TRUE(demo_.Ui().Record().empty());
}

// Each query counts broken references and must give 0. The queries have no TIM_ID filter, so they
// check the rows of every catalogue in the database. Redirections pick their target table by type:
// 0 for VORD, 1 for SVORD, 2 for TIMOBJ. A formula id of NULL or 0 means no formula. A
// specification value of 0 sends the lookup to the per-row _BP table instead of TIMSMODEL. The
// view check subtracts the matched rows from the table's count. The print-flag check removes every
// 0 and 1, so anything left is a bad character.
TEST_F(DemoFolderTest, EveryReferenceOfTheCataloguesLeadsToARow) {
    OpenCatalogue(1);
    Database& db = CatalogueDb();
    const char* const orphans[] = {
        // structure links, sub-structure items and their redirections
        "SELECT COUNT(*) AS n FROM TIMVORD l WHERE NOT EXISTS (SELECT 1 FROM TIMOBJ o WHERE "
        "o.TIM_ID=l.TIM_ID AND o.ID_TIMOBJ=l.ID_TIMOBJ)",
        "SELECT COUNT(*) AS n FROM TIMVORD l WHERE NOT ("
        " (l.TIMVORD_TYPE=0 AND EXISTS (SELECT 1 FROM VORD v WHERE v.TIM_ID=l.TIM_ID AND "
        "v.ID_VORD=l.ID_TIMVORD_REDIR)) OR"
        " (l.TIMVORD_TYPE=1 AND EXISTS (SELECT 1 FROM SVORD s WHERE s.TIM_ID=l.TIM_ID AND "
        "s.ID_SVORD=l.ID_TIMVORD_REDIR)) OR"
        " (l.TIMVORD_TYPE=2 AND EXISTS (SELECT 1 FROM TIMOBJ o WHERE o.TIM_ID=l.TIM_ID AND "
        "o.ID_TIMOBJ=l.ID_TIMVORD_REDIR)))",
        "SELECT COUNT(*) AS n FROM SVORD_ITEM i WHERE NOT EXISTS (SELECT 1 FROM SVORD s WHERE "
        "s.TIM_ID=i.TIM_ID AND s.ID_SVORD=i.ID_SVORD)",
        "SELECT COUNT(*) AS n FROM SVORD_ITEM i WHERE NOT ("
        " (i.SVORD_REDIR_TYPE=0 AND EXISTS (SELECT 1 FROM VORD v WHERE v.TIM_ID=i.TIM_ID AND "
        "v.ID_VORD=i.ID_SVORD_REDIR)) OR"
        " (i.SVORD_REDIR_TYPE=1 AND EXISTS (SELECT 1 FROM SVORD s WHERE s.TIM_ID=i.TIM_ID AND "
        "s.ID_SVORD=i.ID_SVORD_REDIR)) OR"
        " (i.SVORD_REDIR_TYPE=2 AND EXISTS (SELECT 1 FROM TIMOBJ o WHERE o.TIM_ID=i.TIM_ID AND "
        "o.ID_TIMOBJ=i.ID_SVORD_REDIR)))",
        // every formula id names a formula of its catalogue
        "SELECT COUNT(*) AS n FROM ("
        " SELECT TIM_ID, TIMVORD_NO_OF_ITEMS AS f FROM TIMVORD UNION ALL"
        " SELECT TIM_ID, TIMVORD_FUN_L FROM TIMVORD UNION ALL SELECT TIM_ID, TIMVORD_FUN_W FROM "
        "TIMVORD UNION ALL"
        " SELECT TIM_ID, TIMVORD_FUN_H FROM TIMVORD UNION ALL SELECT TIM_ID, TIMVORD_FUN_ST FROM "
        "TIMVORD UNION ALL"
        " SELECT TIM_ID, SVORD_NO_OF_ITEMS FROM SVORD_ITEM UNION ALL SELECT TIM_ID, SVORD_FUN_L "
        "FROM SVORD_ITEM UNION ALL"
        " SELECT TIM_ID, SVORD_FUN_W FROM SVORD_ITEM UNION ALL SELECT TIM_ID, SVORD_FUN_H FROM "
        "SVORD_ITEM UNION ALL"
        " SELECT TIM_ID, SVORD_FUN_ST FROM SVORD_ITEM UNION ALL SELECT TIM_ID, NO_OF_ITEMS FROM "
        "VORD UNION ALL"
        " SELECT TIM_ID, COL1_FUN FROM VORD UNION ALL SELECT TIM_ID, COL2_FUN FROM VORD UNION ALL"
        " SELECT TIM_ID, COL3_FUN FROM VORD UNION ALL SELECT TIM_ID, COL4_FUN FROM VORD UNION ALL"
        " SELECT TIM_ID, COL5_FUN FROM VORD UNION ALL SELECT TIM_ID, TIMH_FUN FROM VORD) r"
        " WHERE r.f IS NOT NULL AND r.f<>0 AND NOT EXISTS (SELECT 1 FROM FUNCTION f WHERE "
        "f.TIM_ID=r.TIM_ID AND f.ID_FUNCTION=r.f)",
        // materials, suppliers and production specifications
        "SELECT COUNT(*) AS n FROM VORD v WHERE NOT EXISTS (SELECT 1 FROM YLIKO y WHERE "
        "y.TIM_ID=v.TIM_ID AND y.ID_YLIKO=v.ID_YLIKO)",
        "SELECT COUNT(*) AS n FROM YLIKO y WHERE NOT EXISTS (SELECT 1 FROM PROMHTHEYTHS p WHERE "
        "p.TIM_ID=y.TIM_ID AND p.ID_PROM=y.ID_PROM)",
        "SELECT COUNT(*) AS n FROM YLIKO y WHERE NOT EXISTS (SELECT 1 FROM TIMSMODEL s WHERE "
        "y.YL_SMODEL<>0 AND s.TIM_ID=y.TIM_ID AND s.ID_SMD_ST=y.YL_SMODEL) AND NOT EXISTS (SELECT "
        "1 FROM YL_SMODEL_BP b WHERE y.YL_SMODEL=0 AND b.TIM_ID=y.TIM_ID AND "
        "b.ID_YLIKO=y.ID_YLIKO)",
        "SELECT COUNT(*) AS n FROM TIMOBJ o WHERE NOT EXISTS (SELECT 1 FROM TIMSMODEL s WHERE "
        "o.TOBJ_SMODEL<>0 AND s.TIM_ID=o.TIM_ID AND s.ID_SMD_ST=o.TOBJ_SMODEL) AND NOT EXISTS "
        "(SELECT 1 FROM TIMSMODEL_BP b WHERE o.TOBJ_SMODEL=0 AND b.TIM_ID=o.TIM_ID AND "
        "b.ID_TIMOBJ=o.ID_TIMOBJ)",
        // every specification of a material has a price in its price category
        "SELECT COUNT(*) AS n FROM (SELECT y.TIM_ID, y.ID_YLIKO, s.ID_SMD_PC FROM YLIKO y JOIN "
        "TIMSMODEL s ON s.TIM_ID=y.TIM_ID AND s.ID_SMD_ST=y.YL_SMODEL UNION SELECT b.TIM_ID, "
        "b.ID_YLIKO, b.ID_SMD_PC FROM YL_SMODEL_BP b) m WHERE NOT EXISTS (SELECT 1 FROM YL_PRICE p "
        "WHERE p.TIM_ID=m.TIM_ID AND p.ID_YLIKO=m.ID_YLIKO AND p.ID_PAR_PC=m.ID_SMD_PC)",
        // the wardrobe parts' register objects, and the view on the materials' specifications
        "SELECT COUNT(*) AS n FROM XOBJ_DERAZAVA25_LINK x WHERE NOT EXISTS (SELECT 1 FROM TIMOBJ o "
        "WHERE o.ID_TIMOBJ=x.TIMOBJ_ID)",
        "SELECT (SELECT COUNT(*) FROM YL_SMODEL_BP) - (SELECT COUNT(*) FROM YLIKO_SMODEL_BP b JOIN "
        "YL_SMODEL_BP t ON t.TIM_ID=b.TIM_ID AND t.ID_YLIKO=b.ID_YLIKO AND t.ID_SMD_MD=b.ID_SMD_MD "
        "AND t.ID_SMD_CT=b.ID_SMD_CT AND t.ID_SMD_CL=b.ID_SMD_CL) AS n",
        // print flags: 50 characters 0 or 1
        "SELECT COUNT(*) AS n FROM (SELECT PRN_FL FROM TIMOBJ UNION ALL SELECT PRN_FL FROM TIMVORD "
        "UNION ALL SELECT PRN_FL FROM VORD) WHERE PRN_FL IS NOT NULL AND (LENGTH(PRN_FL)<>50 OR "
        "REPLACE(REPLACE(PRN_FL,'0',''),'1','')<>'')",
    };
    // A query that fails gives -1 from Count, so it fails here as well as an orphan would.
    for (const char* sql : orphans) {
        EXPECT_EQ(Count(db, sql), 0) << sql;
    }
}

TEST_F(DemoFolderTest, EveryCodeOfTheCataloguesHasACaption) {
    for (std::int16_t id : {1, 2}) {
        SCOPED_TRACE(id);
        OpenCatalogue(id);
        // The rows are limited to the catalogue just opened, so each code is looked up while its
        // own catalogue is open.
        const std::string where = " WHERE TIM_ID=" + std::to_string(id);
        const struct {
            std::string sql;
            std::vector<std::pair<const char*, int>> columns;
        } sources[] = {
            {"SELECT * FROM TIMOBJ" + where,
             {{"TOBJ_CA", kParamCA},
              {"TOBJ_SC", kParamSC},
              {"TOBJ_GR", kParamGR},
              {"TOBJ_SG", kParamSG},
              {"TOBJ_AS", kParamAS},
              {"TOBJ_SA", kParamSA}}},
            {"SELECT * FROM TIMSMODEL" + where,
             {{"ID_SMD_MD", kParamMD},
              {"ID_SMD_CT", kParamCT},
              {"ID_SMD_CL", kParamCL},
              {"ID_SMD_PC", kParamPC}}},
            {"SELECT * FROM TIMSMODEL_BP" + where,
             {{"ID_SMD_MD", kParamMD}, {"ID_SMD_CT", kParamCT}, {"ID_SMD_CL", kParamCL}}},
            {"SELECT * FROM YL_SMODEL_BP" + where,
             {{"ID_SMD_MD", kParamMD},
              {"ID_SMD_CT", kParamCT},
              {"ID_SMD_CL", kParamCL},
              {"ID_SMD_PC", kParamPC}}},
            {"SELECT * FROM YL_PRICE" + where, {{"ID_PAR_PC", kParamPC}}},
        };
        for (const auto& source : sources) {
            std::optional<Recordset> rows = CatalogueDb().OpenRecordset(source.sql);
            ASSERT_TRUE(rows.has_value()) << source.sql;
            // Each code column is checked against its own parameter kind, because the same number
            // can mean different things in different kinds.
            for (; !rows->Eof(); rows->MoveNext()) {
                for (const auto& [column, kind] : source.columns) {
                    const int code = static_cast<int>(rows->Field(column).AsLong());
                    EXPECT_NE(GetParamText(kind, code), "?????") << source.sql << " " << column;
                }
            }
        }
    }
}

// Each query must find at least one row, so the demo catalogue has data for every listed value or
// range: the five ranges of TROP_KOSTOL_YLIKO, the OMAD_* combinations, every SVORD_TYPE from 1 to
// 4, and the other listed types and flags.
TEST_F(DemoFolderTest, CataloguesCoverEveryCostingGroupingAndStructureKind) {
    OpenCatalogue(1);
    Database& db = CatalogueDb();
    const char* const present[] = {
        "SELECT COUNT(*) AS n FROM YL_PRICE WHERE TROP_KOSTOL_YLIKO<-1",
        "SELECT COUNT(*) AS n FROM YL_PRICE WHERE TROP_KOSTOL_YLIKO=-1",
        "SELECT COUNT(*) AS n FROM YL_PRICE WHERE TROP_KOSTOL_YLIKO=0",
        "SELECT COUNT(*) AS n FROM YL_PRICE WHERE TROP_KOSTOL_YLIKO=1",
        "SELECT COUNT(*) AS n FROM YL_PRICE WHERE TROP_KOSTOL_YLIKO>1",
        "SELECT COUNT(*) AS n FROM YLIKO WHERE OMAD_ALLOW<>0 AND OMAD_TYPE=1",
        "SELECT COUNT(*) AS n FROM YLIKO WHERE OMAD_ALLOW<>0 AND OMAD_TYPE=2 AND OMAD_DIAST>0",
        "SELECT COUNT(*) AS n FROM YLIKO WHERE OMAD_ALLOW=0 AND OMAD_TYPE<>0",
        "SELECT COUNT(*) AS n FROM SVORD WHERE SVORD_TYPE=1",
        "SELECT COUNT(*) AS n FROM SVORD WHERE SVORD_TYPE=2",
        "SELECT COUNT(*) AS n FROM SVORD WHERE SVORD_TYPE=3",
        "SELECT COUNT(*) AS n FROM SVORD WHERE SVORD_TYPE=4",
        "SELECT COUNT(*) AS n FROM TIMVORD WHERE TIMVORD_TYPE=1",
        "SELECT COUNT(*) AS n FROM TIMVORD WHERE TIMVORD_TYPE=2",
        "SELECT COUNT(*) AS n FROM SVORD_ITEM WHERE SVORD_REDIR_TYPE=1",
        "SELECT COUNT(*) AS n FROM SVORD_ITEM WHERE SVORD_REDIR_TYPE=2",
        "SELECT COUNT(*) AS n FROM TIMVORD WHERE TIMVORD_MD<>0",
        "SELECT COUNT(*) AS n FROM VORD WHERE TIMH_FUN<>0",
        "SELECT COUNT(*) AS n FROM PARAM_VORD WHERE DPAR_ASK=4",
        "SELECT COUNT(*) AS n FROM TIMPARAM WHERE TPAR_LANG<>0",
        "SELECT COUNT(*) AS n FROM TIMPARAM WHERE TPAR_ST=0",
    };
    for (const char* sql : present) {
        EXPECT_GT(Count(db, sql), 0) << sql;
    }
}

// Every solution object and every exported wardrobe part must match exactly one TIMOBJ row by
// catalogue, the six class codes and the four sizes. No match, or more than one, fails.
TEST_F(DemoFolderTest, DesignObjectsAndWardrobePartsMatchOneRegisterObjectEach) {
    OpenCatalogue(1);
    const std::string match =
        "SELECT COUNT(*) AS n FROM TIMOBJ WHERE TIM_ID=? AND TOBJ_CA=? AND TOBJ_SC=? AND "
        "TOBJ_GR=? AND TOBJ_SG=? AND TOBJ_AS=? AND TOBJ_SA=? AND TOBJ_L=? AND TOBJ_W=? AND "
        "TOBJ_H=? AND TOBJ_STAU=?";
    // the solution's objects (millimetres) in their catalogues
    Database solution;
    ASSERT_TRUE(solution.Open((Host() / "solutions" / "demo.mdb").string(), true));
    // The join supplies each object's catalogue uid, and LoadCatalogueInfo turns it into the
    // TIM_ID used in the match.
    std::optional<Recordset> objects = solution.OpenRecordset(
        "SELECT TimObj.*, TimData.Tim_Uid FROM TimObj INNER JOIN TimData ON "
        "TimObj.TimokId = TimData.Tim_ObjId AND TimObj.Solution = TimData.Solution");
    ASSERT_TRUE(objects.has_value()) << solution.LastError();
    ASSERT_GT(objects->RecordCount(), 0);
    for (; !objects->Eof(); objects->MoveNext()) {
        CatalogueInfo catalogue;
        ASSERT_EQ(LoadCatalogueInfo(catalogue, objects->Field("Tim_Uid").AsText(), "*"), "OK");
        // Solution objects are stored in millimetres, so they are divided by 10 to compare with
        // the catalogue.
        const DbParams params = MatchParams(catalogue.TIM_ID, *objects, 10.0F);
        EXPECT_EQ(Count(CatalogueDb(), match, params), 1)
            << "object " << objects->Field("id").AsText();
    }
    // the wardrobe's exported parts (centimetres) in catalogue 1
    Database print;
    ASSERT_TRUE(print.Open((Host() / "files" / "prndb.mdb").string(), true));
    EXPECT_TRUE(print.TableExists("prn1"));
    std::optional<Recordset> parts = print.OpenRecordset("SELECT * FROM TimObjs");
    ASSERT_TRUE(parts.has_value());
    ASSERT_GT(parts->RecordCount(), 0);
    for (; !parts->Eof(); parts->MoveNext()) {
        // The exported parts are already in centimetres and all belong to catalogue 1, so the
        // divisor is 1.
        const DbParams params = MatchParams(1, *parts, 1.0F);
        EXPECT_EQ(Count(CatalogueDb(), match, params), 1) << "part " << parts->AbsolutePosition();
    }
}

// A cabinet 60 wide, 56 deep, 72 high, of 1.8 board, its parameters answered beforehand.
void BindCabinet() {
    // The answers are text, and the board thickness uses a "." as its decimal point.
    const std::pair<const char*, const char*> values[] = {
        {"ΜΗΚΟΣ", "60"}, {"ΠΛΑΤΟΣ", "56"}, {"ΥΨΟΣ", "72"},         {"ΣΤΑΘΕΡΟ", "1.8"},
        {"ΤΙΜΗ", "10"},  {"ΠΛΗΘΟΣ", "1"},  {"ΕΠΙΠΛΕΟΝΡΑΦΙΑ", "2"}, {"ΥΨΟΣΠΟΔΙΩΝ", "12"},
    };
    for (const auto& [name, value] : values) {
        FunSetVar(name, value, 0, name);
    }
}

// Every formula of both catalogues must evaluate to a number, or to NoValue when its FUNCTION_DATA
// is NULL. The variables are reset, the catalogue is opened for the formula module and the cabinet
// is bound, in that order, before any evaluation. The formula text is printed when a case fails.
TEST_F(DemoFolderTest, EveryFormulaEvaluates) {
    for (std::int16_t id : {1, 2}) {
        SCOPED_TRACE(id);
        OpenCatalogue(id);
        FunResetVars();
        FunOpenCatalogue(CatalogueDb(), id, Trim(CurrentCatalogue().TIM_UID));
        BindCabinet();
        std::optional<Recordset> formulas = CatalogueDb().OpenRecordset(
            "SELECT ID_FUNCTION, FUNCTION_DATA FROM FUNCTION WHERE TIM_ID=?", {id});
        ASSERT_TRUE(formulas.has_value());
        for (; !formulas->Eof(); formulas->MoveNext()) {
            const FormulaValue value =
                FunEvaluateById(static_cast<std::int32_t>(formulas->Field("ID_FUNCTION").AsLong()));
            const bool empty = formulas->Field("FUNCTION_DATA").IsNull();
            EXPECT_EQ(value.kind, empty ? FormulaValue::Kind::NoValue : FormulaValue::Kind::Number)
                << formulas->Field("FUNCTION_DATA").AsText();
        }
        EXPECT_TRUE(demo_.Ui().Record().empty());
    }
    // Expected results of chosen formulas of catalogue 1 for the bound cabinet, each within 1e-9.
    const struct {
        std::int32_t id;
        double value;
    } cases[] = {
        {14, 56.4}, {18, 29.7}, {20, 0.336}, {22, 2}, {23, 2.32}, {25, 12}, {27, 3}, {28, 11},
    };
    // Catalogue 1 is opened and the cabinet bound again, because the loop above ended with
    // catalogue 2.
    OpenCatalogue(1);
    FunOpenCatalogue(CatalogueDb(), 1, Trim(CurrentCatalogue().TIM_UID));
    BindCabinet();
    for (const auto& c : cases) {
        EXPECT_NEAR(FunEvaluateById(c.id).number, c.value, 1e-9) << c.id;
    }
    // Variables and function rows are cleared so that no later test sees this cabinet.
    FunResetVars();
    ResetFunctionRows();
}

// The print table writes the handle sides 1 and 2 as "ΔΕ" (right) and "ΑΡ" (left); the
// catalogues' captions of handles and door openings tell the same, so that the analysis window
// and the printed lists agree on every cabinet.
TEST_F(DemoFolderTest, HandleCaptionsAgreeWithThePrintTable) {
    // In both catalogues, code 1 of the handle and door-opening kinds must read right and code 2
    // left.
    for (std::int16_t id : {1, 2}) {
        SCOPED_TRACE(id);
        OpenCatalogue(id);
        for (const int kind : {kParamEA, kParamAP}) {
            EXPECT_EQ(GetParamText(kind, 1), "ΔΕΞΙ");
            EXPECT_EQ(GetParamText(kind, 2), "ΑΡΙΣΤΕΡΟ");
        }
    }
    // No item code names a side by the letters of the other mapping ("%X" gives "Α" for 1).
    std::optional<Recordset> codes = CatalogueDb().OpenRecordset(
        "SELECT TOBJ_CODE FROM TIMOBJ WHERE instr(TOBJ_CODE, '%X') > 0");
    // The query has no TIM_ID filter, so no TIMOBJ row of any catalogue may use "%X" in its code.
    ASSERT_TRUE(codes.has_value());
    EXPECT_EQ(codes->RecordCount(), 0);
}

// Each distinct nonzero picture code must have exactly one type-1 row in Scetches, and the file
// that row names must exist in pic3d.
TEST_F(DemoFolderTest, EveryPictureCodeHasItsPicture) {
    OpenCatalogue(1);
    Database sketches;
    ASSERT_TRUE(sketches.Open((Host() / "files" / "QuellScetches.mdb").string(), true));
    std::optional<Recordset> codes =
        CatalogueDb().OpenRecordset("SELECT DISTINCT TOBJ_DES3 FROM TIMOBJ WHERE TOBJ_DES3<>0");
    ASSERT_TRUE(codes.has_value());
    ASSERT_GT(codes->RecordCount(), 0);
    for (; !codes->Eof(); codes->MoveNext()) {
        std::optional<Recordset> row = sketches.OpenRecordset(
            "SELECT * FROM Scetches WHERE Code=? AND Type=1", {codes->Field("TOBJ_DES3").AsLong()});
        ASSERT_TRUE(row.has_value());
        ASSERT_EQ(row->RecordCount(), 1) << codes->Field("TOBJ_DES3").AsText();
        EXPECT_TRUE(fs::is_regular_file(Host() / "pic3d" / row->Field("Picture").AsText()));
    }
}

} // namespace
