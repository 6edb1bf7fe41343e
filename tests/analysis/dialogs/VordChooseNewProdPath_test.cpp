/*
 * Drives the real Qt form that chooses production specifications for a sub-object. It checks the
 * form's captions, fonts and preset controls, the tree of model, type and colour nodes built from
 * the offered rows, and that Command1 is enabled only on a colour node. It also checks how Esc and
 * the close box behave before and after a pick, and which frequency options the caller leaves
 * enabled. ModalDriver runs a callback when the named modal form appears, and the fixture's
 * dialogs_ turns the closed form into a ProdPathAnswer.
 */
#include "analysis/dialogs/forms/VordChooseNewProdPath.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <array>
#include <gtest/gtest.h>

#include "analysis/dialogs/forms/QtVordDialogs.h"
#include "analysis/dialogs/forms/QuestionFrequencyFrame.h"
#include "tests/analysis/dialogs/DialogsTestCatalogue.h"
#include "tests/analysis/dialogs/FormControls.h"
#include "tests/support/ModalDriver.h"

using analysis::Analysis;
using analysis::IsProdSpecColourKey;
using analysis::ProdPathAnswer;
using analysis::ProdPathQuestion;
using analysis::ProdSpecNode;
using analysis::ProdSpecRow;
using analysis::ProdSpecRowOfKey;
using analysis::ProdSpecTreeNodes;
using analysis::VordChooseNewProdPath;

namespace {

// The offered rows of a chooser in its order; the colour 12 of model 3, type 0 is row 4.
const std::vector<ProdSpecRow> kOffered = {{0, 0, 0}, {1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {3, 0, 12}};

// Finds a node by key and fails the test if it is absent. The caller still receives nullptr and
// must not depend on it.
QTreeWidgetItem* Node(QWidget* form, const char* key) {
    QTreeWidgetItem* node = static_cast<VordChooseNewProdPath*>(form)->FindNode(key);
    EXPECT_NE(node, nullptr) << key;
    return node;
}

class ChooseNewProdPathForm : public QuestionFormTest {
protected:
    void SetUp() override {
        QuestionFormTest::SetUp();
        // Item 1's notes "5" map to pic3d/005.bmp, so the form has a picture to load.
        catalogue_.WritePicture("005.bmp");
    }

    // The chooser's question for the sub-structure at 2, whose creator is the design object.
    static ProdPathQuestion Question() {
        // Offers all of kOffered. The colour row {3, 0, 12} at position 4 becomes key
        // MD3CT0CL12IDX4.
        ProdPathQuestion question;
        question.currentIndex = 2;
        question.nodes = ProdSpecTreeNodes(kOffered);
        question.subObject = "ΜΕΛΑΜΙΝΗ 18mm******,******,******";
        return question;
    }
};

TEST_F(ChooseNewProdPathForm, CaptionsControlsAndTheDesignObjectAtTheRoot) {
    VordChooseNewProdPath form(Analysis().AnalyshWorkList.Item(1).get());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Επιλογή προδιαγραφών παραγωγής"));
    // The form carries neither a close button nor minimise and maximise buttons in its title bar.
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinMaxButtonsHint);
    const struct {
        const char* name;
        const char* text;
        bool bold;
    } labels[] = {
        {"Label1_3", "Βρέθηκαν διαφορές στις προδιαγραφές παραγωγής του αντικειμένου", true},
        {"Label1_0", "Το αντικείμενο :", false},
        {"Label2", DialogsTestCatalogue::kRootCaption, false},
        {"Label1_1", "Περιέχει το αντικείμενο :", false},
        {"Label3", "Label3", false},
        {"Label1_2", "Επιλέξτε προδιαγραφές παραγωγής για το υποαντικείμενο", true},
    };
    for (const auto& l : labels) {
        QLabel* label = Control<QLabel>(&form, l.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toStdString(), l.text) << l.name;
        EXPECT_EQ(label->font().bold(), l.bold) << l.name;
        EXPECT_EQ(label->font().family(), QStringLiteral("Arial Greek")) << l.name;
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8.5) << l.name;
    }
    EXPECT_EQ(Control<QGroupBox>(&form, "Frame1")->title(), QStringLiteral("Συχνότητα ερώτησης"));
    const struct {
        const char* name;
        const char* text;
        bool on;
    } options[] = {
        {"Option1_2", "Ερώτηση στην επόμενη εμφάνιση", false},
        {"Option1_3", "Ερώτηση στην επόμενη παραγγελία", true},
        {"Option1_4", "Ερώτηση στο επόμενο σετ παραγγελιών", false},
    };
    for (const auto& o : options) {
        QRadioButton* option = Control<QRadioButton>(&form, o.name);
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->text().toStdString(), o.text);
        EXPECT_EQ(option->isChecked(), o.on) << o.name;
        EXPECT_TRUE(option->isEnabled()) << o.name;
    }
    // Option1_3 starts checked, which gives frequency 3.
    EXPECT_EQ(form.Frequency(), 3);
    QPushButton* choose = Control<QPushButton>(&form, "Command1");
    QPushButton* stop = Control<QPushButton>(&form, "Command2");
    EXPECT_EQ(choose->text(), QStringLiteral("Επιλογή"));
    // Both buttons start disabled until a node is picked.
    EXPECT_FALSE(choose->isEnabled());
    EXPECT_EQ(stop->text(), QStringLiteral("Διακοπή εργασίας"));
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_NE(Control<QTreeWidget>(&form, "Tree1"), nullptr);
    EXPECT_TRUE(form.Tag().isEmpty());
    // notes "5": the picture pic3d\005.bmp
    EXPECT_FALSE(Control<QLabel>(&form, "Picture1")->pixmap().isNull());
}

