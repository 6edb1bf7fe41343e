/*
 * Tests the item-register browser form against the fixture's catalogue 5. The cases cover the
 * first load of the tree, opening nodes (which walks down every level that has a single value),
 * collapsing, and a leaf's card with its sketch, picture, specification lists and handle list.
 * They also cover the remembered specification ids, how the quantity decides the answer, the code
 * filter, an empty catalogue, and the modal protocol through ChooseRegisterObject. Each node's key
 * is kept under Qt::UserRole in column 0. It is built from "r", the class codes CA SC GR SG AS SA,
 * and then DS (fixed value), DH (height), DW (width) and DL (length). The fixture builds the
 * folder per test and creates the form lazily on the first call of Form(); the helpers find nodes
 * by that key.
 */
#include "analysis/dialogs/forms/VordChooseObject.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "analysis/dialogs/forms/QtChooseObjectDialog.h"

#include "analysis/dialogs/ChooseObjectDialog.h"
#include "analysis/dialogs/LastSpecIds.h"
#include "analysis/foundation/CatalogueDb.h"
#include "tests/analysis/dialogs/FormControls.h"
#include "tests/analysis/dialogs/VordChooseObjectFixture.h"
#include "tests/support/ModalDriver.h"

using analysis::ChooseRegisterObject;
using analysis::LastSpecIds;
using analysis::LastSql;
using analysis::VordChooseObject;
using morvi::DataFolders;
using morvi::Recordset;

namespace {

// Objects 101 to 108 share CA1 SC1 GR1 SG1 and have code 0 in AS and SA, so each of these levels
// has one value and the walk passes them. It stops here because the fixed values 16, 18 and 19
// differ.
const std::string kBranch = "rCA1SC1GR1SG1AS0SA0"; // where the load of ΚΟΥΖΙΝΑ stops
// Below DS18 there is only the height 72, so the walk also passes DH72. The widths are 60 (101 to
// 103) and 600 (104, 107, 108).
const std::string kWidths = kBranch + "DS18DH72";  // the node of Πλάτος 60 and 600

std::string KeyOf(const QTreeWidgetItem* node) {
    return node->data(0, Qt::UserRole).toString().toStdString();
}

// Depth-first search that includes the starting node itself. It returns the first node whose key
// matches, or null when none does.
QTreeWidgetItem* FindNode(QTreeWidgetItem* from, const std::string& key) {
    if (KeyOf(from) == key)
        return from;
    for (int i = 0; i < from->childCount(); ++i) {
        if (QTreeWidgetItem* found = FindNode(from->child(i), key))
            return found;
    }
    return nullptr;
}

// The captions are sorted by byte order, so the comparisons do not depend on the order in which
// the form inserts children.
std::vector<std::string> ChildCaptions(const QTreeWidgetItem* node) {
    std::vector<std::string> captions;
    captions.reserve(static_cast<std::size_t>(node->childCount()));
    for (int i = 0; i < node->childCount(); ++i)
        captions.push_back(node->child(i)->text(0).toStdString());
    std::sort(captions.begin(), captions.end());
    return captions;
}

std::string Current(const QComboBox* combo) {
    return combo->currentText().toStdString();
}

// Pixels of a picture that are darker than light grey; -1 when it shows no picture.
int DarkPixels(const QLabel* picture) {
    // A null pixmap is reported as -1, so an empty label can be told apart from a picture with no
    // dark pixels.
    const QPixmap pixmap = picture->pixmap();
    return pixmap.isNull() ? -1 : DarkPixels(pixmap.toImage());
}

// Whether every pixel of a picture has this colour.
bool Plain(const QLabel* picture, QColor colour) {
    // Colours are compared through rgb(), so alpha is ignored; a label with no picture is never
    // plain.
    const QImage image = picture->pixmap().toImage();
    if (image.isNull())
        return false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() != colour.rgb())
                return false;
    return true;
}

