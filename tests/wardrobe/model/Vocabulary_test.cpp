/*
 * Checks the fixed tables the wardrobe model reads: part-type names by code, the eight door types
 * and their material names, the door-colour and carcass product lists, and the groove models. It
 * also checks two containers: the bounded product list and the selection group that keeps growing.
 * The last checks cover which design state InitDesignerData resets. Tests that read global tables
 * first create a FreshDesigner, which gives each test its own designer state. BuildMiniWardrobe
 * fills that state with a small design before the reset test changes it.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "tests/wardrobe/fixtures/MiniWardrobe.h"
#include "wardrobe/model/DoorMaterialNames.h"
#include "wardrobe/model/DoorTypeTable.h"
#include "wardrobe/model/ObjTypeCodes.h"
#include "wardrobe/model/ProductSets.h"

using namespace wardrobe;

namespace {

// The map is the whole expected vocabulary. Some names appear under two codes, such as 17 and 33
// or 106 and 124, so a lookup must go by code and never by name.
TEST(ObjTypeName, NamesEveryCodeAndNothingElse) {
    const std::map<int, std::string> names = {
        {1, "ΟΡΘΟΣΤΑΤΗΣ ΑΚΡΑΙΟΣ"},
        {2, "ΟΡΘΟΣΤΑΤΗΣ ΜΕΣΑΙΟΣ"},
        {3, "ΠΑΤΟΣ"},
        {4, "ΠΛΑΤΗ"},
        {5, "ΠΟΡΤΑ"},
        {6, "ΜΕΝΤΕΣΕΣ (Π12)"},
        {7, "ΦΥΡΑΜΙ"},
        {8, "ΒΙΔΑ ΦΥΡΑΜΙΟΥ"},
        {9, "ΠΗΧΑΚΙ ΣΥΡΟΜΕΝΗΣ"},
        {10, "ΦΑΣΑ ΦΥΣΑΡΜΟΝΙΚΑΣ"},
        {11, "ΒΟΥΡΤΣΑΚΙ ΧΟΝΔΡΟ"},
        {12, "ΒΟΥΡΤΣΑΚΙ ΨΙΛΟ"},
        {13, "ΤΑΙΝΙΑ ΓΙΑ ΒΟΥΡΤΣΑΚΙ ΨΙΛΟ"},
        {14, "ΝΤΙΖΑ"},
        {15, "ΧΕΡΟΥΛΙ"},
        {16, "ΧΕΙΡΟΛΑΒΗ ΑΛΟΥΜΙΝΙΟΥ"},
        {17, "ΦΑΣΕΣ ΜΕΛΑΜ. ΓΙΑ ΒΑΣΗ"},
        {18, "ΡΕΓΟΥΛΑΤΟΡΟΣ ΒΑΣΗΣ"},
        {19, "ΜΗΧΑΝΙΣΜΟΣ ΣΥΡΟΜ 2"},
        {20, "ΜΗΧΑΝΙΣΜΟΣ ΣΥΡΟΜ 3"},
        {21, "ΠΡΟΦΙΛ ΒΑΣΗΣ ΣΥΡΟΜ"},
        {22, "ΠΡΟΦΙΛ ΟΡΟΦΗΣ ΣΥΡΟΜ"},
        {23, "ΜΗΧΑΝΙΣΜΟΣ ΦΥΣΑΡΜ 4"},
        {24, "ΜΗΧΑΝΙΣΜΟΣ ΦΥΣΑΡΜ 6"},
        {25, "ΠΡΟΦΙΛ ΒΑΣΗΣ ΦΥΣΑΡΜ"},
        {26, "ΠΡΟΦΙΛ ΟΡΟΦΗΣ ΦΥΣΑΡΜ"},
        {27, "ΜΗΧΑΝΙΣΜΟΣ ΣΠΑΣΤΗΣ"},
        {28, "ΠΡΟΦΙΛ ΒΑΣΗΣ ΣΠΑΣΤΗΣ"},
        {29, "ΠΡΟΦΙΛ ΟΡΟΦΗΣ ΣΠΑΣΤΗΣ"},
        {30, "ΧΕΙΡΟΛΑΒΗ ΑΛΟΥΜΙΝΙΟΥ ΣΤΕΝΗ"},
        {31, "ΜΕΝΤΕΣΕΣ ΜΕ ΓΟΝΑΤΟ"},
        {32, "Ετικέτα"},
        {33, "ΦΑΣΕΣ ΜΕΛΑΜ. ΓΙΑ ΒΑΣΗ"},
        {34, "ΤΑΚΑΚΙ ΜΕΝΤ."},
        {101, "ΣΩΛΗΝΑΣ"},
        {102, "ΡΑΦΙ"},
        {103, "ΑΣΑΝΣΕΡ"},
        {104, "ΣΥΡΤΑΡΙΕΡΑ 3Σ 45cm"},
        {105, "ΣΥΡΤΑΡΙΕΡΑ 4Σ 45cm"},
        {106, "ΚΑΤΑΦΡΑΓΗ"},
        {107, "ΡΑΦΙ ΔΙΑΧΩΡΙΣΤΙΚΟ"},
        {108, "ΡΑΦΙ ΠΡΟΣΘΗΚΗΣ"},
        {109, "ΚΑΠΑΚΙ ΣΥΡΤΑΡΙΕΡΑΣ"},
        {110, "ΚΑΘΡΕΠΤΗΣ"},
        {111, "ΣΥΡΜΑΤΙΝΑ ΚΑΛΑΘΙΑ"},
        {112, "ΣΥΡΤΑΡΙΕΡΑ 3Σ 70cm"},
        {113, "ΣΥΡΤΑΡΙΕΡΑ 4Σ 70cm"},
        {114, "ΣΥΡΤΑΡΙΕΡΑ 3Σ 80cm"},
        {115, "ΣΥΡΤΑΡΙΕΡΑ 4Σ 80cm"},
        {116, "ΦΩΛΙΑ ΣΩΛΗΝΑ"},
        {117, "ΡΑΦΙΕΡΑ 40cm"},
        {118, "ΣΤΑΣΕΙΣ ΡΑΦΙΟΥ"},
        {119, "ΣΥΡΜΑΤΙΝΟ ΚΑΛΑΘΙ 45cm"},
        {120, "ΣΥΡΜΑΤΙΝΟ ΚΑΛΑΘΙ 70cm"},
        {121, "ΣΥΡΜΑΤΙΝΟ ΚΑΛΑΘΙ 80cm"},
        {122, "ΣΥΡΜΑΤΙΝΟ ΚΑΛΑΘΙ 90cm"},
        {123, "ΣΥΡΜΑΤΙΝΟ ΚΑΛΑΘΙ 100cm"},
        {124, "ΚΑΤΑΦΡΑΓΗ"},
    };
    // The map holds 58 codes (34 from 1 to 34 and 24 from 101 to 124). Matching kObjTypeCodeCount
    // means no code exists that the test does not list.
    ASSERT_EQ(names.size(), static_cast<std::size_t>(kObjTypeCodeCount));
    // The range spans the gaps around both blocks, so negative codes, 0, 35 to 100 and 125 to 130
    // must all give "Not Found".
    for (int code = -2; code <= 130; ++code) {
        const auto named = names.find(code);
        const std::string expected = named == names.end() ? "Not Found" : named->second;
        EXPECT_EQ(ObjTypeName(static_cast<std::int16_t>(code)), expected) << code;
    }
    // 32767 is the largest std::int16_t, so the test also checks the far end of the argument's
    // range.
    EXPECT_EQ(ObjTypeName(32767), "Not Found");
}

TEST(DoorTypeTable, HoldsTheEightTypes) {
    struct Row {
        const char* name;
        std::vector<std::int16_t> widths;
        std::int16_t side;
        std::vector<std::int16_t> materials;
        std::int16_t minTotal;
    };
    // Each row is in type-id order: id 1 is rows[0]. The fields are the name, the listed widths,
    // the side choice, the material codes of the models in order, and the smallest total width.
    const Row rows[] = {
        {"Ανοιγ.Μονόφυλλη", {30, 35, 40, 45, 50, 60}, -1, {1, 2, 4}, 30},
        {"Ανοιγ.Δίφυλλη", {60, 70, 80, 90, 100, 120}, 0, {1, 2, 4}, 60},
        {"Συρόμενη Δίφυλλη", {140, 160, 180, 200, 240}, -1, {2, 3, 4}, 140},
        {"Συρόμενη Τρίφυλλη", {210, 240, 270, 300, 360}, 0, {2, 3, 4}, 210},
        {"Σπαστή Δίφυλλη", {60, 70, 80, 90, 100}, -1, {2, 1}, 60},
        {"Φυσαρμόνικα (4Π)", {120, 140, 160}, 0, {2, 1}, 120},
        {"Φυσαρμόνικα (6Π)", {180, 210, 240}, 0, {2, 1}, 180},
        {"Χωρίς Πόρτα", {30, 35, 40, 45, 50, 60, 70, 80, 90, 100, 120}, 0, {5}, 30},
    };
    EXPECT_EQ(DoorTypeCount, 8);
    for (std::int16_t id = 1; id <= DoorTypeCount; ++id) {
        const Row& row = rows[id - 1];
        const DoorTypeRec& type = DoorTypeTable(id);
        EXPECT_EQ(type.TypeName, row.name);
        EXPECT_EQ(type.TypeId, id);
        EXPECT_EQ(type.MinTotalWidth, row.minTotal);
        EXPECT_EQ(type.SideChoice, row.side) << id;
        ASSERT_EQ(type.WidthCount, static_cast<std::int16_t>(row.widths.size())) << id;
        // Widths has more slots than WidthCount. Slots past the count must hold 0, not left-over
        // values.
        for (std::size_t i = 0; i < type.Widths.size(); ++i) {
            EXPECT_EQ(type.Widths[i], i < row.widths.size() ? row.widths[i] : 0) << id;
        }
        ASSERT_EQ(type.ModelCount, static_cast<std::int16_t>(row.materials.size())) << id;
        // Only the first ModelCount models are compared. For example, type 5 lists materials 2
        // then 1, so Models[0] is 2 and Models[1] is 1.
        for (std::size_t i = 0; i < row.materials.size(); ++i) {
            EXPECT_EQ(type.Models[i].MaterialCode, row.materials[i]) << id;
        }
    }
    EXPECT_EQ(DoorTypeTable(3).Models[0].ModelFlag, -1);
    // Type ids run from 1 to 8. Both 0 and 9 must throw rather than index past the table.
    EXPECT_THROW(DoorTypeTable(0), std::out_of_range);
    EXPECT_THROW(DoorTypeTable(9), std::out_of_range);

    const std::vector<std::string> materials = {"",    "Βακελίτης", "Μελαμίνη", "MDF με καΐτια",
                                                "MDF", "---"};
    // Code 0 maps to the empty string, and code 6, one past the last, also gives an empty string
    // instead of throwing.
    for (std::int16_t code = 0; code <= 5; ++code) {
        EXPECT_EQ(DoorMaterialNames(code), materials[static_cast<std::size_t>(code)]);
    }
    EXPECT_EQ(DoorMaterialNames(6), "");
}

TEST(ProductSets, EveryListHoldsItsEntries) {
    FreshDesigner designer;
    // The FreshDesigner has already built the tables once. The counts below show that a second
    // call does not append a second copy.
    InitProductSetTables(); // a second run builds the same tables
    // Indexed by material minus one: material 1 holds 90 colours, material 2 holds 48, materials 3
    // and 4 hold 3 each, and material 5 holds 1.
    const std::int16_t counts[] = {90, 48, 3, 3, 1};
    for (std::int16_t material = 1; material <= 5; ++material) {
        EXPECT_EQ(DoorColourTables(material).Count(), counts[material - 1]) << material;
        // Entries are numbered from 1, so number 0 is out of range for every list.
        EXPECT_THROW(DoorColourTables(material).Entry(0), std::out_of_range);
    }
    EXPECT_EQ(CarcassTypeList().Count(), 6);

    struct Entry {
        std::int16_t material; // 0: the carcass list
        std::int16_t number;
        ProdSetRec expected;
    };
    const Entry entries[] = {
        {1, 1, ProdSetRec(2, 1, 7, 0, " 700", "ΠΗΧΑΚΙ ΛΕΠΤΟ")},
        {1, 6, ProdSetRec(2, 1, 13, 0, " 700", "ΧΩΡΙΣ ΠΕΡΙΘΩΡΙΑ")},
        {1, 7, ProdSetRec(2, 2, 7, 0, " 701", "ΠΗΧΑΚΙ ΛΕΠΤΟ")},
        {1, 72, ProdSetRec(2, 12, 13, 0, " 766 ΑΧΛΑΔΙΑ", "ΧΩΡΙΣ ΠΕΡΙΘΩΡΙΑ")},
        {1, 73, ProdSetRec(2, 156, 10, 0, " 601", "PVC")},
        {1, 81, ProdSetRec(2, 164, 10, 0, " 609", "PVC")},
        {1, 82, ProdSetRec(2, 165, 62, 0, " 801", "PVC")},
        {1, 90, ProdSetRec(2, 173, 62, 0, " 809", "PVC")},
        {2, 1, ProdSetRec(2, 14, 9, 0, "   Γ.Μ. F7412", "PVC 1.5mm")},
        {2, 3, ProdSetRec(2, 14, 12, 0, "   Γ.Μ. F7412", "ΣΟΚΟΡΟ")},
        {2, 48, ProdSetRec(2, 25, 13, 0, "   K2554-18, ΚΕΛΕΜΠΕ", "ΧΩΡΙΣ ΠΕΡΙΘΩΡΙΑ")},
        {3, 2, ProdSetRec(1, 0, 3, 3, "ΚΑΡΥΔΙΑ", "")},
        {4, 3, ProdSetRec(1, 0, 5, 5, "ΚΕΡΑΣΙΑ", "")},
        {5, 1, ProdSetRec(1, 0, 4, 4, "---", "")},
        {0, 1, ProdSetRec(1, 0, 1, 1, "ΛΕΥΚΟ", "")},
        {0, 6, ProdSetRec(1, 0, 6, 6, "ΚΕΛΕΜΠΕΚΙ", "")},
    };
    // Material 0 selects the carcass list, which has 6 entries. Any other value selects that
    // material's colour list, and the entry number is 1-based within it.
    for (const Entry& e : entries) {
        const ProdSetList& list =
            e.material == 0 ? CarcassTypeList() : DoorColourTables(e.material);
        EXPECT_EQ(list.Entry(e.number), e.expected) << e.material << "/" << e.number;
    }
    // The twelfth decor's name is cut to 20 characters; every text is 20 wide.
    EXPECT_EQ(DoorColourTables(2).Entry(48).text1, "   K2554-18, ΚΕΛΕΜΠΕ");
    // An empty text is padded with 20 spaces rather than left empty.
    EXPECT_EQ(DoorColourTables(1).Entry(1).text3, std::string(20, ' '));
    // A fresh designer starts on carcass entry 4. Its codes are the Prodset {1, 0, 4, 4}, which
    // matches the carcass entry {0, 6, ...} pattern of the same list.
    EXPECT_EQ(CurrentProductSet(), CarcassTypeList().Entry(4).Codes());
    EXPECT_EQ(CurrentProductSet(), (Prodset{1, 0, 4, 4}));

    std::vector<std::string> grooves;
    for (const GrooveModel& model : GrooveModelTable()) {
        // Each label joins the model's text with its code written as a decimal number, in table
        // order.
        grooves.push_back(model.text + std::to_string(model.code));
    }
    EXPECT_EQ(grooves, (std::vector<std::string>{"3-1", "4-2", "3+3", "4+4"}));
}

TEST(ProductSets, AListHoldsAtMostAHundred) {
    ProdSetList list;
    // This fills the list to exactly kMaxEntries, which is 100 as the count check below shows.
    for (int i = 0; i < ProdSetList::kMaxEntries; ++i) {
        list.Append(ProdSetRec());
    }
    // The 101st append throws length_error and leaves the count at 100.
    EXPECT_THROW(list.Append(ProdSetRec()), std::length_error);
    EXPECT_EQ(list.Count(), 100);
}

TEST(InitDesignerData, ResetsTheDesignAndKeepsTheRest) {
    FreshDesigner designer;
    BuildMiniWardrobe();
    // Each value set here differs from its default, so the checks after the reset can tell a reset
    // field from a kept one.
    DesignParams().CarcassType = std::int16_t{3};
    DesignParams().Param2 = std::int16_t{7};
    CurrentProductSet() = Prodset{1, 0, 2, 2};
    EditorState().CurObj = 5;
    EditorState().ProgressFlag = -1;
    GroupList().Add(5);
    GroupList().Add(6);
    BufferCatalogue().SetName("ZOR 7.3");
    DoorNodeCode() = 0;
    // Copied before the reset so the rows can be compared afterwards.
    const std::vector<SectionRow> rows = SectionRows();

    InitDesignerData();
    EXPECT_EQ(DesignObjects().Count(), 0);
    EXPECT_EQ(DesignAreas().Count(), 0);
    // The kind is checked as well as the value, so the reset must store an Integer and not some
    // other kind that compares equal to 1.
    EXPECT_EQ(DesignParams().CarcassType.GetKind(), Variant::Kind::Integer);
    EXPECT_EQ(DesignParams().CarcassType, 1);
    EXPECT_EQ(DesignParams().Param2, 1);
    // DoorNodeCode was set to 0 above, so reading 165 shows the reset rewrote it.
    EXPECT_EQ(DoorNodeCode(), 165);
    EXPECT_EQ(CurrentProductSet(), (Prodset{1, 0, 4, 4}));
    EXPECT_EQ(DoorColourTables(1).Count(), 90);
    // Kept as the previous call left them.
    EXPECT_EQ(DesignParams().HeightMm, 2400);
    EXPECT_EQ(DesignParams().SectionsTotal, 60);
    EXPECT_EQ(SectionRows(), rows);
    EXPECT_EQ(ShowDoorsFlag(), 1);
    EXPECT_EQ(EditorState().CurObj, 5);
    EXPECT_EQ(EditorState().ProgressFlag, -1);
    EXPECT_EQ(GroupList().Count(), 2);
    EXPECT_EQ(GroupList().Slot(2), 6);
    // Only the first 7 characters are compared, because the stored name may carry padding after
    // "ZOR 7.3".
    EXPECT_EQ(BufferCatalogue().TIM_NAME.substr(0, 7), "ZOR 7.3");
}

TEST(GroupList, GrowsBeyondTwentyMembers) {
    SelectionGroup group;
    // The group gets 25 positions, more than twenty. Each slot keeps the position added in that
    // order, so Slot(21) returns 21.
    for (std::int32_t position = 1; position <= 25; ++position) {
        group.Add(position);
    }
    EXPECT_EQ(group.Count(), 25);
    EXPECT_EQ(group.Slot(21), 21);
    // Slots are numbered from 1, so Slot(0) throws.
    EXPECT_THROW(group.Slot(0), std::out_of_range);
    group.Clear();
    EXPECT_EQ(group.Count(), 0);
}

} // namespace
