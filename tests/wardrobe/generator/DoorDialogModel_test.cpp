// What the door-openings dialog shows and decides, without a window: the parameters from the
// size boxes, the budget of the openings and its colours, the door-type locks, the rows and their
// choices, the carcass type, Next, and the rows of a stored design shown again.
#include <gtest/gtest.h>

#include "platform/numbers/NumberText.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/TestUi.h"
#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "tests/wardrobe/generator/DoorGrid.h"
#include "wardrobe/generator/DoorDialogModel.h"
#include "wardrobe/model/DesignText.h"
#include "wardrobe/model/ObjTypeCodes.h"
#include "wardrobe/model/ProductSets.h"

using morvi::ResetNumberSettings;

using namespace wardrobe;
using doorgrid::kLeft;
using doorgrid::kRight;

namespace {

class DoorDialogModelTest : public ::testing::Test {
protected:
    // Number settings are reset before and after each test, so the comma decimal the texts below
    // expect ("240,5") holds here, and a test that changes the settings leaves nothing behind.
    DoorDialogModelTest() { ResetNumberSettings(); }
    ~DoorDialogModelTest() override { ResetNumberSettings(); }

    // The door types locked now, in order.
    std::vector<std::int16_t> Locked() const {
        // Door type ids run from 1 to 8, so the list is ascending and holds at most eight ids; a
        // size of 8 means every type is locked.
        std::vector<std::int16_t> locked;
        for (std::int16_t id = 1; id <= 8; ++id) {
            if (model_.IsTypeLocked(id)) {
                locked.push_back(id);
            }
        }
        return locked;
    }
    // Parameters are held as Variant and some are set from std::int16_t, so they are read back as
    // double to compare with plain numbers.
    static double Param(const Variant& value) { return value.Number(); }
    // Typing alone does not recalculate. The parameters and the budget change only when a size box
    // loses focus, so the helper does both, as the dialog would.
    void SetHeight(const std::string& text) {
        model_.SetHeightText(text);
        model_.SizeBoxLostFocus();
    }