TEST_F(ChooseNewProdPathForm, NoPictureForNotesZero) {
    Analysis().AnalyshWorkList.Item(1)->notes = "0";
    VordChooseNewProdPath form(Analysis().AnalyshWorkList.Item(1).get());
    EXPECT_TRUE(form.Picture1->pixmap().isNull());
    // Without a design object, the caption and the picture are left empty.
    VordChooseNewProdPath withoutRoot(nullptr); // no design object: nothing to show
    EXPECT_TRUE(withoutRoot.Label2->text().isEmpty());
    EXPECT_TRUE(withoutRoot.Picture1->pixmap().isNull());
}

// kOffered has models 0, 1 and 3, so the tree has three top-level nodes. Model 1 has types 1 and
// 2, and type MD1CT1 has two colours. Rows that share a model or type share one node.
TEST_F(ChooseNewProdPathForm, TreeHoldsEachKeyOnce) {
    VordChooseNewProdPath form(nullptr);
    form.AddNodes(ProdSpecTreeNodes(kOffered));
    EXPECT_EQ(form.Tree1->topLevelItemCount(), 3); // models 0, 1 and 3
    QTreeWidgetItem* model1 = form.FindNode("MD1");
    ASSERT_NE(model1, nullptr);
    EXPECT_EQ(model1->text(0), QStringLiteral("ΛΕΥΚΑ"));
    EXPECT_EQ(model1->childCount(), 2); // types 1 and 2
    EXPECT_EQ(form.FindNode("MD1CT1")->childCount(), 2);
    EXPECT_EQ(form.FindNode("MD3CT0CL12IDX4")->parent(), form.FindNode("MD3CT0"));
    EXPECT_EQ(form.FindNode("MD3CT0CL12IDX4")->text(0), QStringLiteral("ΜΠΕΖ"));
    // a key already present, or a missing parent, adds nothing
    EXPECT_FALSE(form.AddNode("MD1", "", "again"));
    EXPECT_FALSE(form.AddNode("MD9CT1", "MD9", "orphan"));
    EXPECT_EQ(form.Tree1->topLevelItemCount(), 3);
}

