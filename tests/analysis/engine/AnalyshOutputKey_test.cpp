/*
 * Builds and checks the text keys that AnalMakeItemKey gives each item of the work list by its
 * position, and the case-blind lookup AnalKeyExists does over a collection of keys. The fixture
 * appends items by hand, so each test fixes every field the key reads. A key starts with the item
 * kind's prefix: TRANSOBJ for a design object, TIMOBJ for a catalogue object, VORD for a material
 * line, NOTENAME for a note. A structure link or an empty position gives an empty key. The second
 * argument (51, 52, 4, 5) changes what a key holds, as the colour tests show.
 */
#include "analysis/engine/AnalyshOutputKey.h"
#include "tests/analysis/engine/PrintListFixture.h"

using analysis::AnalyshClass;
using analysis::AnalyshCollection;
using analysis::kItemCatalogueObject;
using analysis::kItemDesignObject;
using analysis::kItemMaterialLine;
using analysis::kItemNote;
using analysis::kItemStructureLink;
using analysis::SetEditionNameForTests;
using morvi::RegHive;
using morvi::ResetNumberSettings;

using analysis::AnalKeyExists;
using analysis::AnalMakeItemKey;

namespace {

class OutputKeyTest : public PrintListFixture {
protected:
    // A negative SA and a fractional width show how signs and decimals are written in the key,
    // with 60.5 appearing as "60,5" under the default separator.
    static std::shared_ptr<AnalyshClass> DesignObject() {
        auto item = Append(kItemDesignObject);
        item->ca = 1;
        item->sc = 2;
        item->gr = 3;
        item->sg = 4;
        item->ass = 5;
        item->sa = -6;
        item->l = 60;
        item->w = 60.5F;
        item->h = 72;
        item->st = 1.8F;
        item->Md = 2;
        item->CT = 3;
        item->cl = 4;
        item->handle = 1;
        return item;
    }

    // The captions reach the key as CH1 "Μ:" and CT1 "cm". Columns without a value still add their
    // empty CH, CF and CT parts.
    static std::shared_ptr<AnalyshClass> Material(std::uint8_t grouped) {
        auto line = Append(kItemMaterialLine, 1);
        line->descr = "Πάτος ";
        line->Md = 1;
        line->CT = 2;
        line->cl = 5;
        line->yl_omad_allow = grouped;
        line->captions = std::make_shared<const analysis::ColumnCaptions>(
            analysis::ColumnCaptions{{"Μ:"}, {"cm"}});
        line->colfun1 = "59,85";
        line->colfun2 = "40";
        return line;
    }
};

} // namespace

TEST_F(OutputKeyTest, KeysOfEveryKind) {
    DesignObject();
    auto timObj = Append(kItemCatalogueObject, 1);
    *timObj = *WorkList().Item(1);
    timObj->ctype = kItemCatalogueObject;
    timObj->Parent = 1;
    timObj->Creator = 1;
    Append(kItemStructureLink, 2);
    auto note = Append(kItemNote, 2);
    note->Name = "Σημείωση";

    EXPECT_EQ(AnalMakeItemKey(0, 51), "root");
    // The same fields as the design object give the catalogue object's key, changing only the
    // prefix and adding CR1 from Creator.
    EXPECT_EQ(AnalMakeItemKey(1, 51), "TRANSOBJCA1SC2GR3SG4AS5SA-6L60W60,5H72ST1,8MD2CT3CL4HD1");
    EXPECT_EQ(AnalMakeItemKey(2, 51), "TIMOBJCR1CA1SC2GR3SG4AS5SA-6L60W60,5H72ST1,8MD2CT3CL4HD1");
    EXPECT_EQ(AnalMakeItemKey(3, 51), "");
    EXPECT_EQ(AnalMakeItemKey(4, 51), "NOTENAMEΣημείωσηIDX4");
    EXPECT_EQ(AnalMakeItemKey(5, 51), "") << "no item there";
}

