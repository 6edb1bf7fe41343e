// The wardrobe generator: the parts, areas and section rows of whole designs, checked against
// golden dumps kept in golden/ (run with MORVI_UPDATE_GOLDEN=1 to write them anew) and against
// the rules a reader can count by hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/numbers/NumberText.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TestRegistry.h"
#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "tests/wardrobe/fixtures/MiniWardrobe.h"
#include "tests/wardrobe/generator/DoorGrid.h"
#include "wardrobe/model/DesignText.h"
#include "wardrobe/model/ObjTypeCodes.h"

using morvi::ResetNumberSettings;

using namespace wardrobe;
using doorgrid::Generate;
using doorgrid::kLeft;
using doorgrid::kRight;
using doorgrid::PartsOf;
using doorgrid::Row;
using doorgrid::Types;

namespace {

// Fixture resetting the number settings before and after each test, so no test inherits another's
// decimal separator. The registry holds the system separator and the designer starts from an empty
// design.
class GenerateWardrobeTest : public ::testing::Test {
protected:
    GenerateWardrobeTest() { ResetNumberSettings(); }
    ~GenerateWardrobeTest() override { ResetNumberSettings(); }

    // Items are numbered from 1, so Count is the index of the last part.
    static const BRMOBJ& Last() { return DesignObjects().Item(DesignObjects().Count()); }

