// The export of a wardrobe's parts to TimObjs of the print database, on a host folder of its own
// with a small catalogue: link kinds, the link rows of the current catalogue only, sizes in
// centimetres as the analysis reads them back, clearing and appending, and a failure part way
// that leaves the table as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/db/Database.h"
#include "tests/support/HostTestFolder.h"
#include "tests/support/SourceTree.h"
#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "tests/wardrobe/generator/DoorGrid.h"
#include "wardrobe/generator/ExportTimObjs.h"
#include "wardrobe/model/GeneratedParts.h"
#include "wardrobe/model/InnerFittings.h"
#include "wardrobe/model/ObjTypeCodes.h"

using morvi::CurrentCatalogue;
using morvi::Database;
using morvi::Recordset;

using namespace wardrobe;

namespace {

// Catalogue 1 serves the kinds 1 (uprights), 3 (two link rows), 4, 5, 35, 36 and 17 (an item
// whose class the failing print database refuses); kind 1's first link row names an item of
// catalogue 2, which never matches; item 555 of catalogue 1 has no link.
const char* const kCatalogue = R"sql(
INSERT INTO TIM_INFO (TIM_ID, TIM_UID, TIM_NAME, TIM_VER) VALUES
    (1, 'UID-1', 'ZOR 7.3', '1'), (2, 'UID-2', 'ZOR 7.2', '1');
INSERT INTO TIMOBJ (ID_TIMOBJ, TIM_ID, TOBJ_CA, TOBJ_SC, TOBJ_GR, TOBJ_SG, TOBJ_AS, TOBJ_SA,
                    TOBJ_L, TOBJ_W, TOBJ_H, TOBJ_STAU, TOBJ_ST) VALUES
    (501, 1, 2, 4, 4, 4, 1, 2, 60, 2.5, 268.9, 2.5, 7),
    (503, 1, 2, 4, 6, 4, 1, 2, 0, 58, 0, 2.5, 1),
    (507, 1, 2, 4, 6, 9, 1, 2, 0, 58, 0, 2.5, 1),
    (504, 1, 2, 4, 7, 4, 1, 4, 0, 0, 0, 0.8, 1),
    (511, 1, 2, 5, 9, 4, 1, 2, 0, 0, 0, 1.8, 1),
    (512, 1, 2, 5, 9, 4, 1, 3, 0, 0, 0, 1.9, 1),
    (513, 1, 2, 5, 9, 5, 1, 3, 0, 0, 0, 1.9, 1),
    (517, 1, 99, 4, 9, 4, 1, 2, 0, 2.5, 10, 2.5, 1),
    (555, 1, 3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 1),
    (601, 2, 7, 7, 7, 7, 7, 7, 1, 1, 1, 1, 1),
    (501, 2, 8, 8, 8, 8, 8, 8, 1, 1, 1, 1, 1);
INSERT INTO XOBJ_DERAZAVA25_LINK (TYPEID, USEID, TIMOBJ_ID) VALUES
    (25, 1, 601), (25, 1, 501), (25, 3, 503), (25, 3, 507), (25, 4, 504), (25, 5, 511),
    (25, 35, 512), (25, 36, 513), (25, 17, 517), (25, 2, 999);
)sql";

// Fixture giving each test its own host folder and a fresh designer. The constructor builds the
// catalogue from catalogue.sql plus kCatalogue, builds an empty print database from prndb.sql, and
// selects catalogue 1. It uses EXPECT rather than ASSERT because gtest's fatal assertions cannot
// be used in a constructor. A failed setup still lets the test body run, where its own checks then
// fail.
class ExportTimObjsTest : public ::testing::Test {
protected:
    ExportTimObjsTest() {
        Database catalogue;
        EXPECT_TRUE(catalogue.Create(folder_.CatalogueFile().string()));
        EXPECT_TRUE(catalogue.RunScriptFile(SchemaFile("catalogue.sql")));
        // LastError is streamed so that a rejected row of kCatalogue shows the database's reason
        // rather than a bare false.
        EXPECT_TRUE(catalogue.RunScript(kCatalogue)) << catalogue.LastError();
        Database print;
        EXPECT_TRUE(print.Create(PrintFile().string()));
        EXPECT_TRUE(print.RunScriptFile(SchemaFile("prndb.sql")));
        // Catalogue 1 is set after both databases exist. With it, kind 1's link to 601 (an item of
        // catalogue 2) matches nothing. Item 501 exists in both catalogues, with class 2/4/4/4/1/2
        // in catalogue 1 and 8/8/8/8/8/8 in catalogue 2, so a row tells which catalogue was read.
        CurrentCatalogue().TIM_ID = 1;
    }