// Both catalogue objects hold identical fields apart from Parent and Creator, yet their keys
// differ.
TEST_F(OutputKeyTest, CatalogueObjectsOfDifferentDesignObjectsStayApart) {
    Append(kItemDesignObject);
    Append(kItemDesignObject);
    Append(kItemCatalogueObject, 1);
    Append(kItemCatalogueObject, 2);
    EXPECT_NE(AnalMakeItemKey(3, 51), AnalMakeItemKey(4, 51));
}

TEST_F(OutputKeyTest, MaterialKeysUngroupedAndGrouped) {
    DesignObject();
    Material(0);
    Material(1);
    EXPECT_EQ(AnalMakeItemKey(2, 52),
              "VORDDESCRΠάτος MD1CT2CL5CH1Μ:CF159,85CT1cmCH2CF240CT2CH3CF3CT3CH4CF4CT4CH5CF5CT5");
    // When grouped, the first column's value is replaced by ΧΧΧ and the colour repeats. As a
    // result, lines that differ only in length share a key.
    EXPECT_EQ(AnalMakeItemKey(3, 52),
              "VORDDESCRΠάτος MD1CT2CL5CL5CH1Μ:CF1ΧΧΧCT1cmCH2CF240CT2CH3CF3CT3CH4CF4CT4CH5CF5CT5");

    // Lengths differ: apart when not grouped, together when grouped.
    auto ungrouped = Material(0);
    ungrouped->colfun1 = "12";
    auto grouped = Material(1);
    grouped->colfun1 = "12";
    EXPECT_NE(AnalMakeItemKey(2, 52), AnalMakeItemKey(4, 52));
    EXPECT_EQ(AnalMakeItemKey(3, 52), AnalMakeItemKey(5, 52));
}

TEST_F(OutputKeyTest, ColourPartInTheEditions) {
    DesignObject();
    Material(0);
    Material(1);
    EXPECT_NE(AnalMakeItemKey(2, 4).find("CL5CH1"), std::string::npos);
    SetEditionNameForTests("VELDA");
    // Under this edition, the second argument 4 writes the colour as CL0, while the grouped line
    // keeps its CL5 after it. Argument 5 keeps the colour.
    EXPECT_NE(AnalMakeItemKey(2, 4).find("CT2CL0CH1"), std::string::npos);
    EXPECT_NE(AnalMakeItemKey(3, 4).find("CT2CL0CL5CH1"), std::string::npos);
    EXPECT_NE(AnalMakeItemKey(2, 5).find("CT2CL5CH1"), std::string::npos);
}

TEST_F(OutputKeyTest, SizesTakeTheSystemsSeparator) {
    DesignObject();
    // The system's decimal separator is read again after ResetNumberSettings, so sizes are written
    // with a dot.
    TestRegistry::Set("Control Panel\\International", "sDecimal", ".", RegHive::CurrentUser);
    ResetNumberSettings();
    EXPECT_NE(AnalMakeItemKey(1, 51).find("L60W60.5H72ST1.8"), std::string::npos);
}

TEST_F(OutputKeyTest, RootInsideATextNeverSplitsARowKey) {
    auto note = Append(kItemNote);
    note->Name = "ground root";
    const std::string key = AnalMakeItemKey(1, 51);
    // Only the word "root" inside the name changes case, so the key never contains the lowercase
    // "root" that position 0 gives.
    EXPECT_EQ(key, "NOTENAMEground ROOTIDX1");
    EXPECT_EQ(key.find("root"), std::string::npos);
}

TEST_F(OutputKeyTest, KeyExistsIgnoresLetterCase) {
    AnalyshCollection rows;
    rows.Add("VORDDESCRπάτος");
    EXPECT_TRUE(AnalKeyExists("VORDDESCRπάτος", rows));
    // The comparison ignores case for Greek letters too, accents included.
    EXPECT_TRUE(AnalKeyExists("vorddescrΠΆΤΟΣ", rows));
    EXPECT_FALSE(AnalKeyExists("VORDDESCRΡΑΦΙ", rows));
    // An empty key is never found.
    EXPECT_FALSE(AnalKeyExists("", rows));
}