// folder_ is declared before form_, so the folder is built before the form and destroyed after it.
// SetUp only checks that the folder was made.
class VordChooseObjectTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.Ok()); }

    // The form, loaded and shown (not modal) so that the mouse and keys reach it.
    VordChooseObject& Form() {
        // The form is created and shown once per test, and every later call returns the same form.
        if (!form_) {
            form_ = std::make_unique<VordChooseObject>();
            form_->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        }
        return *form_;
    }
    QTreeWidgetItem* Node(const std::string& key) {
        // The search starts at the single top-level node. A missing key records a failure but
        // still returns null to the caller.
        QTreeWidgetItem* node = FindNode(Form().ObjTree->topLevelItem(0), key);
        EXPECT_NE(node, nullptr) << key;
        return node;
    }
    // Double-clicks the node with the mouse, as the user opens it.
    void Open(const std::string& key) {
        QTreeWidgetItem* node = Node(key);
        // An ASSERT in a void helper returns from the helper only; the test goes on with the next
        // step.
        ASSERT_NE(node, nullptr);
        DoubleClickNode(Form().ObjTree, node);
    }
    void Click(const std::string& key) {
        QTreeWidgetItem* node = Node(key);
        ASSERT_NE(node, nullptr);
        ClickNode(Form().ObjTree, node);
    }
    std::string CurrentKey() { return KeyOf(Form().ObjTree->currentItem()); }
    // Opens the leaf of object 101 (and 102): ΚΟΥΖΙΝΑ, Σταθερό 18, Πλάτος 60, Μήκος 56,5.
    void OpenLeaf(const std::string& width, const std::string& length) {
        // Opening rCA1 walks down to kBranch, and opening DS18 walks on to kWidths. Then the width
        // and the length leaf are opened. For example, ("60", "56.5") ends on ...DW60DL56.5, the
        // leaf that 101 and 102 share.
        Open("rCA1");
        Open(kBranch + "DS18");
        Open(kWidths + "DW" + width);
        Open(kWidths + "DW" + width + "DL" + length);
    }

    VordChooseObjectFixture folder_;
    std::unique_ptr<VordChooseObject> form_;
};

