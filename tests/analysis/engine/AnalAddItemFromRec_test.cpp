/*
 * Tests AnalAddItemFromRec, which reads one row of a given kind and appends a work item to the
 * engine's list under the item at the current index, and AnalMakeTimObjCode, which builds a
 * catalogue object's code from placeholders. Before each test the WorkItems fixture loads the
 * tables in kRows, and its helpers give the SELECT for one row with TIM_ID 5. A test builds a
 * design object with Design and sometimes a child with Child, then calls AddFrom with the kind,
 * the position to add under and the query, and reads the new item with At. Shown lists what the
 * engine put before the user, and User or Answer set replies beforehand.
 */
#include "analysis/engine/AnalAddItemFromRec.h"

#include "analysis/engine/AnalMakeDefaultPrnFl.h"
#include "tests/analysis/engine/EngineTestCatalogue.h"

using analysis::AnalyshClass;
using analysis::AnalyshCollection;
using analysis::kItemCatalogueObject;
using analysis::kItemMaterialLine;
using analysis::kItemNote;
using analysis::kItemStructureLink;
using analysis::kItemSubStructure;
using analysis::kItemSubStructureItem;
using morvi::Recordset;

namespace {

using analysis::AnalAddItemFromRec;
using analysis::AnalMakeDefaultPrnFl;
using analysis::AnalMakeTimObjCode;
using analysis::Engine;
using analysis::kAnalStop;

// The same 50 alternating characters as PRN_FL of VORD 1 and SVORD_ITEM 2, so the expected flags
// show whether the row's own flags were taken.
const std::string kFlags = "10101010101010101010101010101010101010101010101010";
// Expected positions 1 to 50 for rows whose PRN_FL is Null.
const std::string kZeros = AnalMakeDefaultPrnFl();

// Material 1 is priced at 10 a piece for specification (1, 1, 1); register object 50 offers
// (1, 1, 1) and (2, 2, 2); the structure rows take their quantities and sizes from formulas.
const std::string kRows = R"sql(
INSERT INTO FUNCTION (ID_FUNCTION, TIM_ID, FUNCTION_DATA) VALUES (20, 5, '58.5'), (21, 5, '59.5');
INSERT INTO YLIKO (ID_YLIKO, TIM_ID, PER_YLIKO, ID_PROM, YL_SMODEL) VALUES (1, 5, 'ΜΕΛΑΜΙΝΗ', 0, 0);
INSERT INTO YL_SMODEL_BP VALUES (5, 1, 1, 1, 1, 1);
INSERT INTO YL_PRICE VALUES (5, 1, 1, 10, 0);
INSERT INTO VORD (ID_VORD, TIM_ID, ID_YLIKO, PER_VORD, NO_OF_ITEMS, COL1_HDR, COL1_FTR,
                  COL1_FUN, COL2_FUN, TIMH_FUN, PRN_FL) VALUES
    (1, 5, 1, 'ΠΛΑΪΝΟ', NULL, 'Μήκος', 'cm', 5, 16, 0, '10101010101010101010101010101010101010101010101010'),
    (2, 5, 1, 'ΡΑΦΙ', 4, '', '', 0, 0, 0, NULL),
    (3, 5, 1, 'ΤΙΠΟΤΑ', 3, '', '', 11, 0, 0, NULL);
INSERT INTO SVORD (ID_SVORD, TIM_ID, SVORD_TYPE, PER_SVORD, PRN_FL) VALUES
    (1, 5, 3, 'ΧΕΡΟΥΛΙΑ', '11111111111111111111111111111111111111111111111111');
INSERT INTO SVORD_ITEM (ID_SVORD_ITEM, TIM_ID, ID_SVORD, SVORD_FUN_L, SVORD_FUN_W, SVORD_FUN_H,
                        SVORD_FUN_ST, SVORD_NO_OF_ITEMS, SVORD_REDIR_TYPE, ID_SVORD_REDIR,
                        SVORD_HANDLE, PER_SVORD, PRN_FL) VALUES
    (1, 5, 1, 5, 0, 0, 0, 2, 0, 7, 1, NULL, NULL),
    (2, 5, 1, 11, 0, 0, 0, 3, 0, 7, 0, 'ΤΙΠΟΤΑ', '10101010101010101010101010101010101010101010101010');
INSERT INTO TIMVORD (ID_TIMVORD, TIM_ID, ID_TIMOBJ, TIMVORD_NO_OF_ITEMS, TIMVORD_FUN_L,
                     TIMVORD_FUN_W, TIMVORD_FUN_H, TIMVORD_FUN_ST, TIMVORD_TYPE,
                     ID_TIMVORD_REDIR, TIMVORD_HANDLE, PRN_FL) VALUES
    (1, 5, 50, 2, 20, 21, 0, 14, 2, 50, 2, NULL),
    (2, 5, 50, 3, 11, 11, 11, 11, 0, 1, 0, NULL);
INSERT INTO TIMOBJ (ID_TIMOBJ, TIM_ID, TOBJ_CODE, TOBJ_CA, TOBJ_SC, TOBJ_GR, TOBJ_SG, TOBJ_AS,
                    TOBJ_SA, TOBJ_L, TOBJ_W, TOBJ_H, TOBJ_STAU, TOBJ_SMODEL, PRN_FL) VALUES
    (50, 5, 'AB%Lx%WxC%X', 1, 1, 1, 1, 1, 1, 60, 50, 70, 1.8, 0,
     '11000000000000000000000000000000000000000000000000'),
    (51, 5, 'X%L', 2, 1, 1, 1, 1, 1, 60, 50, 70, 1.8, 0, NULL),
    (50, 6, 'ΑΛΛΟ', 1, 1, 1, 1, 1, 1, 60, 50, 70, 1.8, 0, NULL);
INSERT INTO TIMSMODEL_BP VALUES (5, 50, 1, 1, 1), (5, 50, 2, 2, 2), (5, 51, 1, 1, 1), (5, 51, 3, 3, 3);
)sql";