    // The print database sits at files/prndb.mdb under the folder's main directory. The failure
    // test deletes this file and checks that the export does not create it again.
    std::filesystem::path PrintFile() const { return folder_.Main() / "files" / "prndb.mdb"; }

    // The rows of TimObjs in the order written.
    Recordset Rows() const {
        Database print;
        EXPECT_TRUE(print.Open(PrintFile().string(), true));
        // Ordering by rowid gives the rows in insertion order, which the tests read as the order
        // the export wrote the parts.
        std::optional<Recordset> rows = print.OpenRecordset("SELECT * FROM TimObjs ORDER BY rowid");
        EXPECT_TRUE(rows.has_value()) << print.LastError();
        // On failure the EXPECT above has already reported it, and an empty Recordset is returned
        // so callers fail on counts instead of dereferencing an empty optional.
        return rows.value_or(Recordset());
    }
    static std::string Text(const Recordset& rows, const char* field) {
        // Values are compared as text, so numbers show without trailing zeros: 60 reads "60" and
        // 2.5 reads "2.5".
        return rows.Field(field).AsText();
    }
    // The register item a row came from, told by its group and subgroup codes.
    static std::string ClassOf(const Recordset& rows) {
        // Joins the six codes with "/". Catalogue row 501 of catalogue 1 gives "2/4/4/4/1/2", and
        // 513 gives "2/5/9/5/1/3".
        return Text(rows, "TOBJ_CA") + "/" + Text(rows, "TOBJ_SC") + "/" + Text(rows, "TOBJ_GR") +
               "/" + Text(rows, "TOBJ_SG") + "/" + Text(rows, "TOBJ_AS") + "/" +
               Text(rows, "TOBJ_SA");
    }
    static std::vector<std::string> Classes(Recordset rows) {
        std::vector<std::string> classes;
        // Walks every row from the first, so the result does not depend on where the caller left
        // the cursor.
        for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
            classes.push_back(ClassOf(rows));
        }
        return classes;
    }
    static std::string Door(double height, std::int16_t material) {
        // The material is what picks the door's link kind, as ExportKinds shows: 3 gives kind 36,
        // 4 gives 35, and 1 or 2 give 5.
        return AddDoor(0, 600, 97, 597, 18, height - 3, material, false, 1, std::int16_t{1}, 2, 14,
                       9, 3, 0);
    }

    // Declared before designer_, so it is built first and already has its paths when the
    // constructor body runs.
    HostTestFolder folder_;
    FreshDesigner designer_;
};

