/*
 * Checks the fixed-width captions the result tree shows for catalogue objects and material lines.
 * Each test builds a row by hand and assembles the expected text from blanks, FitWidth and
 * LeftChars. It compares that text, or its character count, with what the caption functions
 * return.
 */
#include "analysis/engine/ResultTreeCaptions.h"
#include "platform/text/Utf8.h"
#include "tests/analysis/engine/PrintListWorkList.h"

using analysis::AnalyshClass;
using analysis::kItemCatalogueObject;
using analysis::kItemMaterialLine;
using analysis::kParamSG;
using morvi::CharCount;
using morvi::FitWidth;
using morvi::LeftChars;

using analysis::MaterialNodeText;
using analysis::ObjectNodeText;

namespace {

using CaptionTest = PrintListWorkList;

// Category 1 in both ca and sc reads the kitchen captions; there is no thickness or handle until a
// test sets them.
AnalyshClass ObjectRow() {
    AnalyshClass row;
    row.ctype = kItemCatalogueObject;
    row.ca = 1;
    row.sc = 1;
    row.fun_noofitems = 2;
    row.l = 100;
    row.w = 60.5F;
    row.h = 72;
    return row;
}

std::string Blanks(std::size_t n) {
    return std::string(n, ' ');
}

} // namespace

TEST_F(CaptionTest, ObjectCaptionFields) {
    AnalyshClass row = ObjectRow();
    // The object head is 36 blanks, the class text fitted to 59, the quantity "   2x (", then each
    // size with one decimal in an eight-place field.
    const std::string head = Blanks(36) + FitWidth("ΕΠΙΠΛΑ ΚΟΥΖΙΝΑΣ ΚΟΥΤΙΑ ΔΑΠ", 59) + "  " +
                             "   2x (" + " 100,0x " + "  60,5x " + "  72,0  ";
    EXPECT_EQ(ObjectNodeText(row), head + Blanks(7) + ") " + Blanks(6));

    row.st = 1.8F;
    row.handle = 2;
    // "ΑΡ." cut to the two places of its field, then the closing blank and three blanks.
    EXPECT_EQ(ObjectNodeText(row), head + "1,8    ) " + "ΑΡ" + Blanks(4));
    // The count is in characters, not bytes: 36+59+2+7+8+8+8+9+6 gives 143.
    EXPECT_EQ(CharCount(ObjectNodeText(row)), 143U);

    row.handle = 5;
    EXPECT_EQ(ObjectNodeText(row), head + "1,8    ) " + Blanks(6));
}

TEST_F(CaptionTest, AClassTextLongerThanItsFieldIsCut) {
    SetList(kParamSG, {{"ΠΟΛΥ ΜΕΓΑΛΗ ΠΕΡΙΓΡΑΦΗ ΟΜΑΔΑΣ ΠΟΥ ΔΕΝ ΧΩΡΑΕΙ ΣΤΟ ΠΕΔΙΟ", true}});
    AnalyshClass row = ObjectRow();
    row.sg = 1;
    const std::string classText =
        "ΕΠΙΠΛΑ ΚΟΥΖΙΝΑΣ ΚΟΥΤΙΑ ΔΑΠ  ΠΟΛΥ ΜΕΓΑΛΗ ΠΕΡΙΓΡΑΦΗ ΟΜΑΔΑΣ ΠΟΥ ΔΕΝ ΧΩΡΑΕΙ ΣΤΟ ΠΕΔΙΟ";
    const std::string text = ObjectNodeText(row);
    EXPECT_EQ(CharCount(text), 143U);
    // rfind at offset 0 checks only that the caption starts with the cut class text.
    EXPECT_EQ(text.rfind(Blanks(36) + LeftChars(classText, 59) + "  " + "   2x (", 0), 0U);
}

TEST_F(CaptionTest, MaterialCaptionFields) {
    AnalyshClass row;
    row.ctype = kItemMaterialLine;
    // The blanks around the description are trimmed before it is fitted to 40 places.
    row.descr = "  ΠΡΟΦΙΛ  ";
    row.yl_per_prom = " P-1";
    row.fun_noofitems = 3;
    row.captions =
        std::make_shared<const analysis::ColumnCaptions>(analysis::ColumnCaptions{{"Μ:"}, {}});
    row.colfun1 = "250";
    row.TimhFun = "2";
    row.notes = "250-250";
    row.yl_omad_allow = 1;
    const std::string head = Blanks(36) + FitWidth("ΠΡΟΦΙΛ", 40) + " " + Blanks(15) + " P-1 " +
                             "   3x " + FitWidth("  Μ:250", 39) + " ";

    analysis::PrintList().PriceColumnSwitch = 0;
    // Notes hold a cut list, but with no stock length it is not shown.
    EXPECT_EQ(MaterialNodeText(row), head) << "no price; no cut list without a stock length";

    analysis::PrintList().PriceColumnSwitch = 255;
    row.yl_omad_diast = 600;
    // 2,25 matches the cost 2 raised by the fixture's 12.5 percent profit, and with a stock length
    // set the notes now show as the cut list.
    EXPECT_EQ(MaterialNodeText(row), head + "     2,25 " + "(Κοπή:250-250)");

    row.fun_noofitems = 12345;
    // The quantity field is four places plus "x ", so 12345 makes the head 144 characters instead
    // of 143, before the price and cut list.
    EXPECT_EQ(CharCount(MaterialNodeText(row)), 144U + 10U + CharCount("(Κοπή:250-250)"))
        << "a quantity of five digits widens the caption";
}