    TestRegistry registry_; // the system's decimal separator: ","
    FreshDesigner designer_;
};

TEST_F(GenerateWardrobeTest, OneHingedOpeningOf60Centimetres) {
    Generate({Row(1, 0, 60, kLeft)});

    using namespace ObjTypeCodes;
    const std::vector<std::int16_t> expected = {
        Label,       Label,       Label,          Label,        BaseStrip,   BaseStrip,
        BaseStrip,   EndUpright,  BaseCrossStrip, BaseLeveller, BottomPanel, Fyrami,
        FyramiScrew, FyramiScrew, BottomPanel,    Fyrami,       FyramiScrew, FyramiScrew,
        BackPanel,   Label,       Label,          Door,         Hinges,      HingeBlock,
        Knob,        EndUpright,  BaseCrossStrip, BaseLeveller, Fyrami,      FyramiScrew,
        FyramiScrew};
    EXPECT_EQ(Types(), expected);
    // The first end upright is the eighth part in the list above, and its key "8" is that
    // position.
    EXPECT_EQ(PartsOf(EndUpright).front()->Key, "8");
    EXPECT_EQ(DesignParams().SectionsTotal, Variant(60));

    ASSERT_EQ(DesignAreas().Count(), 1);
    EXPECT_EQ(DesignAreas().KeyAt(1), "1");
    EXPECT_EQ(DesignAreas().Item(1), (AREA_DATA{0, 121, 575, 2607}));

    ASSERT_EQ(SectionRows().size(), 1U);
    EXPECT_EQ(SectionRows()[0], (SectionRow{1, 1, 60, 0, 0, 0, 0, 2, 1, 7, 0}));

    // The closing: the right end upright at 575, a cross strip placed at 575, two levellers, one
    // connector and its screws (1, 15) and (1, 12).
    const BRMOBJ& right = DesignObjects().Item(26);
    // The closing upright stands at 600 - 25 = 575 mm: the 60-cm opening minus the upright's 25-mm
    // thickness.
    EXPECT_EQ(right.Position, (pos{575, 0, 0}));
    EXPECT_EQ(DesignObjects().Item(27).Position.X, 575);
    EXPECT_EQ(DesignObjects().Item(28).NoofObjs, 2);
    EXPECT_EQ(DesignObjects().Item(29).NoofObjs, 1);
    EXPECT_EQ(DesignObjects().Item(30).GenDim.l, 15);
    EXPECT_EQ(DesignObjects().Item(31).GenDim.l, 12);
    // The only row's connectors take 15-mm screws on both sides.
    for (int position : {13, 14, 17, 18}) {
        EXPECT_EQ(DesignObjects().Item(position).GenDim.l, 15) << position;
        EXPECT_EQ(DesignObjects().Item(position).NoofObjs, 2) << position;
    }

    // The comma in "275,3" comes from the registry's "," separator.
    EXPECT_EQ(DesignObjects().Item(1).LABEL, Variant("ΝΕΑ BRIMO 275,3 x 60"));
    EXPECT_EQ(DesignObjects().Item(1).Position, (pos{300, 1100, 0}));
    EXPECT_EQ(DesignObjects().Item(20).LABEL, Variant("AN1-60"));
    EXPECT_EQ(DesignObjects().Item(21).LABEL, Variant("Βακελίτης"));
    // Only the knob has a parent, "22", which is the door's position in the list; every other part
    // has 0.
    for (const BRMOBJ& part : DesignObjects()) {
        EXPECT_EQ(part.ParentId, Variant(part.ObjType == Knob ? Variant("22") : Variant(0)))
            << part.Key;
    }
}

TEST_F(GenerateWardrobeTest, ConnectorScrewsFollowTheRowsPlace) {
    Generate({Row(8, 0, 40), Row(8, 0, 40), Row(8, 0, 40)});
    std::vector<std::pair<float, float>> screws; // (count, length) of each screw part
    for (const BRMOBJ* part : PartsOf(ObjTypeCodes::FyramiScrew)) {
        screws.emplace_back(part->NoofObjs, part->GenDim.l);
    }
    const std::vector<std::pair<float, float>> expected = {
        {2, 15}, {2, 12}, {2, 15}, {2, 12}, // first row: bottom, top
        {4, 12}, {4, 12},                   // middle row
        {2, 12}, {2, 15}, {2, 12}, {2, 15}, // last row
        {1, 15}, {1, 12}};                  // the closing upright
    EXPECT_EQ(screws, expected);
    EXPECT_TRUE(PartsOf(ObjTypeCodes::Door).empty());
    // Two bottom panels per opening for three openings, and two middle uprights between them.
    EXPECT_EQ(PartsOf(ObjTypeCodes::BottomPanel).size(), 6U);
    EXPECT_EQ(PartsOf(ObjTypeCodes::MiddleUpright).size(), 2U);
}

struct SplitCase {
    std::int16_t type;
    int side;
    int width;
    std::vector<std::int16_t> rails;
    std::int16_t leafLength;
};

TEST_F(GenerateWardrobeTest, SlidingOpeningsSplitIntoLeavesOnTheirRails) {
    // Two-leaf openings take rails 1,2 on the right side and 2,1 on the left; three leaves take
    // 1,2,1. The leaf length is width / leaves rounded half to even: 145 / 2 = 72.5 becomes 72,
    // and 250 / 3 = 83.3 becomes 83.
    const SplitCase cases[] = {
        {3, kRight, 200, {1, 2}, 100}, {3, kLeft, 200, {2, 1}, 100},
        {4, -1, 300, {1, 2, 1}, 100},  {3, kLeft, 145, {2, 1}, 72}, // 72.5 rounds to the even 72
        {4, -1, 250, {1, 2, 1}, 83},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " width " + std::to_string(c.width));
        Generate({Row(c.type, 0, c.width, c.side)});
        ASSERT_EQ(SectionRows().size(), c.rails.size());
        for (std::size_t i = 0; i < c.rails.size(); ++i) {
            const SectionRow& row = SectionRows()[i];
            EXPECT_EQ(row.LeafPart, static_cast<std::int16_t>(i + 1));
            EXPECT_EQ(row.Rail, c.rails[i]);
            EXPECT_EQ(row.LeafLength, c.leafLength);
            EXPECT_EQ(row.SectionLength, c.width);
            EXPECT_EQ(row.DoorTypeId, c.type);
        }
        // Each leaf gets its own area and its own section row.
        EXPECT_EQ(DesignAreas().Count(), static_cast<std::int32_t>(c.rails.size()));
        EXPECT_EQ(DesignParams().SectionsTotal, Variant(c.width));
    }
}

TEST_F(GenerateWardrobeTest, LeavesAdvanceByTheirRoundedWidthsWhileTheEndFollowsTheTotal) {
    Generate({Row(3, 0, 145, kLeft)});
    // Two leaves of 72 cm: the closing cross strip stands at 1440 (placed at 1415), the closing
    // end upright at 1450 - 25.
    const std::vector<const BRMOBJ*> crossStrips = PartsOf(ObjTypeCodes::BaseCrossStrip);
    // Two leaves of 720 mm reach 1440, and the cross strip is placed 25 before that, at 1415. The
    // end upright follows the full 1450 instead: 1450 - 25 = 1425.
    EXPECT_EQ(crossStrips.back()->Position.X, 1415);
    EXPECT_EQ(PartsOf(ObjTypeCodes::EndUpright).back()->Position.X, 1425);
    EXPECT_EQ(DesignAreas().Item(2), (AREA_DATA{720, 121, 695, 2607}));
}

