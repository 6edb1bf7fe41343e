/*
 * Checks the object card's helpers: handle positions, combo lists without repeated ids, the
 * statements and entries of the model, type and colour lists, preselection, the answer tag taken
 * from a quantity, the sketch rectangle, and picture names kept inside their folder. It also
 * checks the loading of card rows and sketch records from the test catalogue. The database tests
 * share a fixture that prepares the catalogue folder before each test.
 */
#include "analysis/dialogs/ObjectCard.h"

#include <gtest/gtest.h>

#include "analysis/foundation/CatalogueDb.h"
#include "common/DataFolders.h"
#include "tests/analysis/dialogs/VordChooseObjectFixture.h"
#include "tests/support/TempDir.h"

using analysis::AddComboItemOnce;
using analysis::CatalogueDb;
using analysis::ChooseObjectTag;
using analysis::ComboEntry;
using analysis::HandlePositions;
using analysis::kChooseObjectOk;
using analysis::LastSql;
using analysis::LoadObjCardRows;
using analysis::LoadSpecEntries;
using analysis::LookupScetch;
using analysis::ObjectSpecSource;
using analysis::PictureFile;
using analysis::PreselectIndex;
using analysis::ScetchLookup;
using analysis::ScetchRecordSource;
using analysis::SketchRectangle;
using analysis::SpecList;
using analysis::SpecListStatement;
using morvi::DataFolders;
using morvi::Recordset;
using morvi::RullRect;