// Clicks walk across colour, type and model nodes in several models and record whether Command1 is
// enabled after each click. The walk ends on MD3CT0CL12IDX4, which Command1 then chooses.
TEST_F(ChooseNewProdPathForm, ChoiceIsEnabledOnlyOnAColourNode) {
    std::vector<std::pair<std::string, bool>> seen;
    ModalDriver driver;
    driver.NextNamed("VordChooseNewProdPath", [&](QWidget* form) {
        auto* tree = Control<QTreeWidget>(form, "Tree1");
        auto* choose = Control<QPushButton>(form, "Command1");
        EXPECT_EQ(Control<QLabel>(form, "Label3")->text(),
                  QStringLiteral("ΜΕΛΑΜΙΝΗ 18mm******,******,******"));
        for (const char* key : {"MD3", "MD3CT0", "MD1CT1CL2IDX2", "MD1", "MD1CT2", "MD0CT0CL0IDX0",
                                "MD0CT0", "MD3CT0CL12IDX4"}) {
            ClickNode(tree, Node(form, key));
            seen.emplace_back(key, choose->isEnabled());
        }
        ModalDriver::Click(form, "Command1");
    });
    const std::optional<ProdPathAnswer> answer = dialogs_.ChooseNewProdPath(Question());
    EXPECT_TRUE(driver.Done());
    const std::vector<std::pair<std::string, bool>> expected = {
        {"MD3", false},    {"MD3CT0", false},       {"MD1CT1CL2IDX2", true},
        {"MD1", false},    {"MD1CT2", false},       {"MD0CT0CL0IDX0", true},
        {"MD0CT0", false}, {"MD3CT0CL12IDX4", true}};
    EXPECT_EQ(seen, expected);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->tag, "OK");
    EXPECT_EQ(answer->selectedKey, "MD3CT0CL12IDX4");
    // The key's IDX part gives back the row's position in kOffered: IDX4 gives row 4.
    EXPECT_EQ(ProdSpecRowOfKey(answer->selectedKey), 4L);
    // No option was clicked, so the preset Option1_3 gives frequency 3.
    EXPECT_EQ(answer->frequency, 3); // as designed
}

TEST_F(ChooseNewProdPathForm, KeyboardMovesAreTestedToo) {
    ModalDriver driver;
    driver.NextNamed("VordChooseNewProdPath", [&](QWidget* form) {
        auto* tree = Control<QTreeWidget>(form, "Tree1");
        auto* choose = Control<QPushButton>(form, "Command1");
        ClickNode(tree, Node(form, "MD1CT1CL1IDX1"));
        EXPECT_TRUE(choose->isEnabled());
        // Moving the current node by keyboard must update Command1 just as a click does.
        QTest::keyClick(tree, Qt::Key_Up); // to the type node
        EXPECT_EQ(VordChooseNewProdPath::NodeKey(tree->currentItem()), QStringLiteral("MD1CT1"));
        EXPECT_FALSE(choose->isEnabled());
        QTest::keyClick(tree, Qt::Key_Down);
        // From MD1CT1, one step down is its first colour and a second step is the colour at IDX2.
        QTest::keyClick(tree, Qt::Key_Down); // the second colour of the type
        EXPECT_TRUE(choose->isEnabled());
        ModalDriver::Click(form, "Command1");
    });
    const std::optional<ProdPathAnswer> answer = dialogs_.ChooseNewProdPath(Question());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->tag, "OK");
    EXPECT_EQ(answer->selectedKey, "MD1CT1CL2IDX2");
}

// Runs once with Esc and once with the close box. Before a colour is picked, leaving does not
// close the form, which stays visible on the type node. Once a colour is picked, leaving answers
// OK with that colour, as Command1 would.
TEST_F(ChooseNewProdPathForm, EscAndTheCloseBoxAnswerAsTheChoiceOnceAColourIsPicked) {
    for (const bool escape : {true, false}) {
        bool stayed = false;
        ModalDriver driver;
        driver.NextNamed("VordChooseNewProdPath", [&](QWidget* form) {
            const auto leave = [&] {
                if (escape)
                    QTest::keyClick(form, Qt::Key_Escape);
                else
                    form->close(); // the close box a window manager shows
            };
            auto* tree = Control<QTreeWidget>(form, "Tree1");
            leave(); // nothing picked yet: the choice is still to be made
            ClickNode(tree, Node(form, "MD1CT1"));
            leave();
            stayed = form->isVisible();
            ClickNode(tree, Node(form, "MD1CT1CL2IDX2"));
            leave();
        });
        const std::optional<ProdPathAnswer> answer = dialogs_.ChooseNewProdPath(Question());
        EXPECT_TRUE(driver.Done()) << escape;
        EXPECT_TRUE(stayed) << escape;
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->tag, "OK") << escape;
        EXPECT_EQ(answer->selectedKey, "MD1CT1CL2IDX2") << escape;
    }
}

