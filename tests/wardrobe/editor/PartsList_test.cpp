/*
 * Tests FillPartsList on designs built from an empty designer. Labels never show, and equal parts
 * merge into the first row of their kind with their counts added. The rows come out ordered by
 * their trailing code.
 */
#include <gtest/gtest.h>

#include "platform/numbers/NumberText.h"
#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "wardrobe/editor/PartsList.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/GeneratedParts.h"
#include "wardrobe/model/InnerFittings.h"
#include "wardrobe/model/ObjTypeCodes.h"

using namespace wardrobe;

namespace {

class PartsList : public ::testing::Test {
protected:
    // Resets number formatting before each test so the row texts do not depend on earlier tests.
    PartsList() { morvi::ResetNumberSettings(); }
    FreshDesigner designer_;
};

TEST_F(PartsList, LabelsNeverShow) {
    AddLabel(0, 0, 0, "BRIMO", 0);
    AddLabel(0, 0, 0, "25mm", 0);
    EXPECT_TRUE(FillPartsList().empty());
}

TEST_F(PartsList, EqualRowsMergeIntoTheFirstAndRowsSortByTheirCode) {
    // AddDoor returns the door's key, which the hinges use as their parent.
    const std::string door = AddDoor(0, 600, 96, 597, 18, 2270, std::int16_t{2}, true, 1,
                                     std::int16_t{1}, 2, 0, 0, 0, 0);
    AddHinges(4, ObjTypeCodes::Hinges, door);
    AddEndUpright(-25, 0, 0, 25, 597, 2369, 0);
    AddDoor(600, 600, 96, 597, 18, 2270, std::int16_t{2}, true, 1, std::int16_t{1}, 2, 0, 0, 0, 0);
    // The second door gets key "4", after door 1, its hinges 2 and upright 3.
    AddHinges(3, ObjTypeCodes::Hinges, "4");
    AddEndUpright(600, 0, 0, 25, 597, 2369, 0);
    AddMiddleUpright(1225, 0, 0, 25, 597, 2369, 0);
    // Item 7 is the middle upright; its system notes fill its row's notes column.
    DesignObjects().Item(7).NotesSys = "Κινησιά Α για πηχάκι";
    AddFyramiScrews(4, 12, 0);
    AddFyramiScrews(2, 15, 0);
    AddFyramiScrews(4, 12, 0);
    AddShelf(0, 0, 500, 626, 570, 25, 0);
    // The label "x" is not in the expected rows.
    AddLabel(0, 0, 0, "x", 0);
    const std::vector<PartsListRow> rows = FillPartsList();
    const std::vector<PartsListRow> expected = {
        {"ΟΡΘΟΣΤΑΤΗΣ ΑΚΡΑΙΟΣ", "2", "2369 x 597", "", "2689 x 597", "-25, 0", 1},
        {"ΟΡΘΟΣΤΑΤΗΣ ΜΕΣΑΙΟΣ", "1", "2369 x 597", "Κινησιά Α για πηχάκι", "2689 x 597", "1200, 0",
         2},
        {"ΡΑΦΙ", "1", "600 x 570", "25mm Μελαμίνη", "626 x 570", "", 5},
        {"ΠΟΡΤΑ", "2", "2270 x 597", "", "2273 x 600", "", 11},
        {"ΜΕΝΤΕΣΕΣ (Π12)", "7", "", "", "", "", 21},
        {"ΒΙΔΑ ΦΥΡΑΜΙΟΥ", "8", "12", "", "12", "", 23},
        {"ΒΙΔΑ ΦΥΡΑΜΙΟΥ", "2", "15", "", "15", "", 23},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], expected[i]) << i;
}

} // namespace