// Each test starts from the tables of kRows and an engine list that the test fills itself.
class WorkItems : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // ASSERT_TRUE ends the test at once if the rows fail to load, so no case runs against
        // half-filled tables.
        ASSERT_TRUE(Open(kRows));
    }
    static std::string Vord(int id) {
        return "SELECT * FROM VORD WHERE ID_VORD=" + std::to_string(id) + " AND TIM_ID=5";
    }
    static std::string SVordItem(int id) {
        return "SELECT * FROM SVORD_ITEM WHERE ID_SVORD_ITEM=" + std::to_string(id) +
               " AND TIM_ID=5";
    }
    static std::string TimVord(int id) {
        return "SELECT * FROM TIMVORD WHERE ID_TIMVORD=" + std::to_string(id) + " AND TIM_ID=5";
    }
    // The TIM_ID=5 filter that every helper adds matters most here: TIMOBJ holds ID 50 under
    // TIM_ID 5 and 6, so without it the query would return two rows.
    static std::string TimObj(int id) {
        return "SELECT * FROM TIMOBJ WHERE ID_TIMOBJ=" + std::to_string(id) + " AND TIM_ID=5";
    }
};

// Quantities multiply down the tree and are rounded to whole numbers, halves to even; a Null
// quantity formula takes the parent's quantity.
TEST_F(WorkItems, MaterialLineQuantities) {
    struct Case {
        int vord;
        std::int32_t parentQuantity;
        std::int32_t quantity;
    };
    // With NO_OF_ITEMS Null, VORD 1 copies the parent's quantity. The VORD 2 cases fit only a
    // factor of 2.5 from its formula. 1 x 2.5 = 2.5 rounds to 2, 3 x 2.5 = 7.5 rounds to 8 and 5 x
    // 2.5 = 12.5 rounds to 12, each half going to the even neighbour. A parent of 0 gives 0.
    for (const Case& c : {Case{1, 1, 1}, Case{1, 3, 3}, Case{2, 1, 2}, Case{2, 3, 8},
                          Case{2, 5, 12}, Case{2, 0, 0}}) {
        // The list is emptied for each case, so the design object is always at position 1 and the
        // new line at 2.
        List() = AnalyshCollection();
        Design(60, 50, 70, 1.8F).fun_noofitems = c.parentQuantity;
        AddFrom(kItemMaterialLine, 1, Vord(c.vord));
        // A line whose quantity comes out 0 is removed again, which leaves only the design object.
        const std::int32_t expected = c.quantity == 0 ? 1 : 2;
        ASSERT_EQ(List().Count(), expected) << c.vord << " x " << c.parentQuantity;
        // The engine's own counter must follow the list, including after the removal.
        EXPECT_EQ(Engine().AnalItemCount, expected);
        if (c.quantity != 0) {
            EXPECT_EQ(At(2).fun_noofitems, c.quantity) << c.vord << " x " << c.parentQuantity;
        }
    }
}