TEST_F(ExportTimObjsTest, OneRowPerLinkedPartWithItsSizesInCentimetres) {
    AddEndUpright(-25, 0, 0, 25, 597, 2753, 0);        // GenDim 25 x 597 x 2945
    AddBackPanel(0, 5, 114.5, 600, 8, 1234, 0);        // GenDim 600 x 8 x 1234
    Door(1105, 1);                                     // kind 5
    Door(1104, 4);                                     // kind 35
    Door(1106, 3);                                     // kind 36
    AddMiddleUpright(600, 0, 96, 25, 597, 2657, 0);    // kind 2: its item is missing
    AddShelf(0, 0, 1200, 475, 500, 25, 0);             // kind 102: no link
    AddLabel(300, 1100, 0, "ΝΕΑ BRIMO 275,3 x 60", 0); // kind 32: no link
    // Item 1 is the end upright added first; its count of 2.5 comes back as NoofItems "2.5".
    DesignObjects().Item(1).NoofObjs = 2.5F;
    // The last three entries come back as ID_SMD_MD 3, ID_SMD_CT 5 and ID_SMD_CL 6 on the
    // upright's row.
    DesignObjects().Item(1).ProdInfo = Prodset{1, 3, 5, 6};
    WardrobePrice() = 12.5F;

    std::string error;
    // -1 clears TimObjs before writing; 1 clears too (see ClearThenAppend), while 0 appends.
    ASSERT_TRUE(ExportTimObjs(-1, &error)) << error;
    EXPECT_EQ(WardrobePrice(), 0);
    Recordset rows = Rows();
    // Five rows: the upright, the back and the three doors. The middle upright's kind 2 links to
    // 999, which catalogue 1 lacks. The shelf and the label have no link at all.
    ASSERT_EQ(rows.RecordCount(), 5);

    // The upright: the item of catalogue 1, never the decoy of catalogue 2 linked first; its
    // thickness from TOBJ_STAU; h, w, l, st of the part.
    EXPECT_EQ(ClassOf(rows), "2/4/4/4/1/2");
    EXPECT_EQ(Text(rows, "NoofItems"), "2.5");
    EXPECT_EQ(Text(rows, "TOBJ_L"), "60");
    EXPECT_EQ(Text(rows, "TOBJ_W"), "2.5");
    EXPECT_EQ(Text(rows, "TOBJ_H"), "268.9");
    EXPECT_EQ(Text(rows, "TOBJ_ST"), "2.5");
    // Worked from GenDim 25 x 597 x 2945: the height 2945 mm becomes Rsize_L 294.5, the width 597
    // becomes Rsize_W 59.7, the length 25 becomes Rsize_H 2.5, and st 0 becomes Rsize_ST 0.
    EXPECT_EQ(Text(rows, "Rsize_L"), "294.5");
    EXPECT_EQ(Text(rows, "Rsize_W"), "59.7");
    EXPECT_EQ(Text(rows, "Rsize_H"), "2.5");
    EXPECT_EQ(Text(rows, "Rsize_ST"), "0");
    EXPECT_EQ(Text(rows, "ID_SMD_MD"), "3");
    EXPECT_EQ(Text(rows, "ID_SMD_CT"), "5");
    EXPECT_EQ(Text(rows, "ID_SMD_CL"), "6");

    rows.MoveNext(); // the back: 1234 mm high is 123.4 cm, never 123.4000015
    EXPECT_EQ(ClassOf(rows), "2/4/7/4/1/4");
    EXPECT_EQ(Text(rows, "Rsize_L"), "123.4");
    // Back panel GenDim 600 x 8 x 1234: Rsize_L takes the height (123.4), Rsize_W the length (60)
    // and Rsize_H the width (0.8).
    EXPECT_EQ(Text(rows, "Rsize_W"), "60");
    EXPECT_EQ(Text(rows, "Rsize_H"), "0.8");
    // 0.8 is item 504's TOBJ_STAU, not its catalogue TOBJ_ST of 1. Likewise the upright got 2.5
    // rather than 501's TOBJ_ST of 7.
    EXPECT_EQ(Text(rows, "TOBJ_ST"), "0.8");

    rows.MoveNext(); // a door of material 1 under kind 5: 1105 mm is 111 whole centimetres
    EXPECT_EQ(ClassOf(rows), "2/5/9/4/1/2");
    EXPECT_EQ(Text(rows, "Rsize_L"), "111");
    EXPECT_EQ(Text(rows, "Rsize_W"), "60");
    EXPECT_EQ(Text(rows, "Rsize_H"), "1.8");
    EXPECT_EQ(Text(rows, "ID_SMD_MD"), "14");

    rows.MoveNext(); // MDF under kind 35: 1104 mm is 110
    EXPECT_EQ(ClassOf(rows), "2/5/9/4/1/3");
    EXPECT_EQ(Text(rows, "Rsize_L"), "110");

    rows.MoveNext(); // grooved MDF under kind 36
    EXPECT_EQ(ClassOf(rows), "2/5/9/5/1/3");
    EXPECT_EQ(Text(rows, "Rsize_L"), "111");
}