namespace {

// Handles 1 to 6 map to position codes, and handle 1 maps to two of them. Any other handle, such
// as 0, 7 or a negative one, gives none.
TEST(ObjectCard, HandlePositionsOfEachHandleValue) {
    const struct {
        long long handle;
        std::vector<int> codes;
    } cases[] = {{1, {1, 2}}, {2, {3}}, {3, {4}}, {4, {1}}, {5, {2}},
                 {6, {5}},    {0, {}},  {7, {}},  {-1, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(HandlePositions(c.handle), c.codes) << c.handle;
}

// A later entry whose id is already listed is dropped even when its caption differs, so id 5 keeps
// its first caption and id 0 is not added twice.
TEST(ObjectCard, AddComboItemOnceSkipsAKnownId) {
    std::vector<ComboEntry> list;
    AddComboItemOnce(list, "ΧΩΡΙΣ ΜΟΝΤΕΛΟ", 0);
    AddComboItemOnce(list, "ΒΕΡΟΝΑ", 5);
    AddComboItemOnce(list, "ΑΛΛΟ", 5);
    AddComboItemOnce(list, "ΚΑΤΙ", 0);
    EXPECT_EQ(list, (std::vector<ComboEntry>{{"ΧΩΡΙΣ ΜΟΝΤΕΛΟ", 0}, {"ΒΕΡΟΝΑ", 5}}));
}

// An object source with 0 as its second value reads its own rows from TIMSMODEL_BP by ID_TIMOBJ.
// One with 20 reads the shared TIMSMODEL rows by ID_SMD_ST. Each deeper list adds the choices
// above it: types add the model, and colours add the model and the type.
TEST(ObjectCard, StatementsOfTheSpecificationLists) {
    const ObjectSpecSource own{101, 0};
    const ObjectSpecSource shared{103, 20};
    const struct {
        SpecList list;
        ObjectSpecSource object;
        const char* sql;
    } cases[] = {
        {SpecList::Model, own,
         "SELECT DISTINCT ID_SMD_MD FROM TIMSMODEL_BP WHERE ID_TIMOBJ=101 AND TIM_ID=5"},
        {SpecList::Model, shared,
         "SELECT DISTINCT ID_SMD_MD FROM TIMSMODEL WHERE ID_SMD_ST=20 AND TIM_ID=5"},
        {SpecList::Type, own,
         "SELECT DISTINCT ID_SMD_CT FROM TIMSMODEL_BP WHERE TIM_ID=5 AND ID_TIMOBJ=101 AND "
         "ID_SMD_MD=7"},
        {SpecList::Type, shared,
         "SELECT DISTINCT ID_SMD_CT FROM TIMSMODEL WHERE TIM_ID=5 AND ID_SMD_ST=20 AND "
         "ID_SMD_MD=7"},
        {SpecList::Colour, own,
         "SELECT DISTINCT ID_SMD_CL FROM TIMSMODEL_BP WHERE TIM_ID=5 AND ID_TIMOBJ=101 AND "
         "ID_SMD_MD=7 AND ID_SMD_CT=2"},
        {SpecList::Colour, shared,
         "SELECT DISTINCT ID_SMD_CL FROM TIMSMODEL WHERE TIM_ID=5 AND ID_SMD_ST=20 AND "
         "ID_SMD_MD=7 AND ID_SMD_CT=2"},
    };
    // The arguments 5, 7 and 2 are the catalogue, model and type; the model statement leaves the
    // last two out.
    for (const auto& c : cases)
        EXPECT_EQ(SpecListStatement(c.list, c.object, 5, 7, 2), c.sql);
}

// A remembered id gives its index, so 7 gives 2. An unknown id falls back to the first entry, and
// an empty list gives -1.
TEST(ObjectCard, PreselectionTakesTheRememberedIdElseTheFirst) {
    const std::vector<ComboEntry> entries{{"ΧΩΡΙΣ ΜΟΝΤΕΛΟ", 0}, {"ΒΕΡΟΝΑ", 5}, {"ΜΙΛΑΝΟ", 7}};
    EXPECT_EQ(PreselectIndex(entries, 7), 2);
    EXPECT_EQ(PreselectIndex(entries, 0), 0);
    EXPECT_EQ(PreselectIndex(entries, 9), 0);
    EXPECT_EQ(PreselectIndex({}, 9), -1);
}

// A quantity whose leading number is above zero gives the OK tag; a comma decimal mark, leading
// blanks and text after the number are allowed. Zero, negative, empty or non-numeric text cancels.
TEST(ObjectCard, AnswerByQuantity) {
    const struct {
        const char* quantity;
        const char* tag;
    } cases[] = {{"1", "ΟΚ"},       {"2", "ΟΚ"},      {"0,5", "ΟΚ"},
                 {" 3 τεμ.", "ΟΚ"}, {"0", "CANCEL"},  {"", "CANCEL"},
                 {"abc", "CANCEL"}, {"-1", "CANCEL"}, {"0,0", "CANCEL"}};
    for (const auto& c : cases)
        EXPECT_EQ(ChooseObjectTag(c.quantity), c.tag) << c.quantity;
    // Greek capital Omicron and Kappa, not Latin O and K
    EXPECT_EQ(std::string(kChooseObjectOk), "\xCE\x9F\xCE\x9A");
}

// The cases fit a margin of a tenth on each side, so the rectangle runs from 10% to 90% of the
// width and height: 100 by 50 gives 10, 5, 90, 45.
TEST(ObjectCard, SketchRectangleRoundsHalvesToEven) {
    const struct {
        int w, h;
        RullRect rect;
    } cases[] = {
        {100, 50, {10, 5, 90, 45}},
        {95, 65, {10, 6, 86, 58}}, // 9.5 -> 10, 6.5 -> 6, 85.5 -> 86, 58.5 -> 58
        {85, 25, {8, 2, 76, 22}},  // 8.5 -> 8, 2.5 -> 2, 76.5 -> 76, 22.5 -> 22
        {0, 0, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const RullRect r = SketchRectangle(c.w, c.h);
        EXPECT_EQ(r.left, c.rect.left) << c.w;
        EXPECT_EQ(r.top, c.rect.top) << c.h;
        EXPECT_EQ(r.right, c.rect.right) << c.w;
        EXPECT_EQ(r.bottom, c.rect.bottom) << c.h;
    }
}

TEST(ObjectCard, PictureNamesThatLeaveThePicturesFolderAreRefused) {
    TempDir dir;
    std::filesystem::create_directories(dir / "pic3d" / "sub");
    std::ofstream(dir / "pic3d" / "001.BMP") << "x";
    std::ofstream(dir / "secret.bmp") << "x";
    std::filesystem::create_symlink(dir / "secret.bmp", dir / "pic3d" / "link.bmp");
    // The folder is passed as text ending in a backslash, and names use backslashes as well.
    const std::string folder = (dir / "pic3d").string() + "\\";

    const auto inside = PictureFile(folder, "001.bmp");
    ASSERT_TRUE(inside);
    EXPECT_EQ(*inside, dir / "pic3d" / "001.BMP"); // letter case ignored
    // A name may pass through a subfolder and back out of it, as long as it ends inside the
    // folder.
    EXPECT_TRUE(PictureFile(folder, "sub\\..\\001.bmp"));
    // Each of these leaves the folder or names no file: climbing out with .., an absolute, drive
    // or rooted path, a link inside that points to a file outside, and the empty name.
    for (const std::string& name :
         {std::string("..\\secret.bmp"), std::string("sub\\..\\..\\secret.bmp"),
          (dir / "secret.bmp").string(), std::string("c:\\secret.bmp"), std::string("\\x.bmp"),
          std::string("link.bmp"), std::string("")})
        EXPECT_FALSE(PictureFile(folder, name)) << name;
}

// Prepares the catalogue folder for the chooser tests. SetUp stops a test when the folder could
// not be made, before any query runs.
class ObjectCardDbTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.Ok()); }
    VordChooseObjectFixture folder_;
};

TEST_F(ObjectCardDbTest, RowsOfALeafFollowItsKeyAndTheFilter) {
    const std::string leaf = "rCA1SC1GR1SG1AS0SA0DS18DH72DW60DL56.5";
    // 5 is the catalogue id. The key's codes become equality conditions and its sizes become CSng
    // comparisons, and an empty filter still binds the LIKE parameter.
    std::optional<Recordset> rows = LoadObjCardRows(CatalogueDb(), leaf, 5, "");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->RecordCount(), 2);
    EXPECT_EQ(rows->Field("ID_TIMOBJ").AsLong(), 101); // the first row is current
    EXPECT_EQ(LastSql(), "SELECT * FROM TIMOBJ WHERE TIM_ID=5 AND TOBJ_ST=1 AND TOBJ_CA=1 AND "
                         "TOBJ_SC=1 AND TOBJ_GR=1 AND TOBJ_SG=1 AND TOBJ_AS=0 AND TOBJ_SA=0 AND "
                         "CSng(TOBJ_STAU)=CSng( 18) AND CSng(TOBJ_H)=CSng( 72) AND "
                         "CSng(TOBJ_W)=CSng( 60) AND CSng(TOBJ_L)=CSng( 56.5) AND "
                         "TOBJ_CODE LIKE ?");
    // The code filter leaves only object 102 of the two.
    rows = LoadObjCardRows(CatalogueDb(), leaf, 5, "AB-102");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->Field("ID_TIMOBJ").AsLong(), 102);
}