TEST_F(WorkItems, MaterialLineFieldsAndPricing) {
    AnalyshClass& design = Design(60, 50, 70, 1.8F);
    design.code = "ΚΒ60";
    design.handle = 2;
    design.notes = "7";
    design.fun_noofitems = 2;
    // The line takes code, handle, notes and length from the design object it is added under. Its
    // quantity is the design's 2 because NO_OF_ITEMS is Null.
    ASSERT_EQ(AddFrom(kItemMaterialLine, 1, Vord(1)), 0);
    const AnalyshClass& line = At(2);
    EXPECT_EQ(line.ctype, kItemMaterialLine);
    EXPECT_EQ(line.Parent, 1);
    EXPECT_EQ(line.Creator, 1);
    EXPECT_EQ(line.ClientSerial, 1);
    EXPECT_EQ(line.RECID, 1);
    EXPECT_EQ(line.yl_id, 1);
    EXPECT_EQ(line.Name, "ΠΛΑΪΝΟ");
    EXPECT_EQ(line.code, "ΚΒ60");
    EXPECT_EQ(line.handle, 2);
    EXPECT_EQ(line.l, 60.0F);
    EXPECT_EQ(line.notes, "7");
    EXPECT_EQ(line.colhdr(1), "Μήκος");
    EXPECT_EQ(line.colftr(1), "cm");
    // Computed values are written with a decimal comma, as "2,5" shows.
    EXPECT_EQ(line.colfun1, "58");
    EXPECT_EQ(line.colfun2, "2,5");
    EXPECT_EQ(line.colfun3, "");
    // The row's own 50 flags, followed by the three that every material line gets.
    EXPECT_EQ(line.prnfl, kFlags + "111");
    // Priced at once: 10 a piece, two pieces, added to the design object.
    EXPECT_EQ(line.descr, "ΜΕΛΑΜΙΝΗ");
    EXPECT_EQ(line.yl_timh, 10);
    // 10 a piece times the line's 2 pieces gives 20. The sum is also added to the design object's
    // cost, checked next.
    EXPECT_EQ(line.TimhFun, "20");
    EXPECT_EQ(At(1).TimhFun, "20");
    // The line's formulas need no answer from the user, so nothing is shown.
    EXPECT_TRUE(Shown().empty());
    // A second line of the same row keeps no captions of its own: it shares the first's.
    ASSERT_EQ(AddFrom(kItemMaterialLine, 1, Vord(1)), 0);
    EXPECT_EQ(At(3).colhdr(1), "Μήκος");
    EXPECT_EQ(At(3).captions, At(2).captions);
}