TEST_F(GenerateWardrobeTest, LathsNoteTheirUprights) {
    Generate({Row(3, 0, 200, kRight)});
    const std::vector<const BRMOBJ*> ends = PartsOf(ObjTypeCodes::EndUpright);
    const std::vector<const BRMOBJ*> laths = PartsOf(ObjTypeCodes::SlidingLath);
    ASSERT_EQ(laths.size(), 2U);
    EXPECT_EQ(ends.front()->NotesSys, "Κινησιά Α για πηχάκι");
    EXPECT_EQ(laths[0]->ParentId, Variant(ends.front()->Key));
    EXPECT_EQ(laths[0]->Position, (pos{-25, 597, 0}));
    EXPECT_EQ(laths[0]->RealDim, (Dimensions{12.5F, 35, 2753, 0})); // rail 1, melamine
    EXPECT_EQ(ends.back()->NotesSys, "Κινησιά Δ για πηχάκι");
    EXPECT_EQ(laths[1]->ParentId, Variant(0));
    EXPECT_EQ(laths[1]->Position, (pos{1000 - 25 + 1000 + 12.5F, 597, 0}));
    EXPECT_EQ(laths[1]->RealDim.w, 70); // rail 2
    EXPECT_TRUE(PartsOf(ObjTypeCodes::MiddleUpright).front()->NotesSys.empty());
}

TEST_F(GenerateWardrobeTest, AMiddleSlidingOpeningGetsLathsOnlyBesideHingedNeighbours) {
    // Rail 2 on the first leaf beside a hinged opening: a lath of position 3 on that leaf's
    // upright. The second leaf runs on rail 1 and gets none.
    Generate({Row(1, 0, 50, kLeft), Row(3, 2, 160, kLeft), Row(8, 0, 40)});
    std::vector<const BRMOBJ*> laths = PartsOf(ObjTypeCodes::SlidingLath);
    ASSERT_EQ(laths.size(), 1U);
    const std::vector<const BRMOBJ*> middles = PartsOf(ObjTypeCodes::MiddleUpright);
    EXPECT_EQ(laths[0]->ParentId, Variant(middles[0]->Key));
    EXPECT_EQ(laths[0]->Position, (pos{500 - 25 + 6.25F, 597, 96}));
    // The lath rises from the middle upright's base at 96, so its height is 2753 - 96, whereas the
    // end upright's lath above runs the full 2753.
    EXPECT_EQ(laths[0]->RealDim, (Dimensions{12.5F, 80, 2753 - 96, 0}));
    EXPECT_EQ(middles[0]->NotesSys, "Κινησιά Μ για πηχάκι");

    // The other side: the second leaf on rail 2 beside a following opening without doors.
    Generate({Row(1, 0, 50, kLeft), Row(3, 0, 160, kRight), Row(8, 0, 40)});
    laths = PartsOf(ObjTypeCodes::SlidingLath);
    ASSERT_EQ(laths.size(), 1U);
    // Melamine stands 6.25 before the leaf's end, MDF 6.25 after it.
    EXPECT_EQ(laths[0]->Position.X, 1300 - 25 + 800 + 12.5F - 6.25F);
    Generate({Row(1, 0, 50, kLeft), Row(3, 2, 160, kRight), Row(8, 0, 40)});
    EXPECT_EQ(PartsOf(ObjTypeCodes::SlidingLath)[0]->Position.X, 1300 - 25 + 800 + 12.5F + 6.25F);

    // Two sliding openings side by side: no lath between them.
    Generate({Row(8, 0, 40), Row(3, 0, 160, kRight), Row(4, 0, 210), Row(8, 0, 40)});
    EXPECT_TRUE(PartsOf(ObjTypeCodes::SlidingLath).empty());
}

