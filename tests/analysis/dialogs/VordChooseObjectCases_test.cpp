// Further cases of the item-register browser: the captions of the card, a register of one
// object walked down by the load, an object without specifications of its own, and a sketch
// database that cannot be opened.
#include "analysis/dialogs/forms/VordChooseObject.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <utility>

#include "analysis/dialogs/LastSpecIds.h"
#include "analysis/foundation/CatalogueDb.h"
#include "tests/analysis/dialogs/FormControls.h"
#include "tests/analysis/dialogs/VordChooseObjectFixture.h"

using analysis::CatalogueDb;
using analysis::LastSpecIds;
using analysis::LastSql;
using analysis::VordChooseObject;

namespace {

std::string CurrentKey(const VordChooseObject& form) {
    // Needs a current item in the tree. The key is the string held under Qt::UserRole in column 0.
    return form.ObjTree->currentItem()->data(0, Qt::UserRole).toString().toStdString();
}

// Shows the form (not modal, so that keys reach it).
void Show(VordChooseObject& form) {
    form.show();
    // The form must be exposed before key clicks are sent to it. A failure here is recorded but
    // does not stop the test.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
}

// Applies a code filter as the user does: the text, then Enter.
void Filter(VordChooseObject& form, const char* text) {
    form.CodeFilterText->setText(QString::fromUtf8(text));
    // Setting the text alone applies nothing; the Return key press is what rebuilds the tree.
    QTest::keyClick(form.CodeFilterText, Qt::Key_Return);
}

TEST(VordChooseObjectCases, TheCardsCaptionsAndDesignTexts) {
    VordChooseObjectFixture folder;
    ASSERT_TRUE(folder.Ok());
    VordChooseObject form;
    const struct {
        const char* name;
        const char* text;
    } classCaptions[] = {{"Label2_8", "Κατηγορία"}, {"Label2_9", "Υποκατ."},
                         {"Label2_10", "Ομάδα Α"},  {"Label2_11", "Ομάδα Β"},
                         {"Label2_12", "Ομάδα Γ"},  {"Label2_13", "Ομάδα Δ"}};
    for (const auto& c : classCaptions) {
        // findChild looks through every descendant of Frame1 by its object name.
        const auto* label = form.Frame1->findChild<QLabel*>(QString::fromLatin1(c.name));
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(Text(label), c.text) << c.name;
    }
    // the other captions of the card, whatever their labels are named
    const QList<QLabel*> labels = form.Frame1->findChildren<QLabel*>();
    // The vector is sized to the number of labels before std::transform writes into it.
    std::vector<std::string> captions(static_cast<std::size_t>(labels.size()));
    std::transform(labels.begin(), labels.end(), captions.begin(),
                   [](const QLabel* label) { return Text(label); });
    for (const char* caption :
         {"Μήκος", "Πλάτος", "Ύψος", "Σταθερό", "Χερούλι", "Μοντέλο", "Τύπος", "Χρώμα"})
        EXPECT_NE(std::find(captions.begin(), captions.end(), caption), captions.end()) << caption;
    EXPECT_EQ(form.Check1->text().toStdString(), "Πολυχρωμία");
    // Check1 starts unchecked.
    EXPECT_FALSE(form.Check1->isChecked());

    const struct {
        const QLineEdit* box;
        const char* text;
    } boxes[] = {{form.TextL, "0"},
                 {form.TextW, "0"},
                 {form.TextH, "0"},
                 {form.TextST, "0"},
                 {form.TextNoofItems, "1"}};
    for (const auto& b : boxes) {
        EXPECT_EQ(Text(b.box), b.text) << b.box->objectName().toStdString();
        // Alignment is checked with a bit test, so right alignment still passes when it is
        // combined with a vertical flag.
        EXPECT_TRUE(b.box->alignment() & Qt::AlignRight) << b.box->objectName().toStdString();
    }
    // The code box is disabled, so the code cannot be typed.
    EXPECT_FALSE(form.CodeText->isEnabled());
    for (const QLabel* label : form.LabelDescr) {
        // Every class-caption label is boxed and painted white.
        EXPECT_EQ(label->frameShape(), QFrame::Box);
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::white));
    }
}