// An item whose quantity comes out 0 is removed again: a link before its size formulas are
// evaluated, a sub-structure item and a material line after theirs, the line without pricing.
TEST_F(WorkItems, QuantityZeroDropsTheItem) {
    struct Case {
        std::uint8_t kind;
        std::string sql;
        std::vector<std::string> shown; // [ΜΕΤΡΟ] is asked at every evaluation
    };
    const std::vector<Case> cases = {
        {kItemStructureLink, TimVord(2), {}},
        {kItemSubStructureItem, SVordItem(2), {"[DParamDefineFrm]"}},
        {kItemMaterialLine, Vord(3), {"[DParamDefineFrm]"}},
    };
    for (const Case& c : cases) {
        List() = AnalyshCollection();
        User().Clear();
        Design(60, 50, 70, 1.8F).fun_noofitems = 4;
        // The sub-structure at position 2 has quantity 0, so every item added under it multiplies
        // to 0.
        Child(kItemSubStructure, 1, 1).fun_noofitems = 0;
        // Answers the formula dialog beforehand, so the kinds that evaluate their sizes do not
        // stop waiting for input.
        User().AnswerDialog({"DParamDefineFrm", "", {{"Text1", "5"}}});
        AddFrom(c.kind, 2, c.sql);
        EXPECT_EQ(List().Count(), 2) << int(c.kind);
        EXPECT_EQ(Engine().AnalItemCount, 2) << int(c.kind);
        // The link is dropped before its formulas run, so it shows nothing. The other two evaluate
        // first, so the dialog appears once.
        EXPECT_EQ(Shown(), c.shown) << int(c.kind);
        // The design object's cost stays empty because the dropped line is never priced.
        EXPECT_EQ(At(1).TimhFun, "") << int(c.kind);
    }
    // A sub-structure and a catalogue object take the parent's quantity: 0 cuts the branch.
    for (const auto& [kind, sql] :
         {std::pair<std::uint8_t, std::string>{kItemSubStructure, "SELECT * FROM SVORD"},
          {kItemCatalogueObject, TimObj(50)}}) {
        // This reuses the list left by the last case, with the quantity-0 sub-structure still at
        // position 2.
        AddFrom(kind, 2, sql);
        EXPECT_EQ(List().Count(), 2) << int(kind);
    }
}

TEST_F(WorkItems, SubStructureItemAndSubStructureFields) {
    Design(60, 50, 70, 1.8F).fun_noofitems = 2;
    AnalyshClass& sub = Child(kItemSubStructure, 1, 1);
    sub.Name = "ΧΕΡΟΥΛΙΑ";
    sub.handle = 2;
    // The item's Name comes from the sub-structure above it, because the row's PER_SVORD is Null.
    AddFrom(kItemSubStructureItem, 2, SVordItem(1));
    const AnalyshClass& item = At(3);
    EXPECT_EQ(item.RECID, 1);
    EXPECT_EQ(item.l, 58.0F);
    EXPECT_EQ(item.w, 50.0F);
    EXPECT_EQ(item.fun_l, 5);
    EXPECT_EQ(item.fun_w, 0);
    EXPECT_EQ(item.IDRedir, 7);
    EXPECT_EQ(item.TypeRedir, 0);
    EXPECT_EQ(item.descr, ".....");
    EXPECT_EQ(item.Name, "ΧΕΡΟΥΛΙΑ");
    EXPECT_EQ(item.fun_noofitems, 4);
    // handle_indication follows the row's SVORD_HANDLE of 1. The item's handle is 1 as well, not
    // the sub-structure's 2.
    EXPECT_EQ(item.handle_indication, 1);
    EXPECT_EQ(item.handle, 1);
    // PRN_FL is Null, so the default 50 flags are followed by the three of a sub-structure item.
    EXPECT_EQ(item.prnfl, kZeros + "100");

    // Added under the design object, so its quantity is the design's 2, and qtype is the row's
    // SVORD_TYPE 3.
    AddFrom(kItemSubStructure, 1, "SELECT * FROM SVORD WHERE TIM_ID=5");
    const AnalyshClass& s = At(4);
    EXPECT_EQ(s.qtype, 3);
    EXPECT_EQ(s.RECID, 1);
    EXPECT_EQ(s.Name, "ΧΕΡΟΥΛΙΑ");
    EXPECT_EQ(s.fun_noofitems, 2);
    EXPECT_EQ(s.prnfl, kZeros + "100"); // the row's PRN_FL is not read
}