// With kind 35's link deleted, the MDF door gets no row at all; it is not looked up under the
// generic door kind 5 instead.
TEST_F(ExportTimObjsTest, DoorModelsAreLookedUpUnderTheirOwnKindOnly) {
    {
        Database catalogue;
        ASSERT_TRUE(catalogue.Open(folder_.CatalogueFile().string()));
        // Execute returns the number of rows affected, so exactly the one kind-35 link must be
        // gone.
        ASSERT_EQ(catalogue.Execute("DELETE FROM XOBJ_DERAZAVA25_LINK WHERE USEID = 35"), 1);
    }
    Door(2000, 4);
    Door(2000, 2);
    ASSERT_TRUE(ExportTimObjs(-1));
    EXPECT_EQ(Classes(Rows()), (std::vector<std::string>{"2/5/9/4/1/2"})); // the door of material 2
}

TEST_F(ExportTimObjsTest, TwoLinkRowsOfAKindGiveOneRowFromTheFirst) {
    // Kind 3 links to both 503 and 507. Only 503's class appears, so the export stops at the first
    // link row that matches.
    AddBottomPanel(0.1, 0, 96, 600, 597, 25, 0);
    ASSERT_TRUE(ExportTimObjs(-1));
    EXPECT_EQ(Classes(Rows()), (std::vector<std::string>{"2/4/6/4/1/2"}));
}

TEST_F(ExportTimObjsTest, ClearThenAppendKeepsBothWardrobes) {
    AddEndUpright(-25, 0, 0, 25, 597, 2753, 0);
    ASSERT_TRUE(ExportTimObjs(-1));
    // Each -1 clears first, so two runs still leave a single row.
    ASSERT_TRUE(ExportTimObjs(-1)); // cleared again: one row
    EXPECT_EQ(Rows().RecordCount(), 1);

    DesignObjects() = BRMOBJECTS();
    AddBackPanel(0, 5, 114.5, 600, 8, 2000, 0);
    Door(2000, 1);
    // 0 appends: the upright from before stays, followed by the back and the kind-5 door.
    ASSERT_TRUE(ExportTimObjs(0));
    EXPECT_EQ(Classes(Rows()),
              (std::vector<std::string>{"2/4/4/4/1/2", "2/4/7/4/1/4", "2/5/9/4/1/2"}));

    // A wardrobe with nothing to export: cleared all the same, or nothing added.
    DesignObjects() = BRMOBJECTS();
    AddShelf(0, 0, 1200, 475, 500, 25, 0);
    // The shelf has no link, so appending adds nothing and the three rows remain.
    ASSERT_TRUE(ExportTimObjs(0));
    EXPECT_EQ(Rows().RecordCount(), 3);
    // Clearing happens even though there is nothing to write, which leaves the table empty.
    ASSERT_TRUE(ExportTimObjs(1));
    EXPECT_EQ(Rows().RecordCount(), 0);
}

TEST_F(ExportTimObjsTest, AFailurePartWayLeavesTheTableAsItWas) {
    AddEndUpright(-25, 0, 0, 25, 597, 2753, 0);
    ASSERT_TRUE(ExportTimObjs(-1));
    {
        Database print;
        ASSERT_TRUE(print.Open(PrintFile().string()));
        // The trigger refuses any insert with TOBJ_CA 99, which is only item 517, reached through
        // the base strip's kind 17.
        ASSERT_TRUE(
            print.RunScript("CREATE TRIGGER refuse BEFORE INSERT ON TimObjs "
                            "WHEN NEW.TOBJ_CA = 99 BEGIN SELECT RAISE(ABORT, 'refused'); END;"))
            << print.LastError();
    }
    AddBackPanel(0, 5, 114.5, 600, 8, 2000, 0);
    AddBaseStrip(50, 30, 500, 85, 0); // kind 17: the refused item
    WardrobePrice() = 3;
    // The back panel's row is written before the refused strip. In both the clearing and the
    // appending run, the table must still hold only the earlier upright, so clearing and inserting
    // are undone together.
    for (std::int16_t clearfl : {-1, 0}) {
        std::string error;
        EXPECT_FALSE(ExportTimObjs(clearfl, &error));
        // The trigger's own message must reach the error text.
        EXPECT_NE(error.find("refused"), std::string::npos) << error;
        EXPECT_EQ(Classes(Rows()), (std::vector<std::string>{"2/4/4/4/1/2"})) << clearfl;
        // The price is reset even when the export fails.
        EXPECT_EQ(WardrobePrice(), 0);
    }
}

