/*
 * Tests PropertyRowsOfCurObj, which builds the property rows of the current part and gives an
 * empty optional when no valid part is selected. A shelf shows its height measured from its area.
 * Other items show their own height and length. A door shows material and finish rows taken from
 * its colour table, and two more rows when its model is framed.
 */
#include <gtest/gtest.h>

#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"
#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "wardrobe/editor/PropertyRows.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/GeneratedParts.h"
#include "wardrobe/model/InnerFittings.h"
#include "wardrobe/model/ProductSets.h"

using namespace wardrobe;

namespace {

class PropertyRows : public ::testing::Test {
protected:
    PropertyRows() { morvi::ResetNumberSettings(); }
    // Selects the part with the key, then returns its rows, failing the test if there are none.
    static std::vector<PropertyRow> RowsOf(const std::string& key) {
        EditorState().CurObj = DesignObjects().PositionOf(key);
        auto rows = PropertyRowsOfCurObj();
        EXPECT_TRUE(rows.has_value());
        return rows.value_or(std::vector<PropertyRow>{});
    }
    FreshDesigner designer_;
};

TEST_F(PropertyRows, AShelfShowsItsHeightAboveItsArea) {
    DesignAreas().Add(0, 121, 600, 2000, "1");
    const std::string shelf = AddShelf(0, 0, 300, 626, 570, 25, 0);
    DesignObjects().Item(shelf).AreaKey = 1;
    const auto rows = RowsOf(shelf);
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[0].caption, "Αντικείμενο");
    EXPECT_EQ(rows[0].value, "ΡΑΦΙ");
    EXPECT_EQ(rows[0].valueShade, CellShade::White);
    EXPECT_EQ(rows[1].caption, "Ύψος τοποθέτησης");
    // The height is measured from the area rather than being the shelf's own z 300, which shows
    // once the area key is cleared.
    EXPECT_EQ(rows[1].value, "172");
    EXPECT_EQ(rows[2].value, "626");
    EXPECT_EQ(rows[2].valueShade, CellShade::Grey);
    EXPECT_EQ(rows[3].caption, "Κάσωμα");
    DesignObjects().Item(shelf).AreaKey = 0; // no area: its own height
    EXPECT_EQ(RowsOf(shelf)[1].value, "300");
}

TEST_F(PropertyRows, AnyOtherItemShowsItsOwnHeight) {
    const std::string unit = AddDrawerUnit3S45(0, 13, 121.5, 450, 510, 0, 0);
    DesignObjects().Item(unit).AreaKey = 1;
    const auto rows = RowsOf(unit);
    ASSERT_EQ(rows.size(), 3U);
    // After the reset, a fraction is written with a decimal comma.
    EXPECT_EQ(rows[1].value, "121,5");
    EXPECT_TRUE(rows[1].greyThirdCell);
    EXPECT_EQ(rows[2].caption, "Μήκος");
    EXPECT_EQ(rows[2].value, "450");
}

TEST_F(PropertyRows, ADoorShowsItsMaterialAndFinishes) {
    // The door takes its codes from entry 2 of table 2, so its finish row selects choice 1; the
    // choices are counted from 0.
    const ProdSetRec& second = DoorColourTables(2).Entry(2);
    const std::string door =
        AddDoor(0, 600, 96, 597, 18, 2270, std::int16_t{2}, true, 1, std::int16_t{1}, second.st,
                second.Md, second.CT, second.cl, 0);
    auto rows = RowsOf(door);
    ASSERT_EQ(rows.size(), 5U);
    EXPECT_EQ(rows[1].caption, "Μήκος");
    EXPECT_EQ(rows[1].value, "600");
    EXPECT_EQ(rows[2].caption, "Ύψος");
    EXPECT_EQ(rows[3].value, "Μελαμίνη");
    EXPECT_TRUE(rows[4].isList);
    EXPECT_EQ(rows[4].choices.size(), std::size_t(DoorColourTables(2).Count()));
    EXPECT_EQ(rows[4].choice, 1);
    // Each choice joins the entry's three trimmed texts with single spaces.
    EXPECT_EQ(rows[4].choices[1], morvi::Trim(second.text1) + " " + morvi::Trim(second.text2) +
                                      " " + morvi::Trim(second.text3));

    // Codes matching no entry select choice 0.
    DesignObjects().Item(door).ProdInfo = {9, 9, 9, 9};
    EXPECT_EQ(RowsOf(door)[4].choice, 0);
    DesignObjects().Item(door).tmModel = std::int16_t{3}; // a framed door: two more rows
    rows = RowsOf(door);
    ASSERT_EQ(rows.size(), 7U);
    EXPECT_EQ(rows[5].choices, (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(rows[6].caption, "Διαμερίσματα");
    EXPECT_EQ(rows[6].choices, (std::vector<std::string>{"-", "+"}));
    EXPECT_EQ(rows[3].value, ""); // type 1 comes in no material 3
    DesignObjects().Item(door).tmModel = std::int16_t{9};
    DesignObjects().Item(door).doortype = std::int16_t{0};
    rows = RowsOf(door); // codes outside the tables show empty cells
    EXPECT_EQ(rows[3].value, "");
    EXPECT_TRUE(rows[4].choices.empty());
}

TEST_F(PropertyRows, NothingWithoutASelectedPart) {
    AddShelf(0, 0, 300, 626, 570, 25, 0);
    // No selection, position 2 past the single part, and a negative position all give no rows.
    for (std::int32_t cur : {0, 2, -1}) {
        EditorState().CurObj = cur;
        EXPECT_FALSE(PropertyRowsOfCurObj().has_value());
    }
}

} // namespace