// The timer closes any modal form that appears within a second and records that it saw one. The
// question returns before the timer fires, so shown stays false, and a wrongly shown form would
// still be closed instead of hanging the test.
TEST_F(ChooseNewProdPathForm, WithoutAColourLeafItIsNeverShownAndCanBeClosed) {
    ProdPathQuestion question = Question();
    std::erase_if(question.nodes,
                  [](const ProdSpecNode& node) { return IsProdSpecColourKey(node.key); });
    bool shown = false;
    QObject thisTest; // the check below must not outlive the test that set it
    QTimer::singleShot(1000, &thisTest, [&shown] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = true;
            modal->close();
        }
    });
    const std::optional<ProdPathAnswer> answer = dialogs_.ChooseNewProdPath(question);
    EXPECT_FALSE(shown);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->tag, "");
    EXPECT_EQ(answer->selectedKey, "");

    // Reached all the same, the form closes with Esc and answers no choice.
    VordChooseNewProdPath form(nullptr);
    form.AddNodes(question.nodes);
    ModalDriver driver;
    driver.NextNamed("VordChooseNewProdPath",
                     [](QWidget* shownForm) { QTest::keyClick(shownForm, Qt::Key_Escape); });
    form.exec();
    EXPECT_TRUE(driver.Done());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.Tag(), QString());
}

// enabled lists Option1_2 to Option1_4 in order, and the frequency is the clicked option's number:
// clicking Option1_4 gives 4. disableNextOrderSet disables Option1_4 only, and askEveryTime
// disables all three and keeps frequency 2.
TEST_F(ChooseNewProdPathForm, FrequencyOptionsAsTheCallerLeavesThem) {
    const struct {
        bool disableNextOrderSet;
        bool askEveryTime;
        const char* click; // option the user clicks, if enabled; nullptr: none
        std::array<bool, 3> enabled;
        int frequency;
    } cases[] = {
        {false, false, nullptr, {true, true, true}, 3},
        {false, false, "Option1_4", {true, true, true}, 4},
        {true, false, "Option1_2", {true, true, false}, 2},
        {true, true, nullptr, {false, false, false}, 2}, // a specification still to be asked
    };
    for (const auto& c : cases) {
        ProdPathQuestion question = Question();
        question.disableNextOrderSet = c.disableNextOrderSet;
        question.askEveryTime = c.askEveryTime;
        ModalDriver driver;
        driver.NextNamed("VordChooseNewProdPath", [&](QWidget* form) {
            for (int i = 0; i < 3; ++i) {
                const std::string name = "Option1_" + std::to_string(i + 2);
                EXPECT_EQ(Control<QRadioButton>(form, name.c_str())->isEnabled(), c.enabled[i])
                    << name;
            }
            // A case with nothing to click keeps the preset or locked frequency.
            if (c.click != nullptr)
                QTest::mouseClick(Control<QRadioButton>(form, c.click), Qt::LeftButton);
            // A colour is picked so that Command1 is enabled and the answer carries a frequency.
            ClickNode(Control<QTreeWidget>(form, "Tree1"), Node(form, "MD3CT0CL12IDX4"));
            ModalDriver::Click(form, "Command1");
        });
        const std::optional<ProdPathAnswer> answer = dialogs_.ChooseNewProdPath(question);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->frequency, c.frequency) << (c.click ? c.click : "none");
    }
}

} // namespace