TEST_F(ExportTimObjsTest, DatabasesThatCannotBeUsedFailWithoutChangingAnything) {
    AddEndUpright(-25, 0, 0, 25, 597, 2753, 0);
    {
        Database print;
        ASSERT_TRUE(print.Open(PrintFile().string()));
        ASSERT_GE(print.Execute("ALTER TABLE TimObjs RENAME TO Other"), 0);
    }
    std::string error;
    EXPECT_FALSE(ExportTimObjs(-1, &error));
    // With the table renamed, the error must name the missing TimObjs table.
    EXPECT_NE(error.find("TimObjs"), std::string::npos) << error;

    std::filesystem::remove(PrintFile());
    error.clear();
    EXPECT_FALSE(ExportTimObjs(-1, &error));
    EXPECT_FALSE(error.empty());
    // A missing print database is an error, and no new file is created in its place.
    EXPECT_FALSE(std::filesystem::exists(PrintFile()));
}

TEST_F(ExportTimObjsTest, TheCatalogueIsOnlyRead) {
    namespace fs = std::filesystem;
    // Making the catalogue read-only, with its modification time checked below, shows that the
    // export opens it for reading only.
    fs::permissions(folder_.CatalogueFile(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto before = fs::last_write_time(folder_.CatalogueFile());
    AddEndUpright(-25, 0, 0, 25, 597, 2753, 0);
    std::string error;
    EXPECT_TRUE(ExportTimObjs(-1, &error)) << error;
    EXPECT_EQ(Rows().RecordCount(), 1);
    EXPECT_EQ(fs::last_write_time(folder_.CatalogueFile()), before);
    fs::permissions(folder_.CatalogueFile(), fs::perms::owner_write, fs::perm_options::add);
}

// The demo catalogue links every kind of part the generator makes, labels aside.
TEST(ExportOnTheDemoCatalogue, EveryGeneratedPartButTheLabelsGivesARow) {
    HostTestFolder folder;
    FreshDesigner designer;
    {
        Database catalogue;
        ASSERT_TRUE(catalogue.Create(folder.CatalogueFile().string()));
        ASSERT_TRUE(catalogue.RunScriptFile(SchemaFile("catalogue.sql")));
        ASSERT_TRUE(catalogue.RunScriptFile((SourceFolder() / "demo" / "catalogue.sql").string()))
            << catalogue.LastError();
        Database print;
        ASSERT_TRUE(print.Create((folder.Main() / "files" / "prndb.mdb").string()));
        ASSERT_TRUE(print.RunScriptFile(SchemaFile("prndb.sql")));
    }
    CurrentCatalogue().TIM_ID = 1;
    // Counts every generated part except labels, summed over both designs, since the second export
    // appends to the first.
    std::int32_t expected = 0;
    std::int16_t clearfl = -1;
    for (const std::vector<DoorGridRow>& grid :
         {std::vector<DoorGridRow>{doorgrid::Row(1, 1, 40, doorgrid::kRight, 2),
                                   doorgrid::Row(3, 1, 160, doorgrid::kLeft, 2),
                                   doorgrid::Row(2, 2, 100, -1, 1), doorgrid::Row(4, 0, 210)},
          std::vector<DoorGridRow>{doorgrid::Row(5, 0, 80, doorgrid::kRight),
                                   doorgrid::Row(5, 1, 60, doorgrid::kLeft)}}) {
        doorgrid::Generate(grid, "280", "600");
        for (const BRMOBJ& part : DesignObjects()) {
            expected += part.ObjType == ObjTypeCodes::Label ? 0 : 1;
        }
        std::string error;
        ASSERT_TRUE(ExportTimObjs(clearfl, &error)) << error;
        clearfl = 0;
    }
    Database print;
    ASSERT_TRUE(print.Open((folder.Main() / "files" / "prndb.mdb").string(), true));
    std::optional<Recordset> count = print.OpenRecordset("SELECT COUNT(*) AS n FROM TimObjs");
    ASSERT_TRUE(count.has_value());
    // One row per non-label part shows that the demo catalogue links every other kind the
    // generator produces.
    EXPECT_EQ(count->Field("n").AsLong(), expected);
}

TEST(ExportKinds, DoorsOfMdfHaveKindsOfTheirOwn) {
    FreshDesigner designer;
    BRMOBJ part;
    part.ObjType = ObjTypeCodes::Door;
    // A material of 3 maps to kind 36 whether it is held as a number or as text. A material of 4.0
    // maps to 35. Any other material, including an empty Variant, gives the plain door kind 5.
    const std::pair<Variant, std::int16_t> cases[] = {{Variant(3), 36},   {Variant("3"), 36},
                                                      {Variant(4.0), 35}, {Variant(1), 5},
                                                      {Variant(2), 5},    {Variant(), 5}};
    for (const auto& [material, kind] : cases) {
        part.tmModel = material;
        EXPECT_EQ(LinkKind(part), kind) << material.Display();
    }
    part.ObjType = ObjTypeCodes::Knob;
    part.tmModel = Variant(3);
    // For a knob the material is ignored and the kind is 15.
    EXPECT_EQ(LinkKind(part), 15);
}

TEST(ExportKinds, SizesByObjectType) {
    struct SizeCase {
        std::vector<std::int16_t> types;
        std::array<const char*, 4> sizes; // Rsize_L, Rsize_W, Rsize_H, Rsize_ST
    };
    // Nominal sizes l 1105, w 597, h 2345, st 18 (mm).
    const SizeCase cases[] = {
        {{1, 2}, {"234.5", "59.7", "110.5", "1.8"}},
        {{4}, {"234.5", "110.5", "59.7", "1.8"}},
        {{5}, {"235", "110.5", "59.7", "1.8"}},
        {{9}, {"235", "59.7", "110.5", "1.8"}},
        {{10}, {"110.5", "234.5", "59.7", "1.8"}},
        {{17}, {"111", "234.5", "59.7", "1.8"}},
        {{33}, {"60", "110.5", "234.5", "1.8"}},
        {{16}, {"235", "59.7", "0", "0"}},
        {{11, 12, 13, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 101, 103},
         {"111", "0", "0", "0"}},
        {{6, 7, 14, 15, 18, 116, 117}, {"0", "0", "0", "0"}},
        {{104, 105, 112, 113, 114, 115}, {"110.5", "59.7", "234.5", "0"}},
        {{3, 8, 30, 31, 32, 34, 102, 106, 107, 108, 109, 110, 111, 118, 119, 124},
         {"110.5", "59.7", "234.5", "1.8"}},
    };
    // Each case lists the four sizes in centimetres. Most keep one decimal, as 1105 mm gives
    // 110.5. Some cases round to whole centimetres, and halves go up there: 110.5 becomes 111 and
    // 234.5 becomes 235. Some cases give 0.
    BRMOBJ part;
    part.GenDim = Dimensions{1105, 597, 2345, 18};
    for (const SizeCase& c : cases) {
        for (std::int16_t type : c.types) {
            part.ObjType = type;
            // The sizes are compared as text, so rounding and trailing zeros are checked as the
            // analysis reads them.
            const ExportSizes sizes = ExportSizesOf(part);
            const std::array<std::string, 4> texts = {sizes.L.AsText(), sizes.W.AsText(),
                                                      sizes.H.AsText(), sizes.ST.AsText()};
            EXPECT_EQ(texts,
                      (std::array<std::string, 4>{c.sizes[0], c.sizes[1], c.sizes[2], c.sizes[3]}))
                << "ObjType " << type;
        }
    }
}

} // namespace