TEST_F(VordChooseObjectTest, TheLoadShowsTheFirstLevelAndNoCard) {
    VordChooseObject& form = Form();
    EXPECT_EQ(form.windowTitle().toStdString(), "Επιλογή αντικειμένου μητρώου ειδών");
    EXPECT_EQ(form.objectName(), "VordChooseObject");
    EXPECT_EQ(form.font().family(), "Arial Greek");
    EXPECT_EQ(form.ObjTree->font().pointSizeF(), 8.5);
    EXPECT_TRUE(form.SSTab1->isTabVisible(0));
    EXPECT_FALSE(form.SSTab1->isTabVisible(1));
    EXPECT_FALSE(form.SSTab1->isTabVisible(2));
    EXPECT_EQ(Text(form.Label3), "Φίλτρο κωδικού");
    EXPECT_EQ(form.Frame1->title().toStdString(), "Καρτέλα αντικειμένου");
    EXPECT_EQ(form.Command1_0->text().toStdString(), "Επιλογή");
    EXPECT_EQ(form.Command1_1->text().toStdString(), "Επιστροφή");
    // The Data1 control points at the sketch database in the Files folder.
    EXPECT_EQ(form.Data1->property("DatabaseName").toString().toStdString(),
              DataFolders().Files + "QuellScetches.mdb");

    ASSERT_EQ(form.ObjTree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = form.ObjTree->topLevelItem(0);
    EXPECT_EQ(root->text(0).toStdString(), "Αντικείμενα");
    EXPECT_EQ(KeyOf(root), "r");
    EXPECT_TRUE(root->isExpanded());
    // There are three categories: 0 (object 130), shown as "(       )", and 1 and 2. Objects
    // without a code or that are inactive add none.
    EXPECT_EQ(ChildCaptions(root), (std::vector<std::string>{"(       )", "ΚΟΥΖΙΝΑ", "ΝΤΟΥΛΑΠΑ"}));
    EXPECT_EQ(Text(form.Label1), "");
    EXPECT_FALSE(form.Frame1->isVisible());
    EXPECT_FALSE(form.Command1_0->isEnabled());
    EXPECT_TRUE(form.Command1_1->isEnabled());
    // No tag and no result exist before anything is chosen.
    EXPECT_TRUE(form.Tag().isEmpty());
    EXPECT_FALSE(form.retres);
}

TEST_F(VordChooseObjectTest, OpeningANodeWalksDownItsSingleValues) {
    Open("rCA1");
    // ΒΑΣΗΣ, ΜΟΝΟ and ΜΕ ΠΟΡΤΑ are the only values; groups C and D only code 0, so no nodes:
    // the node of ΜΕ ΠΟΡΤΑ stands for them, and the fixed values are the first choice.
    EXPECT_EQ(CurrentKey(), kBranch);
    QTreeWidgetItem* node = Form().ObjTree->currentItem();
    EXPECT_EQ(node->text(0).toStdString(), "ΜΕ ΠΟΡΤΑ");
    EXPECT_EQ(node->parent()->text(0).toStdString(), "ΜΟΝΟ");
    EXPECT_EQ(node->parent()->parent()->text(0).toStdString(), "ΒΑΣΗΣ");
    EXPECT_EQ(ChildCaptions(node),
              (std::vector<std::string>{"Σταθερό 16", "Σταθερό 18", "Σταθερό 19"}));
    EXPECT_EQ(Text(Form().Label1), "ΚΟΥΖΙΝΑ, ΒΑΣΗΣ, ΜΟΝΟ, ΜΕ ΠΟΡΤΑ,  ,  ");
    // The query for the fixed values names every class code of the path. The code filter is passed
    // as the LIKE parameter.
    EXPECT_EQ(LastSql(), "SELECT DISTINCT CSng(TOBJ_STAU) AS TOBJ_STAU FROM TIMOBJ WHERE TIM_ID=5 "
                         "AND TOBJ_ST=1 AND TOBJ_CA=1 AND TOBJ_SC=1 AND TOBJ_GR=1 AND TOBJ_SG=1 "
                         "AND TOBJ_AS=0 AND TOBJ_SA=0 AND TOBJ_CODE LIKE ?");
    EXPECT_FALSE(Form().Frame1->isVisible());

    // One height only: the walk goes on to the widths.
    Open(kBranch + "DS18");
    EXPECT_EQ(CurrentKey(), kWidths);
    EXPECT_EQ(Form().ObjTree->currentItem()->text(0).toStdString(), "Υψος 72");
    EXPECT_EQ(ChildCaptions(Form().ObjTree->currentItem()),
              (std::vector<std::string>{"Πλάτος 60", "Πλάτος 600"}));
    EXPECT_EQ(Text(Form().Label1), "ΚΟΥΖΙΝΑ, ΒΑΣΗΣ, ΜΟΝΟ, ΜΕ ΠΟΡΤΑ,  ,  , (18), Ύψος:72");
}

TEST_F(VordChooseObjectTest, ASingleSubcategoryWithoutCaptionKeepsItsCode) {
    // Enter on ΝΤΟΥΛΑΠΑ: its only subcategory (3) has no caption, so the node's key gains SC3
    // and the walk goes on down to the one object's leaf, whose card shows.
    Form().ObjTree->setCurrentItem(Node("rCA2"));
    QTest::keyClick(Form().ObjTree, Qt::Key_Return);
    // Traced from object 120: CA2 SC3 GR1 SG1 AS1 SA1, fixed value 25, height 240, width 60,
    // length 100. Every level has one value, so the walk ends on the leaf.
    EXPECT_EQ(CurrentKey(), "rCA2SC3GR1SG1AS1SA1DS25DH240DW60DL100");
    QTreeWidgetItem* category = Form().ObjTree->topLevelItem(0)->child(0);
    // The order of the top-level children is not fixed, so ΝΤΟΥΛΑΠΑ is searched for among the
    // three.
    for (int i = 0; i < 3; ++i) {
        if (Form().ObjTree->topLevelItem(0)->child(i)->text(0) == "ΝΤΟΥΛΑΠΑ")
            category = Form().ObjTree->topLevelItem(0)->child(i);
    }
    // The category node itself has gained SC3, because the blank subcategory gets no node of its
    // own.
    EXPECT_EQ(KeyOf(category), "rCA2SC3");
    EXPECT_EQ(category->text(0).toStdString(), "ΝΤΟΥΛΑΠΑ");
    EXPECT_TRUE(Form().Frame1->isVisible());
    EXPECT_TRUE(Form().Command1_0->isEnabled());
    EXPECT_EQ(Text(Form().CodeText), "NT-120");
    EXPECT_TRUE(Form().isVisible()); // Enter reached no button
    // The blank caption of subcategory 3 leaves an empty field between two commas.
    EXPECT_EQ(Text(Form().Label1),
              "ΝΤΟΥΛΑΠΑ, , ΜΟΝΟ, ΜΕ ΠΟΡΤΑ, ΑΠΛΟ, ΤΥΠΙΚΟ, (25), Ύψος:240, Πλάτος:60, Μήκος:100");
}

TEST_F(VordChooseObjectTest, RightArrowOpensTheNodeAndLeavesTheKeyToTheTree) {
    // "(       )": category 0 among others keeps its 0.
    Form().ObjTree->setCurrentItem(Node("rCA0"));
    QTest::keyClick(Form().ObjTree, Qt::Key_Right);
    // Traced from object 130: CA0 SC1 GR1 SG1 AS1 SA1, fixed value 1, and height, width and length
    // 10.
    EXPECT_EQ(CurrentKey(), "rCA0SC1GR1SG1AS1SA1DS1DH10DW10DL10");
    EXPECT_TRUE(Form().Frame1->isVisible());
    EXPECT_EQ(Text(Form().CodeText), "Z-130");
}

TEST_F(VordChooseObjectTest, CollapseDropsTheDescendantsAndTheNextOpeningQueriesAgain) {
    Open("rCA1");
    Open(kBranch + "DS18");
    Open(kWidths + "DW60");
    Open(kWidths + "DW600");
    QTreeWidgetItem* w60 = Node(kWidths + "DW60");
    QTreeWidgetItem* w600 = Node(kWidths + "DW600");
    // Width 60 has the lengths 56.5 (101, 102) and 60 (103). Width 600 has 40 (104), 45 (107) and
    // 50 (108).
    ASSERT_EQ(w60->childCount(), 2);
    ASSERT_EQ(w600->childCount(), 3);

    // opening a node that has children runs no query, it only refreshes the description line
    LastSql() = "none";
    Open(kWidths + "DW600");
    EXPECT_EQ(LastSql(), "none");
    EXPECT_EQ(Text(Form().Label1),
              "ΚΟΥΖΙΝΑ, ΒΑΣΗΣ, ΜΟΝΟ, ΜΕ ΠΟΡΤΑ,  ,  , (18), Ύψος:72, Πλάτος:600");

    // Collapsing deletes the node's children, so the next opening has to query again.
    Form().ObjTree->collapseItem(w60);
    EXPECT_EQ(w60->childCount(), 0);
    EXPECT_EQ(w600->childCount(), 3); // the sibling whose caption begins alike keeps its own
    Open(kWidths + "DW60");
    EXPECT_EQ(ChildCaptions(Node(kWidths + "DW60")),
              (std::vector<std::string>{"Μήκος 56,5", "Μήκος 60"}));
    EXPECT_NE(LastSql().find("SELECT DISTINCT CSng(TOBJ_L) AS TOBJ_L FROM TIMOBJ"),
              std::string::npos);
    // The width is compared through CSng on both sides, with a space before the value in the SQL
    // text.
    EXPECT_NE(LastSql().find("AND CSng(TOBJ_W)=CSng( 60) AND"), std::string::npos);
}

TEST_F(VordChooseObjectTest, TheCardOfALeaf) {
    OpenLeaf("60", "56.5");
    VordChooseObject& form = Form();
    EXPECT_TRUE(form.Frame1->isVisible());
    EXPECT_TRUE(form.Command1_0->isEnabled());
    ASSERT_TRUE(form.retres);
    EXPECT_EQ(form.retres->RecordCount(), 2); // 101 and 102 share the leaf: the first shows
    EXPECT_EQ(form.retres->Field("ID_TIMOBJ").AsLong(), 101);
    // Sizes are shown with a decimal comma.
    EXPECT_EQ(Text(form.TextL), "56,5");
    EXPECT_EQ(Text(form.TextW), "60");
    EXPECT_EQ(Text(form.TextH), "72");
    EXPECT_EQ(Text(form.TextST), "18");
    EXPECT_EQ(Text(form.CodeText), "AB-101");
    EXPECT_FALSE(form.CodeText->isEnabled());
    EXPECT_EQ(Text(form.TextNoofItems), "1");
    // Groups C and D, code 0, show a single blank.
    const char* classes[] = {"ΚΟΥΖΙΝΑ", "ΒΑΣΗΣ", "ΜΟΝΟ", "ΜΕ ΠΟΡΤΑ", " ", " "};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(Text(form.LabelDescr[i]), classes[i]) << i;
    EXPECT_EQ(Entries(form.HandleCombo), (std::vector<std::string>{"ΑΡΙΣΤΕΡΑ", "ΔΕΞΙΑ"}));
    EXPECT_EQ(form.HandleCombo->currentIndex(), 0);
    // The models come from the rows of 101 in catalogue 5 only: 0 (the "no model" entry), 5 and 7.
    // Model 5 is listed once although three rows hold it, and the model 4 row of catalogue 6 is
    // left out.
    EXPECT_EQ(Entries(form.MDCombo),
              (std::vector<std::string>{"ΧΩΡΙΣ ΜΟΝΤΕΛΟ", "ΒΕΡΟΝΑ", "ΜΙΛΑΝΟ"}));
    // With the remembered ids at 0, the first entry is chosen. The type and colour lists then
    // follow model 0, whose only row is (0, 0, 0).
    EXPECT_EQ(Current(form.MDCombo), "ΧΩΡΙΣ ΜΟΝΤΕΛΟ");
    EXPECT_EQ(Entries(form.CTCombo), (std::vector<std::string>{"ΧΩΡΙΣ ΤΥΠΟ"}));
    EXPECT_EQ(Entries(form.CLCombo), (std::vector<std::string>{"ΧΩΡΙΣ ΧΡΩΜΑ"}));
    // Code 12 is drawn as library sketch 11, the rectangle.
    EXPECT_GT(DarkPixels(form.Image2D), 20);             // sketch 11 of the library
    EXPECT_TRUE(Plain(form.Image3D, QColor(0, 128, 0))); // pic3d/001.bmp
    // The 3D picture is looked up with Code equal to the 3D code and Type 1.
    EXPECT_EQ(form.Data1->property("RecordSource").toString(),
              "SELECT * FROM Scetches WHERE Code=1 AND Type=1");

    // Clicking a node that is no leaf hides the card; clicking the leaf shows it again.
    Click(kWidths);
    EXPECT_FALSE(form.Frame1->isVisible());
    EXPECT_FALSE(form.Command1_0->isEnabled());
    EXPECT_EQ(Text(form.Label1), "ΚΟΥΖΙΝΑ, ΒΑΣΗΣ, ΜΟΝΟ, ΜΕ ΠΟΡΤΑ,  ,  , (18), Ύψος:72");
    Click(kWidths + "DW60DL56.5");
    EXPECT_TRUE(form.Frame1->isVisible());
    EXPECT_TRUE(form.Command1_0->isEnabled());
}

TEST_F(VordChooseObjectTest, SketchesAndPicturesOfEachCode) {
    // 101: 2D 12 drawn; 103: 2D 283 drawn as sketch 282; 104: 2D 284 white, nothing drawn;
    // 107: 2D 0 button face. 3D: 103 a missing file, 104 "..\outside.bmp", 107 an absolute
    // name: no picture.
    OpenLeaf("60", "60");
    EXPECT_EQ(Text(Form().CodeText), "AB-103");
    // Code 283 is drawn as library sketch 282. Code 4 names a file that does not exist, so no 3D
    // picture is set.
    EXPECT_GT(DarkPixels(Form().Image2D), 20);
    EXPECT_EQ(DarkPixels(Form().Image3D), -1);

    Open(kWidths + "DW600");
    Open(kWidths + "DW600DL40");
    EXPECT_EQ(Text(Form().CodeText), "ABX");
    // Code 284 has no sketch in the library, so the area stays white.
    EXPECT_TRUE(Plain(Form().Image2D, Qt::white));
    EXPECT_EQ(DarkPixels(Form().Image3D), -1);

    Open(kWidths + "DW600DL45");
    EXPECT_EQ(Text(Form().CodeText), "A'B");
    // A 2D code of 0 leaves the picture filled with the palette's button colour.
    EXPECT_TRUE(Plain(Form().Image2D, Form().palette().color(QPalette::Button)));
    EXPECT_EQ(DarkPixels(Form().Image3D), -1);
}

TEST_F(VordChooseObjectTest, SpecificationListsOpenOnTheRememberedIds) {
    struct Case {
        int lastModel, lastType, lastColour;
        const char* model;
        const char* type;
        const char* colour;
        int model2, type2, colour2; // the ids remembered after the card is shown
    };
    // Traced from 101's rows (0,0,0), (5,1,1), (5,1,2), (7,2,3) and (5,2,1). Model 7 has only
    // (7,2,3), so the ids become 7, 2, 3. Model 9 matches nothing, so every list falls back to its
    // first entry and the ids become 0.
    const Case cases[] = {
        {0, 0, 0, "ΧΩΡΙΣ ΜΟΝΤΕΛΟ", "ΧΩΡΙΣ ΤΥΠΟ", "ΧΩΡΙΣ ΧΡΩΜΑ", 0, 0, 0},
        {7, 0, 0, "ΜΙΛΑΝΟ", "ΛΑΚΑ", "ΚΟΚΚΙΝΟ", 7, 2, 3},
        {5, 2, 1, "ΒΕΡΟΝΑ", "ΛΑΚΑ", "ΛΕΥΚΟ", 5, 2, 1},
        {5, 1, 2, "ΒΕΡΟΝΑ", "ΜΕΛΑΜΙΝΗ", "ΜΑΥΡΟ", 5, 1, 2},
        {9, 9, 9, "ΧΩΡΙΣ ΜΟΝΤΕΛΟ", "ΧΩΡΙΣ ΤΥΠΟ", "ΧΩΡΙΣ ΧΡΩΜΑ", 0, 0, 0},
    };
    // Each click on the 56.5 leaf below reloads 101's card with the ids set just before it.
    OpenLeaf("60", "60"); // 103 first, then 101 for each case
    for (const Case& c : cases) {
        // The three values are, in order, the model, type and colour ids.
        LastSpecIds() = {static_cast<std::int16_t>(c.lastModel),
                         static_cast<std::int16_t>(c.lastType),
                         static_cast<std::int16_t>(c.lastColour)};
        Click(kWidths + "DW60DL56.5");
        EXPECT_EQ(Current(Form().MDCombo), c.model) << c.lastModel;
        EXPECT_EQ(Current(Form().CTCombo), c.type) << c.lastModel;
        EXPECT_EQ(Current(Form().CLCombo), c.colour) << c.lastModel;
        EXPECT_EQ(LastSpecIds().LastModelId, c.model2) << c.lastModel;
        EXPECT_EQ(LastSpecIds().LastTypeId, c.type2) << c.lastModel;
        EXPECT_EQ(LastSpecIds().LastColourId, c.colour2) << c.lastModel;
    }

    // a shared set: 103 offers models 7 and 5
    LastSpecIds() = {5, 0, 0};
    Click(kWidths + "DW60DL60");
    EXPECT_EQ(Entries(Form().MDCombo), (std::vector<std::string>{"ΜΙΛΑΝΟ", "ΒΕΡΟΝΑ"}));
    EXPECT_EQ(Current(Form().MDCombo), "ΒΕΡΟΝΑ");
    EXPECT_EQ(Entries(Form().CTCombo), (std::vector<std::string>{"ΛΑΚΑ"}));
    EXPECT_EQ(Entries(Form().CLCombo), (std::vector<std::string>{"ΚΟΚΚΙΝΟ"}));
    EXPECT_EQ(Entries(Form().HandleCombo), (std::vector<std::string>{"ΠΑΝΩ"}));
}

TEST_F(VordChooseObjectTest, TheUsersChoiceRefillsTheListsBelowAndIsRemembered) {
    OpenLeaf("60", "56.5");
    VordChooseObject& form = Form();
    form.MDCombo->setFocus();
    // Down moves from the "no model" entry to ΒΕΡΟΝΑ (id 5). Model 5 has types 1 and 2, and model
    // 5 with type 1 has colours 1 and 2. The first entries, type 1 and colour 1, are remembered.
    QTest::keyClick(form.MDCombo, Qt::Key_Down); // ΒΕΡΟΝΑ
    EXPECT_EQ(Current(form.MDCombo), "ΒΕΡΟΝΑ");
    EXPECT_EQ(Entries(form.CTCombo), (std::vector<std::string>{"ΜΕΛΑΜΙΝΗ", "ΛΑΚΑ"}));
    EXPECT_EQ(Entries(form.CLCombo), (std::vector<std::string>{"ΛΕΥΚΟ", "ΜΑΥΡΟ"}));
    EXPECT_EQ(LastSpecIds().LastModelId, 5);
    EXPECT_EQ(LastSpecIds().LastTypeId, 1);
    EXPECT_EQ(LastSpecIds().LastColourId, 1);

    QTest::keyClick(form.CLCombo, Qt::Key_Down); // ΜΑΥΡΟ
    EXPECT_EQ(LastSpecIds().LastColourId, 2);
    // Model 5 with type 2 has only colour 1, so the colour list is refilled and its remembered id
    // goes back to 1.
    QTest::keyClick(form.CTCombo, Qt::Key_Down); // ΛΑΚΑ
    EXPECT_EQ(LastSpecIds().LastTypeId, 2);
    EXPECT_EQ(Entries(form.CLCombo), (std::vector<std::string>{"ΛΕΥΚΟ"}));
    EXPECT_EQ(LastSpecIds().LastColourId, 1);

    // choosing the entry that is chosen already refills nothing
    LastSql() = "none";
    // The activated signals are emitted directly with the current indices, as when the user picks
    // the entry that is already chosen.
    emit form.MDCombo->activated(form.MDCombo->currentIndex());
    emit form.CTCombo->activated(form.CTCombo->currentIndex());
    EXPECT_EQ(LastSql(), "none");
    EXPECT_EQ(Entries(form.CLCombo), (std::vector<std::string>{"ΛΕΥΚΟ"}));

    // "Πολυχρωμία" disables the lists and changes nothing else
    QTest::mouseClick(form.Check1, Qt::LeftButton, {}, QPoint(5, form.Check1->height() / 2));
    EXPECT_TRUE(form.Check1->isChecked());
    for (QComboBox* combo : {form.MDCombo, form.CTCombo, form.CLCombo})
        EXPECT_FALSE(combo->isEnabled());
    EXPECT_EQ(Current(form.MDCombo), "ΒΕΡΟΝΑ");
    QTest::mouseClick(form.Check1, Qt::LeftButton, {}, QPoint(5, form.Check1->height() / 2));
    for (QComboBox* combo : {form.MDCombo, form.CTCombo, form.CLCombo})
        EXPECT_TRUE(combo->isEnabled());
}

TEST_F(VordChooseObjectTest, QuantityDecidesTheAnswerOfEpilogi) {
    const struct {
        const char* quantity;
        const char* tag;
        bool stored;
    } cases[] = {{"0", "CANCEL", false},
                 {"", "CANCEL", false},
                 {"x2", "CANCEL", false},
                 {"2", "ΟΚ", true},
                 {"0,5", "ΟΚ", true}};
    for (const auto& c : cases) {
        VordChooseObject form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.ObjTree->setCurrentItem(FindNode(form.ObjTree->topLevelItem(0), "rCA2"));
        QTest::keyClick(form.ObjTree, Qt::Key_Return); // down to the leaf of 120
        ASSERT_TRUE(form.Command1_0->isEnabled());
        form.Check1->setChecked(true); // the disabled lists' entries are stored all the same
        // The values 11, 12 and 13 show whether the ids were overwritten. Object 120 has no
        // specification rows, so the stored ids are 0.
        LastSpecIds() = {11, 12, 13};
        form.TextNoofItems->setText(QString::fromUtf8(c.quantity));
        QTest::mouseClick(form.Command1_0, Qt::LeftButton);
        // The form hides whatever the answer.
        EXPECT_FALSE(form.isVisible()) << c.quantity;
        EXPECT_EQ(form.Tag().toStdString(), c.tag) << c.quantity;
        EXPECT_EQ(LastSpecIds().LastModelId, c.stored ? 0 : 11) << c.quantity;
        EXPECT_EQ(LastSpecIds().LastColourId, c.stored ? 0 : 13) << c.quantity;
        ASSERT_TRUE(form.retres);
        // retres keeps the leaf's record even when the answer is CANCEL.
        EXPECT_EQ(form.retres->Field("ID_TIMOBJ").AsLong(), 120);
    }
}

TEST_F(VordChooseObjectTest, TheCodeFilterRebuildsTheTree) {
    VordChooseObject& form = Form();
    // The filter text has spaces around it and is in lower case, yet it still matches XY-105 and
    // XY-106.
    QTest::keyClicks(form.CodeFilterText, "  xy ");
    QTest::keyClick(form.CodeFilterText, Qt::Key_Return);
    // Enter in the filter box rebuilds the tree without closing the form or setting an answer.
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.Tag().isEmpty());
    // only XY-105 and XY-106: one category, down to their two fixed values
    EXPECT_EQ(ChildCaptions(form.ObjTree->topLevelItem(0)), (std::vector<std::string>{"ΚΟΥΖΙΝΑ"}));
    EXPECT_EQ(CurrentKey(), kBranch);
    EXPECT_EQ(ChildCaptions(form.ObjTree->currentItem()),
              (std::vector<std::string>{"Σταθερό 16", "Σταθερό 19"}));

    // a quote is a character: the filter leads straight to the card of A'B
    form.CodeFilterText->setText(QStringLiteral("A'"));
    QTest::keyClick(form.CodeFilterText, Qt::Key_Return);
    // Traced from object 107: width 600, length 45, reached without any opening by the user.
    EXPECT_EQ(CurrentKey(), kWidths + "DW600DL45");
    EXPECT_TRUE(form.Frame1->isVisible());
    EXPECT_EQ(Text(form.CodeText), "A'B");
    ASSERT_TRUE(form.retres);
    EXPECT_EQ(form.retres->RecordCount(), 1);

    // When no code matches, the root is left without children and the card is hidden.
    form.CodeFilterText->setText(QStringLiteral("NONE"));
    QTest::keyClick(form.CodeFilterText, Qt::Key_Return);
    EXPECT_EQ(form.ObjTree->topLevelItem(0)->childCount(), 0);
    EXPECT_FALSE(form.Frame1->isVisible());
    EXPECT_FALSE(form.Command1_0->isEnabled());
}