TEST_F(GenerateWardrobeTest, HingedLeavesStandLowerWithASlidingOpeningAnywhere) {
    // Without a sliding opening the hinged leaves stand 2 above the plinth...
    Generate({Row(1, 0, 60, kLeft)});
    EXPECT_EQ(PartsOf(ObjTypeCodes::Door)[0]->Position.z, 97);
    // ...and 9 with one anywhere in the design.
    Generate({Row(1, 0, 60, kLeft), Row(3, 0, 140, kLeft)});
    EXPECT_EQ(PartsOf(ObjTypeCodes::Door)[0]->Position.z, 105);
}

TEST_F(GenerateWardrobeTest, AGridRowOutsideTheContractIsRefusedBeforeAnythingChanges) {
    // A non-empty design is built first, so an unchanged DesignText proves that nothing was
    // cleared or partly generated.
    BuildMiniWardrobe();
    const std::string before = DesignText();
    DoorGridRow badType = Row(1, 0, 60, kLeft);
    badType.TypeIdText = "9";
    DoorGridRow badModel = Row(1, 0, 60, kLeft);
    badModel.ModelChoice = 3;
    DoorGridRow badFinish = Row(8, 0, 60);
    badFinish.FinishChoice = 1;
    DoorGridRow badWidth = Row(8, 0, 60);
    badWidth.WidthText = "40000";
    // Each row breaks one rule: an unknown type 9, model choice 3, a finish on a door-less type 8,
    // and a width of 40000. Each must throw before the design is touched.
    for (const DoorGridRow& bad : {badType, badModel, badFinish, badWidth}) {
        EXPECT_THROW(GenerateWardrobe({Row(8, 0, 40), bad}), std::invalid_argument);
        EXPECT_EQ(DesignText(), before);
    }
}

TEST_F(GenerateWardrobeTest, CellsAreReadAsTheNumberTheyBeginWith) {
    DoorGridRow row = Row(8, 0, 40);
    row.WidthText = "40,5 cm"; // 40.5 rounds to the even 40
    Generate({row});
    EXPECT_EQ(SectionRows()[0].SectionLength, 40);
    row.WidthText = "abc";
    Generate({row});
    // A cell that does not begin with a number reads as 0 rather than throwing.
    EXPECT_EQ(SectionRows()[0].SectionLength, 0);
}

// Golden dumps of whole designs.
struct GoldenDesign {
    const char* name;
    std::vector<DoorGridRow> grid;
};

std::filesystem::path GoldenFile(const std::string& name) {
    // The golden files are read from the source tree, so an update rewrites the checked-in copies.
    return SourceFolder() / "tests" / "wardrobe" / "generator" / "golden" / (name + ".txt");
}

TEST_F(GenerateWardrobeTest, GoldenDesigns) {
    const GoldenDesign designs[] = {
        {"one-hinged-opening", {Row(1, 0, 60, kLeft)}},
        {"sliding-two-leaves-melamine", {Row(3, 0, 200, kRight, 5)}},
        {"sliding-three-leaves-mdf", {Row(8, 0, 45), Row(4, 2, 270, -1, 1)}},
        {"folding", {Row(5, 0, 80, kRight, 3), Row(5, 1, 60, kLeft)}},
        {"no-door", {Row(8, 0, 100), Row(8, 0, 50)}},
        {"mixed",
         {Row(1, 1, 40, kRight, 2), Row(3, 1, 160, kLeft, 2), Row(2, 2, 100, -1, 1),
          Row(4, 0, 210, -1, 7)}},
    };
    for (const GoldenDesign& design : designs) {
        SCOPED_TRACE(design.name);
        Generate(design.grid);
        const std::string text = DesignText();
        const std::filesystem::path file = GoldenFile(design.name);
        // With MORVI_UPDATE_GOLDEN set, the file is rewritten before it is read back, so that run
        // compares the design with itself. Binary mode keeps line endings as they are.
        if (std::getenv("MORVI_UPDATE_GOLDEN") != nullptr) {
            std::ofstream(file, std::ios::binary) << text;
        }
        std::ifstream in(file, std::ios::binary);
        // A missing golden file fails this design, and SCOPED_TRACE names which one.
        ASSERT_TRUE(in) << file;
        std::stringstream golden;
        golden << in.rdbuf();
        // The whole current dump is printed on a mismatch, ready to compare with the golden file.
        EXPECT_EQ(text, golden.str()) << "the design now:\n" << text;
    }
}

} // namespace