TEST_F(WorkItems, StructureLinkFields) {
    AnalyshClass& object = Design(60, 50, 70, 1.8F);
    object.fun_noofitems = 3;
    object.handle = 1;
    // The object's 3 and the row's quantity give 6. Length and width come from FUNCTION rows 20
    // and 21, 58.5 and 59.5. Height and thickness stay the design object's 70 and 1.8.
    AddFrom(kItemStructureLink, 1, TimVord(1));
    const AnalyshClass& link = At(2);
    EXPECT_EQ(link.RECID, 1);
    EXPECT_EQ(link.fun_noofitems, 6);
    EXPECT_EQ(link.l, 58.5F);
    EXPECT_EQ(link.w, 59.5F);
    EXPECT_EQ(link.h, 70.0F);
    EXPECT_EQ(link.st, 1.8F);
    // 58.5 rounds to 58 and 59.5 to 60, the even neighbour in both cases. 1.8 gives 2.
    EXPECT_EQ(link.fun_l, 58); // the sizes to whole numbers, halves to even
    EXPECT_EQ(link.fun_w, 60);
    EXPECT_EQ(link.fun_st, 2);
    EXPECT_EQ(link.IDRedir, 50);
    EXPECT_EQ(link.TypeRedir, 2);
    // Both handle values follow the row's TIMVORD_HANDLE of 2, not the object's handle of 1.
    EXPECT_EQ(link.handle_indication, 2);
    EXPECT_EQ(link.handle, 2);
    EXPECT_EQ(link.prnfl, kZeros + "000");
}

TEST_F(WorkItems, CatalogueObjectBelowADesignObjectTakesItsRealSizesAndCode) {
    AnalyshClass& design = Design(60, 50, 70, 1.8F);
    design.colfun1 = "64";
    design.handle = 2;
    design.code = "ΚΩΔ";
    // The design object's colfun1 of "64" is its real length, so the new object takes l 64. The
    // code is rebuilt from the row's template with the design's handle 2.
    ASSERT_EQ(AddFrom(kItemCatalogueObject, 1, TimObj(50)), 0);
    const AnalyshClass& object = At(2);
    EXPECT_EQ(object.RECID, 50);
    EXPECT_EQ(object.l, 64.0F);
    EXPECT_EQ(object.code, "*AB64x48xCΔ");
    // Register object 50's own 50 flags, followed by the three of a catalogue object.
    EXPECT_EQ(object.prnfl, "11000000000000000000000000000000000000000000000000101");
    EXPECT_EQ(object.Md, 1); // the design object's specification is among the object's
    EXPECT_TRUE(Shown().empty());

    // The same object when the real sizes are the nominal ones: the design object's code.
    design.colfun1 = "60";
    AddFrom(kItemCatalogueObject, 1, TimObj(50));
    // With the real length back at the nominal 60, every size matches the creator's, so the
    // creator's code is kept.
    EXPECT_EQ(At(3).code, "ΚΩΔ");
}

TEST_F(WorkItems, CatalogueObjectBelowAnotherItemTakesItsSizesAndFlags) {
    Design(60, 50, 70, 1.8F);
    AnalyshClass& item = Child(kItemSubStructureItem, 1);
    item.l = 30;
    item.prnfl = kFlags + "100";
    // Under an item other than the design object, the object takes that item's length and print
    // flags in place of the register row's own flags.
    AddFrom(kItemCatalogueObject, 2, TimObj(50));
    EXPECT_EQ(At(3).l, 30.0F);
    // The item's handle was left at 0, so no letter follows the C.
    EXPECT_EQ(At(3).code, "*AB30x48xC");
    EXPECT_EQ(At(3).prnfl, kFlags + "100");
}