TEST(VordChooseObjectEmpty, ACatalogueWithoutActiveObjects) {
    // Catalogue 7 exists but has no objects.
    VordChooseObjectFixture folder(7);
    ASSERT_TRUE(folder.Ok());
    VordChooseObject form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.ObjTree->topLevelItem(0)->childCount(), 0);
    EXPECT_FALSE(form.Frame1->isVisible());
    EXPECT_FALSE(form.Command1_0->isEnabled());
    // Επιστροφή hides the form and answers CANCEL.
    QTest::mouseClick(form.Command1_1, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.Tag().toStdString(), "CANCEL");

    // Esc, and the close box a window manager shows, answer as "Επιστροφή".
    for (const bool escape : {true, false}) {
        // Each case gets a fresh form, so the first answer does not carry over.
        VordChooseObject shown;
        shown.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
        if (escape)
            QTest::keyClick(&shown, Qt::Key_Escape);
        else
            shown.close();
        EXPECT_FALSE(shown.isVisible()) << escape;
        EXPECT_EQ(shown.Tag().toStdString(), "CANCEL") << escape;
        EXPECT_EQ(shown.result(), QDialog::Rejected) << escape;
    }
}

// The protocol of the caller: the browser shown modally, answered as a person would.
TEST_F(VordChooseObjectTest, ChoosingThroughTheModalForm) {
    // It is installed as the dialog that ChooseRegisterObject shows.
    analysis::QtChooseObjectDialog browser; // the real form, as the plug-in's root installs it
    analysis::SetChooseObjectDialog(&browser);
    ModalDriver driver;
    // The callback runs on the next widget named VordChooseObject that is shown modally.
    driver.NextNamed("VordChooseObject", [](QWidget* widget) {
        auto* form = qobject_cast<VordChooseObject*>(widget);
        ASSERT_NE(form, nullptr);
        form->CodeFilterText->setText(QStringLiteral("ab-103"));
        QTest::keyClick(form->CodeFilterText, Qt::Key_Return);
        ASSERT_TRUE(form->Command1_0->isEnabled());
        ModalDriver::Click(form, QStringLiteral("Command1_0"));
    });
    // The modal form answers, and ChooseRegisterObject returns the chosen record.
    std::optional<Recordset> chosen = ChooseRegisterObject();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->Field("ID_TIMOBJ").AsLong(), 103);
    // The ids start at 0, so 103's first model, 7, was chosen and stored when the user chose.
    EXPECT_EQ(LastSpecIds().LastModelId, 7);
    // Done reports that the queued callback has run.
    EXPECT_TRUE(driver.Done());

    driver.NextNamed("VordChooseObject", [](QWidget* widget) {
        ModalDriver::Click(widget, QStringLiteral("Επιστροφή"));
    });
    // The answer Επιστροφή returns no record.
    EXPECT_FALSE(ChooseRegisterObject());
    EXPECT_TRUE(driver.Done());
}

} // namespace