    // Members are constructed in declaration order, so the registry, designer and UI exist before
    // model_ is built and are destroyed after it.
    TestRegistry registry_;
    FreshDesigner designer_;
    TestUi ui_;
    DoorDialogModel model_;
};

TEST_F(DoorDialogModelTest, ANewWardrobeOpensWithTheDefaultSizes) {
    model_.Load();
    EXPECT_EQ(model_.HeightText(), "280");
    EXPECT_EQ(model_.LengthText(), "300");
    EXPECT_EQ(DoorDialogModel::DepthText(), "60");
    const DesignParameters& p = DesignParams();
    // The boxes are in centimetres and the parameters in millimetres, so "280" becomes 2800.
    EXPECT_EQ(Param(p.HeightMm), 2800);
    EXPECT_EQ(Param(p.LengthMm), 3000);
    EXPECT_EQ(Param(p.S32Height), 2753);
    EXPECT_EQ(Param(p.CarcassHeight), 2753);
    EXPECT_EQ(Param(p.UsableLength), 2955);
    EXPECT_EQ(Param(p.MaxDoorLength), 2925);
    // The shown maximum is a multiple of 10 cm at or under MaxDoorLength: 2925 mm, which is 292.5
    // cm, shows as "290".
    EXPECT_EQ(model_.MaxLengthText(), "290");
    EXPECT_EQ(model_.TotalText(), "0");
    EXPECT_EQ(model_.RestText(), "0");
    EXPECT_EQ(model_.TotalColour(), kDesignedTextColour);
    // With no rows the total and the rest are both "0" and Next is still enabled here, whereas
    // deleting the last row later leaves Next disabled.
    EXPECT_TRUE(model_.NextEnabled());
    // Types 6 and 7 are locked before any row is added.
    EXPECT_EQ(Locked(), (std::vector<std::int16_t>{6, 7}));
    ASSERT_EQ(model_.DoorTypes().size(), 8U);
    EXPECT_EQ(model_.DoorTypes()[2].Key, "N3");
    EXPECT_EQ(model_.DoorTypes()[2].Text, "Συρόμενη Δίφυλλη");
    EXPECT_EQ(model_.DoorTypes()[5].Picture(), "imglock");
    EXPECT_EQ(model_.DoorTypes()[0].Picture(), "imgnormal");
    EXPECT_EQ(model_.RowCount(), 0);
    // The carcass colours as stored (20 characters), the design's (1, 0, 4, 4) chosen.
    ASSERT_EQ(model_.CarcassColours().size(), 6U);
    EXPECT_EQ(model_.CarcassColours()[3], "ΟΞΥΑ" + std::string(16, ' '));
    EXPECT_EQ(model_.CarcassColourChoice(), 3);
    EXPECT_EQ(model_.CarcassTypeCaption(), "Τύπος 1");
    EXPECT_TRUE(ui_.Texts().empty());
}

TEST_F(DoorDialogModelTest, CarcassTypeFourTakesMoreOfTheLength) {
    DesignParams().CarcassType = std::int16_t{4};
    model_.Load();
    // Carcass type 4 takes 80 mm more of the usable length (2955 to 2875) and 100 mm more of the
    // door length (2925 to 2825), which drops the shown maximum from 290 to 280.
    EXPECT_EQ(Param(DesignParams().UsableLength), 2875);
    EXPECT_EQ(Param(DesignParams().MaxDoorLength), 2825);
    EXPECT_EQ(model_.MaxLengthText(), "280");
}

// The dialog opens again (Back from the editor, an edit) over a design whose carcass type was
// chosen earlier: the caption and picture show that type, not the designed "Τύπος 1".
TEST_F(DoorDialogModelTest, TheCarcassTypeCaptionFollowsTheDesign) {
    struct Case {
        double type;
        const char* caption;
        const char* picture;
    };
    for (const Case& c : {Case{4, "Τύπος 4", "brimotype4"}, Case{2, "Τύπος 2", "brimotype2"},
                          Case{1, "Τύπος 1", "brimotype1"}, Case{0, "Τύπος 1", "brimotype1"},
                          Case{7, "Τύπος 1", "brimotype1"}}) {
        SCOPED_TRACE(c.type);
        DesignParams().CarcassType = c.type;
        // A fresh model is built for each case so that Load reads the carcass type just written;
        // types 0 and 7 fall back to type 1.
        DoorDialogModel model;
        model.Load();
        EXPECT_EQ(model.CarcassTypeCaption(), c.caption);
        EXPECT_EQ(model.CarcassTypePicture(), c.picture);
    }
}

TEST_F(DoorDialogModelTest, AStoredSizeOpensAsItsCentimetres) {
    DesignParams().HeightMm = std::int16_t{2405};
    DesignParams().LengthMm = std::int16_t{1500};
    // This product set matches none of the listed carcass colours, so the colour choice below is
    // -1.
    CurrentProductSet() = Prodset{9, 9, 9, 9};
    model_.Load();
    // 2405 mm is 240.5 cm, written with the comma the reset number settings give; the stored
    // millimetres are left unchanged.
    EXPECT_EQ(model_.HeightText(), "240,5");
    EXPECT_EQ(model_.LengthText(), "150");
    EXPECT_EQ(Param(DesignParams().HeightMm), 2405);
    EXPECT_EQ(model_.CarcassColourChoice(), -1);
}

TEST_F(DoorDialogModelTest, HeightsOnThe32MillimetreGrid) {
    model_.Load();
    struct HeightCase {
        const char* text;
        double heightMm;
        double s32;
        double carcass;
        bool nextAllowed;
    };
    // Unreadable text reads as 0. From 3100 mm up, the carcass height stays at 2945 while the
    // 32-mm height keeps growing. Negative, too small (185 mm) and too large (40000 mm) heights
    // refuse Next, while 300 mm is allowed.
    const HeightCase cases[] = {
        {"300", 3000, 2945, 2945, true},     {"310", 3100, 3041, 2945, true},
        {"abc", 0, -31, -31, false},         {"18,5", 185, 129, 129, false},
        {"30", 300, 257, 257, true},         {"-20", -200, -255, -255, false},
        {"4000", 40000, 39969, 2945, false},
    };
    // A type-8 row is added first, so whether Next is allowed turns on the height alone.
    model_.AddRow(8);
    for (const HeightCase& c : cases) {
        SCOPED_TRACE(c.text);
        SetHeight(c.text);
        EXPECT_EQ(Param(DesignParams().HeightMm), c.heightMm);
        EXPECT_EQ(Param(DesignParams().S32Height), c.s32);
        EXPECT_EQ(Param(DesignParams().CarcassHeight), c.carcass);
        EXPECT_EQ(model_.NextEnabled(), c.nextAllowed);
        // For each case, NextProblem is empty exactly when Next is allowed.
        EXPECT_EQ(model_.NextProblem().empty(), c.nextAllowed);
    }
}

TEST_F(DoorDialogModelTest, NextIsRefusedWhileTheSizesMakeNoWardrobe) {
    model_.Load();
    ASSERT_TRUE(model_.AddRow(1));
    // Typed but not yet left: Next reads the box itself.
    model_.SetHeightText("abc");
    EXPECT_EQ(model_.Next(), DoorDialogModel::NextResult::Refused);
    EXPECT_EQ(model_.NextProblem(), "Το ύψος πρέπει να είναι θετικός αριθμός.");
    EXPECT_FALSE(model_.NextEnabled());
    // A refused Next builds no objects and sets no tag, so the dialog stays open over an unchanged
    // design.
    EXPECT_EQ(DesignObjects().Count(), 0);
    EXPECT_EQ(model_.Tag(), "");

    SetHeight("280");
    model_.SetLengthText("0");
    model_.SizeBoxLostFocus();
    EXPECT_EQ(model_.NextProblem(), "Το συνολικό μήκος πρέπει να είναι θετικός αριθμός.");
    EXPECT_EQ(model_.Next(), DoorDialogModel::NextResult::Refused);

    model_.SetLengthText("300");
    SetHeight("10"); // the areas would be 146 mm short
    EXPECT_NE(model_.NextProblem().find("πολύ μικρό"), std::string::npos);
    SetHeight("280");
    // Back at 280 cm the problem text clears, and the same row builds.
    EXPECT_EQ(model_.NextProblem(), "");
    EXPECT_EQ(model_.Next(), DoorDialogModel::NextResult::Built);
}

TEST_F(DoorDialogModelTest, RowsLockTheTypesTheyCannotStandBeside) {
    model_.Load();
    ASSERT_TRUE(model_.AddRow(1));
    EXPECT_EQ(Locked(), (std::vector<std::int16_t>{6, 7}));
    ASSERT_TRUE(model_.AddRow(3));
    EXPECT_EQ(Locked(), (std::vector<std::int16_t>{3, 4, 5, 6, 7})); // 3 and 4 by the budget
    // Type 5 is locked now, so AddRow refuses it and the row count stays at 2.
    EXPECT_FALSE(model_.AddRow(5));
    EXPECT_EQ(model_.RowCount(), 2);

    // Rows are numbered from 1; deleting the second before the first keeps each index pointing at
    // an existing row.
    model_.DeleteRow(2);
    model_.DeleteRow(1);
    ASSERT_TRUE(model_.AddRow(5));
    // On its own, a type-5 row locks 3 and 4 besides the standing 6 and 7.
    EXPECT_EQ(Locked(), (std::vector<std::int16_t>{3, 4, 6, 7}));
    EXPECT_FALSE(model_.AddRow(3));
    EXPECT_FALSE(model_.AddRow(6));
    // Ids outside 1 to 8 are refused just like locked ones.
    EXPECT_FALSE(model_.AddRow(0));
    EXPECT_FALSE(model_.AddRow(9));
}

TEST_F(DoorDialogModelTest, TheBudgetLocksWhatNoLongerFits) {
    model_.Load();
    ASSERT_TRUE(model_.AddRow(8));
    ASSERT_TRUE(model_.AddRow(8));
    // Two rows at 120 cm take 240 of the 290-cm maximum; with 50 cm left, types 2 to 7 are locked
    // and only 1 and 8 stay open.
    model_.ChooseWidth(1, "120");
    model_.ChooseWidth(2, "120");
    EXPECT_EQ(model_.TotalLength(), 240);
    EXPECT_EQ(Locked(), (std::vector<std::int16_t>{2, 3, 4, 5, 6, 7}));

    // A sum equal to the maximum fits: "0" left, green, Next allowed, every type locked.
    model_.ChooseWidth(2, "50");
    ASSERT_TRUE(model_.AddRow(8));
    model_.ChooseWidth(3, "120");
    // 120 + 50 + 120 = 290, exactly the maximum.
    EXPECT_EQ(model_.TotalText(), "290");
    EXPECT_EQ(model_.RestText(), "0");
    EXPECT_EQ(model_.TotalColour(), kTotalFitsColour);
    EXPECT_TRUE(model_.TypeListEnabled());
    EXPECT_TRUE(model_.NextEnabled());
    // Every type is locked, yet the type list stays enabled: locking a type and enabling the list
    // are decided apart.
    EXPECT_EQ(Locked().size(), 8U);

    // Past the budget: dark red, no rows to add, no Next, a negative rest; lower again: back.
    model_.ChooseWidth(2, "60");
    // 120 + 60 + 120 = 300, which is 10 over the 290 maximum.
    EXPECT_EQ(model_.RestText(), "-10");
    EXPECT_EQ(model_.TotalColour(), kTotalTooLongColour);
    EXPECT_FALSE(model_.TypeListEnabled());
    EXPECT_FALSE(model_.NextEnabled());
    EXPECT_FALSE(model_.AddRow(8));
    // Next is refused while the total is over the budget, matching NextEnabled.
    EXPECT_EQ(model_.Next(), DoorDialogModel::NextResult::Refused);
    model_.ChooseWidth(2, "40");
    // 120 + 40 + 120 = 280, which leaves 10.
    EXPECT_EQ(model_.RestText(), "10");
    EXPECT_EQ(model_.TotalColour(), kTotalFitsColour);
    EXPECT_TRUE(model_.TypeListEnabled());
    EXPECT_TRUE(model_.NextEnabled());
    EXPECT_EQ(Locked().size(), 8U); // 30 more would not fit either
}

TEST_F(DoorDialogModelTest, ANewRowAndItsChoices) {
    model_.Load();
    ASSERT_TRUE(model_.AddRow(3));
    const DoorGridRow& row = model_.Row(1);
    EXPECT_EQ(row.TypeName, "Συρόμενη Δίφυλλη");
    EXPECT_EQ(row.Models, (std::vector<std::string>{"Μελαμίνη", "MDF με καΐτια", "MDF"}));
    EXPECT_EQ(row.ModelChoice, 0);
    EXPECT_EQ(row.Widths, (std::vector<std::string>{"140", "160", "180", "200", "240"}));
    EXPECT_EQ(row.WidthText, "140");
    EXPECT_TRUE(row.HasSide);
    EXPECT_EQ(row.SideText(), "Αριστερή");
    EXPECT_EQ(row.TypeIdText, "3");
    ASSERT_EQ(row.Finishes.size(), 48U);
    EXPECT_EQ(row.Finishes[0], "Γ.Μ. F7412 PVC 1.5mm ");
    EXPECT_EQ(row.FinishChoice, 0);
    // The new row's first width, 140, counts in the total at once.
    EXPECT_EQ(model_.TotalText(), "140");

    model_.ChooseFinish(1, 5);
    model_.ChooseModel(1, 2); // MDF: its three colours, the first chosen
    EXPECT_EQ(model_.Row(1).Finishes,
              (std::vector<std::string>{"ΟΞΥΑ  ", "ΚΑΡΥΔΙΑ  ", "ΚΕΡΑΣΙΑ  "}));
    // Changing the model replaces the finish list and moves the finish chosen before (5) back to
    // 0.
    EXPECT_EQ(model_.Row(1).FinishChoice, 0);

    ASSERT_TRUE(model_.AddRow(8));
    // A type-8 row has no side, and its side shows as "---".
    EXPECT_FALSE(model_.Row(2).HasSide);
    EXPECT_EQ(model_.Row(2).SideText(), "---");
}

TEST_F(DoorDialogModelTest, MovingAndDeletingRows) {
    model_.Load();
    model_.AddRow(1);
    model_.AddRow(8);
    // Moves past either end return false and change nothing.
    EXPECT_FALSE(model_.MoveRow(1, -1));
    EXPECT_FALSE(model_.MoveRow(2, +1));
    EXPECT_TRUE(model_.MoveRow(2, -1));
    EXPECT_EQ(model_.Row(1).TypeIdText, "8");
    EXPECT_EQ(model_.Row(2).TypeIdText, "1");
    // Indexes 0 and 3 lie outside the two rows, so these deletes do nothing.
    model_.DeleteRow(0);
    model_.DeleteRow(3);
    EXPECT_EQ(model_.RowCount(), 2);
    model_.DeleteRow(1);
    EXPECT_EQ(model_.RowCount(), 1);
    // Row 1 now holds the type-8 row that was moved up, so deleting it leaves the type-1 row at
    // its first width, 30.
    EXPECT_EQ(model_.TotalText(), "30");
    model_.DeleteRow(1);
    EXPECT_EQ(model_.TotalText(), "0");
    // With no rows left, Next is disabled and only the standing locks of 6 and 7 remain.
    EXPECT_FALSE(model_.NextEnabled());
    EXPECT_EQ(Locked(), (std::vector<std::int16_t>{6, 7}));
}

TEST_F(DoorDialogModelTest, TheCarcassTypeTakesEffectAtTheNextRecalculation) {
    model_.Load();
    model_.ApplyCarcassTypeTag("4");
    EXPECT_EQ(Param(DesignParams().CarcassType), 4);
    EXPECT_EQ(model_.CarcassTypeCaption(), "Τύπος 4");
    EXPECT_EQ(model_.CarcassTypePicture(), "brimotype4");
    // The caption and picture follow the tag at once, but the maximum length stays "290" until a
    // recalculation.
    EXPECT_EQ(model_.MaxLengthText(), "290");
    model_.SizeBoxLostFocus();
    // The recalculation applies type 4, and 2825 mm now shows as "280".
    EXPECT_EQ(model_.MaxLengthText(), "280");

    // Cancel, an empty tag, an unknown number and a non-number all leave type 4 in place.
    for (const char* tag : {"CANCEL", "", "5", "x"}) {
        model_.ApplyCarcassTypeTag(tag);
        EXPECT_EQ(Param(DesignParams().CarcassType), 4) << tag;
        EXPECT_EQ(model_.CarcassTypeCaption(), "Τύπος 4") << tag;
    }
}

TEST_F(DoorDialogModelTest, NextBuildsTheWardrobe) {
    model_.Load();
    // Next with no rows returns Hidden and sets no tag.
    EXPECT_EQ(model_.Next(), DoorDialogModel::NextResult::Hidden);
    EXPECT_EQ(model_.Tag(), "");

    model_.AddRow(1);
    model_.ChooseWidth(1, "60");
    // Colour 0 of Combo1 gives the product set {1, 0, 1, 1}, which goes both to the current set
    // and to carcass parts such as object 8.
    model_.ChooseCarcassColour(0);
    EXPECT_EQ(model_.Next(), DoorDialogModel::NextResult::Built);
    EXPECT_EQ(model_.Tag(), "OK");
    EXPECT_EQ(DesignObjects().Count(), 31);
    EXPECT_EQ(CurrentProductSet(), (Prodset{1, 0, 1, 1}));
    EXPECT_EQ(DesignObjects().Item(8).ProdInfo, (Prodset{1, 0, 1, 1}));
    EXPECT_EQ(DesignAreas().Item(1), (AREA_DATA{0, 121, 575, 2607}));

    // Nothing chosen in Combo1: the carcass takes no product codes.
    DoorDialogModel again;
    again.Load();
    again.AddRow(8);
    again.ChooseCarcassColour(-1);
    // With no colour chosen, Next still builds, and the current product set is left empty.
    EXPECT_EQ(again.Next(), DoorDialogModel::NextResult::Built);
    EXPECT_EQ(CurrentProductSet(), (Prodset{}));
}

TEST_F(DoorDialogModelTest, CancelKeepsTheDesign) {
    // A design is generated first, so Cancel is checked against a non-empty design text.
    doorgrid::Generate({doorgrid::Row(1, 0, 60, kLeft)});
    const std::string before = DesignText();
    model_.Load();
    model_.AddRow(8);
    model_.Cancel();
    EXPECT_EQ(model_.Tag(), "CANCEL");
    // Adding a row changes only the grid, so after Cancel the design text is the one generated
    // above.
    EXPECT_EQ(DesignText(), before);
}

TEST_F(DoorDialogModelTest, AStoredDesignComesBackAsItsOpenings) {
    doorgrid::Generate({doorgrid::Row(1, 1, 50, kRight, 3), doorgrid::Row(4, 1, 210, -1, 2),
                        doorgrid::Row(3, 2, 140, kRight, 1)},
                       "280", "420");
    // Six section rows hold three openings: the sliding openings keep a row per leaf.
    ASSERT_EQ(SectionRows().size(), 6U);
    model_.Load();
    // Load folds the six section rows back into three grid rows.
    ASSERT_EQ(model_.RowCount(), 3);
    EXPECT_EQ(model_.LengthText(), "420");
    const DoorGridRow& hinged = model_.Row(1);
    EXPECT_EQ(hinged.TypeIdText, "1");
    EXPECT_EQ(hinged.ModelChoice, 1);
    EXPECT_EQ(hinged.WidthText, "50");
    EXPECT_EQ(hinged.SideChoice, kRight);
    EXPECT_EQ(hinged.FinishChoice, 3);
    const DoorGridRow& threeLeaves = model_.Row(2);
    EXPECT_EQ(threeLeaves.TypeIdText, "4");
    EXPECT_EQ(threeLeaves.WidthText, "210");
    EXPECT_EQ(threeLeaves.ModelChoice, 1);
    EXPECT_EQ(threeLeaves.Models[1], "MDF με καΐτια");
    EXPECT_EQ(threeLeaves.Finishes.size(), 3U);
    EXPECT_EQ(threeLeaves.FinishChoice, 2);
    EXPECT_EQ(threeLeaves.SideText(), "---");
    const DoorGridRow& twoLeaves = model_.Row(3);
    EXPECT_EQ(twoLeaves.WidthText, "140");
    EXPECT_EQ(twoLeaves.ModelChoice, 2);
    EXPECT_EQ(twoLeaves.SideChoice, kRight);
    // A length of 420 cm gives a maximum of 410; 50 + 210 + 140 = 400 leaves 10, too little for
    // any type, so all eight are locked.
    EXPECT_EQ(model_.MaxLengthText(), "410");
    EXPECT_EQ(model_.TotalText(), "400");
    EXPECT_EQ(model_.RestText(), "10");
    EXPECT_EQ(Locked().size(), 8U);
    // No message is shown when the stored rows can be shown.
    EXPECT_TRUE(ui_.Texts().empty());

    // Next over the same openings builds the same wardrobe.
    const std::string before = DesignText();
    EXPECT_EQ(model_.Next(), DoorDialogModel::NextResult::Built);
    EXPECT_EQ(DesignText(), before);
}

TEST_F(DoorDialogModelTest, AStoredDesignThatCannotBeShownGivesAnEmptyGridAndAMessage) {
    struct DamageCase {
        const char* name;
        std::vector<SectionRow> rows;
    };
    // The cases are: no rows; an opening of type 6; type 9; a material of -1 for type 8; and a
    // type-5 opening beside a type-3 leaf.
    const DamageCase cases[] = {
        {"no section rows", {}},
        {"an accordion opening",
         {SectionRow{1, 1, 60, 0, 0, 0, 0, 2, 1, 7, 0},
          SectionRow{6, 2, 120, 0, 0, 0, 0, 2, 14, 9, 0}}},
        {"a type beyond 8", {SectionRow{9, 1, 60, 0, 0, 0, 0, 2, 1, 7, 0}}},
        {"a material the type does not come in", {SectionRow{8, 1, 60, -1, 0, 0, 0, 2, 1, 7, 0}}},
        {"openings that lock each other",
         {SectionRow{3, 2, 140, 0, 1, 70, 2, 2, 14, 9, 0},
          SectionRow{5, 2, 60, 0, 0, 0, 0, 2, 14, 9, 0}}},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a generated design and replaces only its section rows, so the
        // damage is the only difference.
        doorgrid::Generate({doorgrid::Row(8, 0, 60)});
        SectionRows() = c.rows;
        // The UI is cleared so that only the message from this Load is counted.
        ui_.Clear();
        DoorDialogModel model;
        model.Load();
        // On failure the grid is left wholly empty, one message is shown, the total is zero and
        // type 1 is not locked.
        EXPECT_EQ(model.RowCount(), 0);
        EXPECT_EQ(ui_.Texts(), (std::vector<std::string>{kRebuildFailedMessage}));
        EXPECT_EQ(model.TotalText(), "0");
        EXPECT_FALSE(model.NextEnabled());
        EXPECT_EQ(model.IsTypeLocked(1), false);
    }
}

} // namespace