TEST_F(WorkItems, CodeFromPlaceholders) {
    // A bare creator stands in for the design object. Each case copies it and changes only the
    // length and handle.
    AnalyshClass creator;
    creator.l = 60;
    creator.w = 50;
    creator.h = 70;
    creator.st = 1.8F;
    creator.code = "ΣΧΕΔΙΟ";
    struct Case {
        std::string code;
        float l;
        std::int16_t handle;
        std::string expected;
    };
    // The first three cases show %X becoming a letter chosen by the handle, or nothing for handle
    // 0. A leading star marks a code built from the template. The 20-character cut counts
    // characters, not bytes: star 1, ΚΩΔΙΚΟΣ 7, "64,5" 4, "/%L/" 4, "48/" 3 and "7" 1.
    const std::vector<Case> cases = {
        {"AB%Lx%WxC%X", 64, 2, "*AB64x48xCΔ"},
        {"AB%Lx%WxC%X", 64, 1, "*AB64x48xCΑ"},
        {"AB%Lx%WxC%X", 64, 0, "*AB64x48xC"},
        {"AB%Lx%WxC%X", 60, 2, "ΣΧΕΔΙΟ"}, // all four sizes equal the creator's
        {"", 64, 2, "ΣΧΕΔΙΟ"},
        {"%l/%w/%H/%S/%s", 64.5F, 0, "*62,5/50/70/1,8/-0,2"},
        // Only the first of a placeholder is replaced; the code is cut to 20 characters.
        {"ΚΩΔΙΚΟΣ%L/%L/%W/%H", 64.5F, 0, "*ΚΩΔΙΚΟΣ64,5/%L/48/7"},
    };
    for (const Case& c : cases) {
        AnalyshClass item = creator;
        item.l = c.l;
        item.handle = c.handle;
        EXPECT_EQ(AnalMakeTimObjCode(c.code, item, creator), c.expected) << c.code;
    }
}

// Positions 1 to 50 of the print flags from the row (50 "0" where Null), then three by kind.
TEST_F(WorkItems, PrintFlagsByKind) {
    Design(60, 50, 70, 1.8F);
    struct Case {
        std::uint8_t kind;
        std::string sql;
        std::string flags;
    };
    // Row flags where given, then a material line adds 111, a sub-structure item 100, a link 000
    // and a catalogue object 101.
    const std::vector<Case> cases = {
        {kItemMaterialLine, Vord(1), kFlags + "111"},
        {kItemMaterialLine, Vord(2), kZeros + "111"},
        {kItemSubStructureItem, SVordItem(1), kZeros + "100"},
        {kItemStructureLink, TimVord(1), kZeros + "000"},
        {kItemCatalogueObject, TimObj(51), kZeros + "101"},
    };
    for (const Case& c : cases) {
        AddFrom(c.kind, 1, c.sql);
        // The items pile up under the design object, so the last position holds the item just
        // added.
        EXPECT_EQ(At(List().Count()).prnfl, c.flags) << int(c.kind);
    }
    // The design object the fixture made keeps its default flags and three zeros.
    EXPECT_EQ(At(1).prnfl, kZeros + "000");
}