TEST_F(ObjectCardDbTest, SpecificationEntriesWithCaptionsAndNoSpecTexts) {
    const ObjectSpecSource own{101, 0};
    // Every list here is loaded for catalogue 5.
    auto load = [](SpecList list, const ObjectSpecSource& object, int model, int type) {
        return LoadSpecEntries(CatalogueDb(), list, object, 5, model, type);
    };
    // ids 0, 5, 7 in the order of the rows; catalogue 6's model 4 unseen
    EXPECT_EQ(load(SpecList::Model, own, 0, 0),
              (std::vector<ComboEntry>{{"ΧΩΡΙΣ ΜΟΝΤΕΛΟ", 0}, {"ΒΕΡΟΝΑ", 5}, {"ΜΙΛΑΝΟ", 7}}));
    EXPECT_EQ(load(SpecList::Type, own, 5, 0),
              (std::vector<ComboEntry>{{"ΜΕΛΑΜΙΝΗ", 1}, {"ΛΑΚΑ", 2}}));
    EXPECT_EQ(load(SpecList::Colour, own, 5, 1),
              (std::vector<ComboEntry>{{"ΛΕΥΚΟ", 1}, {"ΜΑΥΡΟ", 2}}));
    // With model 0 or type 0 above, the type and colour lists hold only their no-choice entry.
    EXPECT_EQ(load(SpecList::Type, own, 0, 0), (std::vector<ComboEntry>{{"ΧΩΡΙΣ ΤΥΠΟ", 0}}));
    EXPECT_EQ(load(SpecList::Colour, own, 0, 0), (std::vector<ComboEntry>{{"ΧΩΡΙΣ ΧΡΩΜΑ", 0}}));

    // Shared specifications keep the order of their TIMSMODEL rows, so 7 comes before 5 here.
    const ObjectSpecSource shared{103, 20};
    EXPECT_EQ(load(SpecList::Model, shared, 0, 0),
              (std::vector<ComboEntry>{{"ΜΙΛΑΝΟ", 7}, {"ΒΕΡΟΝΑ", 5}}));
    EXPECT_EQ(load(SpecList::Colour, shared, 7, 1),
              (std::vector<ComboEntry>{{"ΛΕΥΚΟ", 1}, {"ΜΑΥΡΟ", 2}}));
    // Loading runs the same statement text that SpecListStatement builds.
    EXPECT_EQ(LastSql(), SpecListStatement(SpecList::Colour, shared, 5, 7, 1));

    // an object with its own specifications and no rows
    EXPECT_EQ(load(SpecList::Model, ObjectSpecSource{105, 0}, 0, 0),
              (std::vector<ComboEntry>{{"ΧΩΡΙΣ ΜΟΝΤΕΛΟ", 0}}));
}

// ok tells whether the sketch database could be read, found whether a row with that code and type
// exists, and picture holds the picture name taken from that row.
TEST_F(ObjectCardDbTest, SketchDatabaseLookups) {
    const std::string database = DataFolders().Files + "QuellScetches.mdb";
    ScetchLookup lookup = LookupScetch(database, 1, 1);
    EXPECT_TRUE(lookup.ok);
    EXPECT_TRUE(lookup.found);
    EXPECT_EQ(lookup.picture, "001.bmp");
    lookup = LookupScetch(database, 1, 0); // code 1 has no 2D row
    EXPECT_TRUE(lookup.ok);
    EXPECT_FALSE(lookup.found);
    EXPECT_TRUE(LookupScetch(database, 12, 0).found);
    // A database file that does not exist is not ok.
    EXPECT_FALSE(LookupScetch(DataFolders().Files + "None.mdb", 1, 1).ok);
    // Code and type enter the statement in that order.
    EXPECT_EQ(ScetchRecordSource(12, 0), "SELECT * FROM Scetches WHERE Code=12 AND Type=0");
}

} // namespace