TEST(VordChooseObjectCases, TheLoadWalksARegisterOfOneObjectDownToItsCard) {
    // Catalogue 6 holds the one object 111 and no captions: its codes show "?????", and its
    // groups C and D (code 0, a blank caption) add no nodes.
    VordChooseObjectFixture folder(6);
    ASSERT_TRUE(folder.Ok());
    VordChooseObject form;
    Show(form);
    // Traced from object 111: CA1 SC2 GR1 SG1 AS0 SA0, fixed value 18, height 72, width 56, length
    // 40. Every level has a single value, so the load walks all the way down to the leaf.
    EXPECT_EQ(CurrentKey(form), "rCA1SC2GR1SG1AS0SA0DS18DH72DW56DL40");
    QTreeWidgetItem* category = form.ObjTree->topLevelItem(0)->child(0);
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(form.ObjTree->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(category->text(0).toStdString(), "?????");
    EXPECT_EQ(form.ObjTree->currentItem()->text(0).toStdString(), "Μήκος 40");
    // The two blank fields are groups C and D with code 0, followed by the fixed value in brackets
    // and then the sizes.
    EXPECT_EQ(Text(form.Label1),
              "?????, ?????, ?????, ?????,  ,  , (18), Ύψος:72, Πλάτος:56, Μήκος:40");
    EXPECT_TRUE(form.Frame1->isVisible());
    EXPECT_TRUE(form.Command1_0->isEnabled());
    EXPECT_EQ(Text(form.CodeText), "AB-111");
    // retres holds the record of the leaf that was reached.
    ASSERT_TRUE(form.retres);
    EXPECT_EQ(form.retres->Field("ID_TIMOBJ").AsLong(), 111);
    // The queries are made with catalogue 6, the catalogue set by the fixture.
    EXPECT_NE(LastSql().find("TIM_ID=6"), std::string::npos) << LastSql();
}

TEST(VordChooseObjectCases, AnObjectWithoutSpecificationsEmptiesTheListsAndTheRememberedIds) {
    VordChooseObjectFixture folder;
    ASSERT_TRUE(folder.Ok());
    VordChooseObject form;
    Show(form);
    // The three values are the model, type and colour ids. AB-101's rows include (5,1,2), so these
    // ids select ΒΕΡΟΝΑ, ΜΕΛΑΜΙΝΗ and ΜΑΥΡΟ.
    LastSpecIds() = {5, 1, 2};
    Filter(form, "AB-101"); // own specifications, handle positions 1 and 2
    ASSERT_EQ(Text(form.CodeText), "AB-101");
    EXPECT_EQ(form.MDCombo->currentText().toStdString(), "ΒΕΡΟΝΑ");
    EXPECT_EQ(form.CLCombo->currentText().toStdString(), "ΜΑΥΡΟ");
    EXPECT_EQ(form.HandleCombo->count(), 2);

    Filter(form, "A'"); // A'B: own specifications without rows, handle 0
    ASSERT_EQ(Text(form.CodeText), "A'B");
    // A'B has no specification rows, so each list holds only its "none" entry.
    EXPECT_EQ(Entries(form.MDCombo), (std::vector<std::string>{"ΧΩΡΙΣ ΜΟΝΤΕΛΟ"}));
    EXPECT_EQ(Entries(form.CTCombo), (std::vector<std::string>{"ΧΩΡΙΣ ΤΥΠΟ"}));
    EXPECT_EQ(Entries(form.CLCombo), (std::vector<std::string>{"ΧΩΡΙΣ ΧΡΩΜΑ"}));
    for (const QComboBox* combo : {form.MDCombo, form.CTCombo, form.CLCombo})
        EXPECT_EQ(combo->currentData().toInt(), 0) << combo->objectName().toStdString();
    EXPECT_EQ(LastSpecIds().LastModelId, 0);
    EXPECT_EQ(LastSpecIds().LastTypeId, 0);
    EXPECT_EQ(LastSpecIds().LastColourId, 0);
    // HandleCombo is cleared rather than left with the earlier object's entries.
    EXPECT_EQ(form.HandleCombo->count(), 0); // the earlier object's positions are gone
    EXPECT_EQ(form.HandleCombo->currentIndex(), -1);

    // The ids are set again so that the click below shows whether it stores the 0 entries over
    // them.
    LastSpecIds() = {5, 1, 2};
    QTest::mouseClick(form.Command1_0, Qt::LeftButton);
    EXPECT_EQ(form.Tag().toStdString(), "\u039F\u039A");
    ASSERT_TRUE(form.retres);
    // retres is still the record of A'B (107).
    EXPECT_EQ(form.retres->Field("ID_TIMOBJ").AsLong(), 107);
    EXPECT_EQ(LastSpecIds().LastModelId, 0);
    EXPECT_EQ(LastSpecIds().LastColourId, 0);
}

TEST(VordChooseObjectCases, WithoutTheSketchDatabaseBothPicturesStayEmpty) {
    VordChooseObjectFixture folder;
    ASSERT_TRUE(folder.Ok());
    // The sketch database is removed before the form is built.
    std::filesystem::remove(folder.Main() / "files" / "QuellScetches.mdb");
    VordChooseObject form;
    Show(form);
    const struct {
        const char* filter;
        const char* code; // 2D and 3D codes: 12 and 1, then 0 and 3
    } cases[] = {{"AB-101", "AB-101"}, {"A'", "A'B"}};
    for (const auto& c : cases) {
        Filter(form, c.filter);
        ASSERT_EQ(Text(form.CodeText), c.code);
        EXPECT_TRUE(form.Image2D->pixmap().isNull()) << c.code; // not even the button face
        EXPECT_TRUE(form.Image3D->pixmap().isNull()) << c.code;
        // the rest of the card is filled
        EXPECT_EQ(Text(form.TextH), "72") << c.code;
        EXPECT_EQ(Text(form.LabelDescr[0]), "ΚΟΥΖΙΝΑ") << c.code;
        EXPECT_GT(form.MDCombo->count(), 0) << c.code;
        EXPECT_TRUE(form.Command1_0->isEnabled()) << c.code;
    }
}

TEST(VordChooseObjectCases, NegativeSketchCodesDrawNothing) {
    VordChooseObjectFixture folder;
    ASSERT_TRUE(folder.Ok());
    for (const auto& [id, code] :
         {std::pair<int, long long>{105, -1}, {106, std::numeric_limits<long long>::min()}}) {
        ASSERT_EQ(
            CatalogueDb().Execute("UPDATE TIMOBJ SET TOBJ_DES2=? WHERE ID_TIMOBJ=?", {code, id}),
            1);
    }
    VordChooseObject form;
    Show(form);
    for (const char* filter : {"XY-105", "XY-106"}) {
        Filter(form, filter);
        ASSERT_EQ(Text(form.CodeText), filter);
        // A pixmap is set even for these codes.
        const QImage sketch = form.Image2D->pixmap().toImage();
        ASSERT_FALSE(sketch.isNull()) << filter;
        // Nothing is drawn on it.
        EXPECT_EQ(DarkPixels(sketch), 0) << filter; // a white area
        EXPECT_EQ(sketch.pixelColor(sketch.width() / 2, sketch.height() / 2), QColor(Qt::white))
            << filter;
    }
}

TEST(VordChooseObjectCases, HandlingANodeWithChildrenQueriesNothingWhateverStartsIt) {
    VordChooseObjectFixture folder;
    ASSERT_TRUE(folder.Ok());
    VordChooseObject form;
    Show(form);
    Filter(form, "AB"); // AB-101 to ABX: down to the heights, whose widths 60 and 600 are loaded
    // The key of the height-72 node, whose two width children already exist.
    const std::string widths = "rCA1SC1GR1SG1AS0SA0DS18DH72";
    ASSERT_EQ(CurrentKey(form), widths);
    QTreeWidgetItem* node = form.ObjTree->currentItem();
    ASSERT_EQ(node->childCount(), 2);
    const std::string descr = "ΚΟΥΖΙΝΑ, ΒΑΣΗΣ, ΜΟΝΟ, ΜΕ ΠΟΡΤΑ,  ,  , (18), Ύψος:72";
    const struct {
        const char* way;
        std::function<void()> act;
    } ways[] = {
        {"double-click", [&] { DoubleClickNode(form.ObjTree, node); }},
        {"Right arrow", [&] { QTest::keyClick(form.ObjTree, Qt::Key_Right); }},
        {"Enter", [&] { QTest::keyClick(form.ObjTree, Qt::Key_Return); }},
    };
    for (const auto& w : ways) {
        // Each way starts from the same node, with the description cleared and LastSql set to
        // "none", so any query would overwrite it.
        form.ObjTree->setCurrentItem(node);
        form.Label1->clear();
        LastSql() = "none";
        w.act();
        // No query is run, because the node already has its children.
        EXPECT_EQ(LastSql(), "none") << w.way;
        EXPECT_EQ(Text(form.Label1), descr) << w.way;
        EXPECT_EQ(node->childCount(), 2) << w.way;
        // Enter is taken by the tree and reaches no button, so the form stays open.
        EXPECT_TRUE(form.isVisible()) << w.way;
    }
}

} // namespace