TEST_F(WorkItems, NoteOfASpecialConstruction) {
    Design(60, 50, 70, 1.8F);
    Engine().SpecialConstructionNote = "Σημείωση : ειδική";
    // A note reads no fields, so an empty recordset is enough.
    Recordset none;
    // Set by hand because the function is called directly here rather than through AddFrom. The
    // note's Parent is taken from this index.
    Engine().AnalCurrentIndex = 1;
    EXPECT_EQ(AnalAddItemFromRec(kItemNote, none), 0);
    const AnalyshClass& note = At(2);
    EXPECT_EQ(note.ctype, kItemNote);
    // The note's text comes from SpecialConstructionNote, and it gets status 3, no flags and
    // quantity 0.
    EXPECT_EQ(note.status, 3);
    EXPECT_EQ(note.notes, "Σημείωση : ειδική");
    EXPECT_EQ(note.prnfl, "");
    EXPECT_EQ(note.fun_noofitems, 0);
    EXPECT_EQ(note.Parent, 1);
}

TEST_F(WorkItems, UnknownKindAppendsNothing) {
    Design(60, 50, 70, 1.8F);
    for (std::uint8_t kind : {4, 5, 6, 10}) {
        // Cleared each round so that Shown holds only this kind's message.
        User().Clear();
        // An unknown kind still returns 0, but it appends nothing and reports "error type rec".
        EXPECT_EQ(AddFrom(kind, 1, Vord(1)), 0);
        EXPECT_EQ(List().Count(), 1);
        EXPECT_EQ(Engine().AnalItemCount, 1);
        EXPECT_EQ(Shown(), std::vector<std::string>{"error type rec"});
    }
}

// The mark of a specification still to be asked (minus the design object's position, -1, -1)
// goes to a catalogue object below the design object, and below a link of the same
// classification, without asking.
TEST_F(WorkItems, MarkedSpecificationIsHandedOnWithoutAsking) {
    // The negative specification values are the mark that is handed on.
    Design(60, 50, 70, 1.8F, -4, -1, -1);
    AddFrom(kItemCatalogueObject, 1, TimObj(50));
    EXPECT_EQ(At(2).Md, -4);
    EXPECT_EQ(At(2).CT, -1);
    EXPECT_EQ(At(2).cl, -1);
    // Position 3 is a link under the design object. Catalogue objects added under it at position 4
    // and later still take the mark.
    Child(kItemStructureLink, 1); // classification 1, 1, 1, 1, 1, 1 like register object 50
    AddFrom(kItemCatalogueObject, 3, TimObj(50));
    EXPECT_EQ(At(4).Md, -4);
    EXPECT_TRUE(Shown().empty());

    // Register object 51 is of another category: its specification is asked, every option of
    // the frequency disabled.
    Answer("VordChooseNewProdPath", "OK", {{"Tree1", "MD3CT3CL3IDX1"}, {"Option1", "2"}});
    AddFrom(kItemCatalogueObject, 3, TimObj(51));
    EXPECT_EQ(Shown(), std::vector<std::string>{"[VordChooseNewProdPath]"});
    EXPECT_EQ(At(5).Md, 3);
    EXPECT_EQ(At(5).cl, 3);
    // The dialog recorder must have seen one dialog with the frequency option as sent, and no
    // failures.
    ASSERT_EQ(vordDialogs.Record().size(), 1U);
    EXPECT_EQ(vordDialogs.Record()[0].values.at("Option1"), "2");
    EXPECT_TRUE(vordDialogs.Failures().empty());
}

TEST_F(WorkItems, StoppedSpecificationLeavesTheObjectWithoutOne) {
    Design(60, 50, 70, 1.8F, 3, 1, 1);
    // Nobody answers the question: the stop.
    EXPECT_EQ(AddFrom(kItemCatalogueObject, 1, TimObj(50)), kAnalStop);
    // The object is already in the list when the question stops. It stays there with a zero
    // specification, and the counter includes it.
    ASSERT_EQ(List().Count(), 2);
    EXPECT_EQ(At(2).Md, 0);
    EXPECT_EQ(At(2).CT, 0);
    EXPECT_EQ(At(2).cl, 0);
    EXPECT_EQ(Engine().AnalItemCount, 2);
}

} // namespace
