/*
 * Drives the Qt form BrimoMainFrm over a freshly generated wardrobe and checks what it shows and
 * does: its starting state, its minimum size and layout, insert mode following the mouse, picking
 * a part into the properties grid, the toolbar and print button, values fitting in the properties
 * panel, and the runner returning the tag of the button pressed. The fixture's FreshDesigner
 * member is built before the constructor body runs, so doorgrid::Generate writes into the fresh
 * designer state. The destructor resets scenes, nodes and construction parameters before that
 * member goes away. Tests reach controls by object name and trigger toolbar actions directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "platform/bridge/ConstructionParams.h"
#include "platform/bridge/Node3D.h"
#include "platform/scene/Scene.h"
#include "platform/ui/qt/SpreadGrid.h"
#include "tests/support/SceneImages.h"
#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "tests/wardrobe/generator/DoorGrid.h"
#include "wardrobe/editor/EditorRunner.h"
#include "wardrobe/editor/PartsList.h"
#include "wardrobe/editor/forms/BrimoMainFrm.h"
#include "wardrobe/editor/forms/QtEditorRunner.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/ObjTypeCodes.h"

using namespace wardrobe;

namespace {

class BrimoMainFrmTest : public ::testing::Test {
protected:
    BrimoMainFrmTest() {
        morvi::ResetNodes();
        morvi::ResetConstructionParams();
        // Two rows of doors, the first with its doors to the left; ShowDoorsFlag set to 1 makes
        // the form open with the doors shown.
        doorgrid::Generate({doorgrid::Row(1, 0, 60, doorgrid::kLeft), doorgrid::Row(8, 0, 80)},
                           "250", "145");
        ShowDoorsFlag() = std::int16_t{1};
    }
    ~BrimoMainFrmTest() override {
        morvi::ResetScenes();
        morvi::ResetNodes();
        morvi::ResetConstructionParams();
    }
    // Looks the control up by objectName; when none matches it records a non-fatal failure naming
    // the control and still returns the null result.
    template <class T> static T* Control(QWidget& form, const char* name) {
        T* control = form.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // Toolbar buttons are QActions, so they are triggered directly rather than clicked with the
    // mouse.
    static void Click(QAction* button) { button->trigger(); }

    FreshDesigner designer_;
};

TEST_F(BrimoMainFrmTest, OpensInSelectModeWithItsListsFilled) {
    BrimoMainFrm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.windowTitle(), "Brimo 25mm");
    EXPECT_TRUE(form.ToolbarButton("SelectItem")->isChecked());
    EXPECT_FALSE(form.ToolbarButton("InsertNew")->isChecked());
    EXPECT_TRUE(form.ToolbarButton("ShowDoorsFL")->isChecked());
    auto* list = Control<QListWidget>(form, "ListView1");
    // The item list stays hidden in select mode and appears once InsertNew is on.
    EXPECT_FALSE(list->isVisible());
    ASSERT_EQ(list->count(), 19);
    EXPECT_EQ(list->item(0)->text(), "Ράφι 25mm");
    // Each list entry keeps its key in Qt::UserRole, apart from the shown caption.
    EXPECT_EQ(list->item(0)->data(Qt::UserRole).toString(), "K102");
    EXPECT_EQ(list->item(18)->data(Qt::UserRole).toString(), "K123");
    auto* parts = Control<morvi::SpreadGrid>(form, "Spread1");
    // The parts grid holds one row for each entry FillPartsList returns.
    EXPECT_EQ(parts->MaxRows(), int(FillPartsList().size()));
    EXPECT_EQ(parts->ColHeaderText(1), "Περιγραφή");
    // GetText, IsLocked and the other grid calls take the column first and the row second, both
    // counted from 1.
    EXPECT_TRUE(parts->IsColHidden(3));
    EXPECT_TRUE(parts->IsColHidden(7));
    EXPECT_TRUE(parts->IsLocked(1, 1));
    EXPECT_EQ(Control<QLabel>(form, "Label2")->text(), "0");
    EXPECT_EQ(Control<QPushButton>(form, "Command10_0")->text(), "Επόμενο >");
    EXPECT_EQ(Control<QPushButton>(form, "Command10_1")->text(), "< Επιστροφή");
    EXPECT_EQ(Control<QPushButton>(form, "Command10_2")->text(), "Ακύρωση");
    QWidget* view = Control<QWidget>(form, "Pic1");
    EXPECT_FALSE(morvi::ShownSceneImage().isNull());
    // The rendered scene image is sized to the view widget exactly.
    EXPECT_EQ(morvi::ShownSceneImage().size(), view->size());

    form.resize(100, 100); // springs back to the smallest size
    // With integer division the smallest size comes to 533 by 433 pixels.
    EXPECT_GE(form.width(), 8000 / 15);
    EXPECT_GE(form.height(), 6500 / 15);
    form.resize(900, 700);
    // The short wait lets the layout settle after the resize before geometry is read.
    QTest::qWait(10);
    // geometry().right() is x + width - 1, so 891 leaves an 8-pixel margin between Cancel and the
    // right edge of a 900-wide form.
    EXPECT_EQ(Control<QPushButton>(form, "Command10_2")->geometry().right(), 900 - 8 - 1);
    EXPECT_EQ(morvi::ShownSceneImage().size(), view->size());
}

TEST_F(BrimoMainFrmTest, InsertingFollowsTheMouseAndCancelDiscardsThePendingItem) {
    BrimoMainFrm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const int parts = DesignObjects().Count();
    Click(form.ToolbarButton("InsertNew"));
    auto* list = Control<QListWidget>(form, "ListView1");
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(form.ToolbarButton("SelectItem")->isChecked());
    // Turning insert on appends a pending shelf straight after the existing parts.
    EXPECT_EQ(DesignObjects().Item(parts + 1).ObjType, ObjTypeCodes::Shelf);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center()); // the tube instead
    // Choosing the second list entry replaces the pending shelf with a tube, which brings two
    // parts in all.
    EXPECT_EQ(DesignObjects().Item(parts + 1).ObjType, ObjTypeCodes::Tube);
    EXPECT_EQ(DesignObjects().Count(), parts + 2);

    QWidget* view = Control<QWidget>(form, "Pic1");
    QTest::mouseMove(view, QPoint(view->width() / 2, view->height() / 2));
    QMouseEvent move(QEvent::MouseMove, QPointF(view->width() / 2.0, view->height() / 2.0),
                     view->mapToGlobal(QPointF(view->width() / 2.0, view->height() / 2.0)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // The synthetic move without buttons is delivered synchronously, so the view's handler has
    // already updated Label2 when it is checked.
    QApplication::sendEvent(view, &move);
    EXPECT_TRUE(Control<QLabel>(form, "Label2")->text().startsWith("("));

    QTest::mouseClick(Control<QPushButton>(form, "Command10_2"), Qt::LeftButton);
    EXPECT_EQ(form.Tag(), "CANCEL");
    EXPECT_FALSE(form.isVisible());
    // Cancel removes the pending parts, hides the form and returns the toolbar to select mode.
    EXPECT_EQ(DesignObjects().Count(), parts);
    EXPECT_TRUE(form.ToolbarButton("SelectItem")->isChecked());
}

TEST_F(BrimoMainFrmTest, APickShowsThePartsPropertiesAndDeleteKeysReachTheEditor) {
    BrimoMainFrm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QWidget* view = Control<QWidget>(form, "Pic1");
    std::int32_t door = 0;
    // Takes the first door; door stays 0 when the design has none.
    for (std::int32_t p = 1; p <= DesignObjects().Count() && door == 0; ++p) {
        if (DesignObjects().Item(p).ObjType == ObjTypeCodes::Door)
            door = p;
    }
    const BRMOBJ& part = DesignObjects().Item(door);
    // Projects the door's middle, at depth 700 and height 1200, into view pixels through the
    // editor's camera.
    QPointF at = scenetest::ShownAt(form.Editor().Camera(), view->width(), view->height(),
                                    part.Position.X + part.RealDim.l / 2, 700, 1200);
    QTest::mouseClick(view, Qt::LeftButton, {}, at.toPoint());
    EXPECT_EQ(EditorState().CurObj, door);
    auto* properties = Control<morvi::SpreadGrid>(form, "PropSpread");
    ASSERT_EQ(properties->MaxRows(), 5);
    // Row 1 pairs the label "Αντικείμενο" in column 1 with the part's name in column 2.
    EXPECT_EQ(properties->GetText(1, 1), "Αντικείμενο");
    EXPECT_EQ(properties->GetText(2, 1), "ΠΟΡΤΑ");
    // The value in row 5 is a combo box, yet locked.
    EXPECT_EQ(properties->GetCellType(2, 5), morvi::SpreadGrid::CellType::ComboBox);
    EXPECT_TRUE(properties->IsLocked(2, 5));
    const int parts = DesignObjects().Count();
    // Delete leaves the part count unchanged when a door is selected.
    QTest::keyClick(view, Qt::Key_Delete); // a door is no inner item
    EXPECT_EQ(DesignObjects().Count(), parts);
    QTest::keyClick(view, Qt::Key_Escape); // drops the selection, the window stays
    EXPECT_EQ(EditorState().CurObj, 0);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(BrimoMainFrmTest, NoControlBoxAndAPrintButtonThatShowsItsCaption) {
    BrimoMainFrm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const Qt::WindowFlags flags = form.windowFlags();
    // The title bar is kept, but none of the listed system buttons or menus.
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    for (Qt::WindowType box :
         {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
          Qt::WindowCloseButtonHint, Qt::WindowContextHelpButtonHint})
        EXPECT_FALSE(flags.testFlag(box)) << box;

    auto* toolbar = Control<QToolBar>(form, "Toolbar1");
    auto* print =
        qobject_cast<QToolButton*>(toolbar->widgetForAction(form.ToolbarButton("PrintOut")));
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->isVisible());
    EXPECT_EQ(print->text(), "Εκτύπωση");
    EXPECT_NE(print->toolButtonStyle(), Qt::ToolButtonIconOnly);
    const QFontMetrics metrics(print->font());
    for (QChar c : print->text())
        EXPECT_TRUE(metrics.inFont(c)) << int(c.unicode());
    EXPECT_GE(print->width(), metrics.horizontalAdvance(print->text()));
    EXPECT_LE(print->geometry().right(), toolbar->width());
    // What is drawn spans the caption: dark pixels over most of its width.
    const QImage drawn = print->grab().toImage();
    int left = drawn.width();
    int right = -1;
    for (int x = 0; x < drawn.width(); ++x) {
        for (int y = 0; y < drawn.height(); ++y) {
            // Every pixel darker than gray 100 widens the span of drawn ink from left to right.
            if (qGray(drawn.pixel(x, y)) < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // For example, a caption that advances 60 pixels needs ink spread over at least 48; if no
    // pixel is dark, right - left is negative and the check fails.
    EXPECT_GE(right - left, metrics.horizontalAdvance(print->text()) * 8 / 10);
    form.resize(100, 100); // at the smallest size too
    QTest::qWait(10);
    // Shrinking the form must not push the print button out of the toolbar or hide it.
    EXPECT_TRUE(print->isVisible());
    EXPECT_LE(print->geometry().right(), toolbar->width());
}

TEST_F(BrimoMainFrmTest, ThePartsListAndThePropertiesShowTheDesignAfterEveryAction) {
    BrimoMainFrm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QWidget* view = Control<QWidget>(form, "Pic1");
    auto shownAt = [&form, view](double X, double Y, double z) {
        return scenetest::ShownAt(form.Editor().Camera(), view->width(), view->height(), X, Y, z)
            .toPoint();
    };
    auto* parts = Control<morvi::SpreadGrid>(form, "Spread1");
    auto* properties = Control<morvi::SpreadGrid>(form, "PropSpread");
    // Scans column 1 of the parts grid for a shelf row.
    auto listsShelf = [parts] {
        for (int row = 1; row <= parts->MaxRows(); ++row) {
            if (parts->GetText(1, row) == "ΡΑΦΙ")
                return true;
        }
        return false;
    };

    // The insert starts with a pending shelf, which becomes the current object.
    Click(form.ToolbarButton("InsertNew")); // a shelf, dragged to 1000 mm in section 2
    const std::int32_t shelf = EditorState().CurObj;
    ASSERT_EQ(DesignObjects().Item(shelf).ObjType, ObjTypeCodes::Shelf);
    const AREA_DATA second = DesignAreas().Item(2);
    // Targets 300 mm into the second area, at depth 600 and height 1000.
    const QPoint to = shownAt(second.X + 300, 600, 1000);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), view->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    // The move must have been accepted before the click can drop the shelf there.
    ASSERT_TRUE(form.Editor().PlacementAccepted());
    QTest::mouseClick(view, Qt::LeftButton, {}, to); // dropped there
    // Dropping brings a further pending shelf; Escape discards it and goes back to select mode.
    QTest::keyClick(view, Qt::Key_Escape);           // the next one discarded: select mode
    EXPECT_TRUE(listsShelf());
    ASSERT_EQ(properties->MaxRows(), 4); // nothing selected: the pending shelf, shown last
    EXPECT_EQ(properties->GetText(2, 1), "ΡΑΦΙ");

    const BRMOBJ& placed = DesignObjects().Item(shelf);
    // Clicks the middle of the placed shelf's front face, at Y + w.
    QTest::mouseClick(view, Qt::LeftButton, {},
                      shownAt(placed.Position.X + placed.RealDim.l / 2,
                              placed.Position.Y + placed.RealDim.w,
                              placed.Position.z + placed.RealDim.h / 2));
    ASSERT_EQ(DesignObjects().Item(EditorState().CurObj).ObjType, ObjTypeCodes::Shelf);
    EXPECT_TRUE(listsShelf()); // the picked shelf stays listed
    ASSERT_EQ(properties->MaxRows(), 4);
    EXPECT_EQ(properties->GetText(2, 1), "ΡΑΦΙ");
    QTest::keyClick(view, Qt::Key_Escape); // nothing selected: the shelf stays shown
    ASSERT_EQ(properties->MaxRows(), 4);
    EXPECT_EQ(properties->GetText(2, 1), "ΡΑΦΙ");
    EXPECT_TRUE(listsShelf());
}

// With the editor maximised, the properties of a picked part stand whole in the panel: each value
// cell wide enough for its text and inside the grid's window, for the longest part names and a
// door's finishes.
TEST_F(BrimoMainFrmTest, ThePropertiesPanelShowsItsValuesWhole) {
    BrimoMainFrm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Without a window manager, showMaximized would not resize the form, so it is sized to the
    // screen's available area directly.
    form.resize(form.screen()->availableSize()); // what maximising gives without a window manager
    QTest::qWait(10);
    QWidget* view = Control<QWidget>(form, "Pic1");
    auto* properties = Control<morvi::SpreadGrid>(form, "PropSpread");
    const auto first = [](std::int16_t type) {
        for (std::int32_t p = 1; p <= DesignObjects().Count(); ++p) {
            if (DesignObjects().Item(p).ObjType == type)
                return p;
        }
        return std::int32_t{0};
    };
    const struct {
        std::int16_t type;
        double depth; // where the pick meets the part, from the front
        bool doors;   // the doors shown
    } picks[] = {{ObjTypeCodes::Door, 700, true}, {1, 597, false}, {2, 597, false}};
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.type);
        // ShowDoorsFL toggles, so it is clicked only when its state differs from the one the pick
        // needs.
        if (form.ToolbarButton("ShowDoorsFL")->isChecked() != pick.doors)
            Click(form.ToolbarButton("ShowDoorsFL"));
        const std::int32_t position = first(pick.type);
        ASSERT_NE(position, 0);
        const BRMOBJ& part = DesignObjects().Item(position);
        QTest::mouseClick(view, Qt::LeftButton, {},
                          scenetest::ShownAt(form.Editor().Camera(), view->width(), view->height(),
                                             part.Position.X + part.RealDim.l / 2, pick.depth, 1200)
                              .toPoint());
        ASSERT_EQ(EditorState().CurObj, position);
        QTest::qWait(10);
        // The viewport rectangle is the visible window into the properties grid.
        const QRect window = properties->viewport()->rect();
        const QFontMetrics metrics = properties->fontMetrics();
        for (int row = 1; row <= properties->MaxRows(); ++row) {
            SCOPED_TRACE(properties->GetText(1, row).toStdString());
            const QString value = properties->GetText(2, row);
            // The grid's items count rows and columns from 0, so item(row - 1, 1) is the value
            // cell that GetText(2, row) reads.
            const QRect cell = properties->visualItemRect(properties->item(row - 1, 1));
            EXPECT_TRUE(window.contains(cell)) << cell.right() << " > " << window.right();
            // Each value cell must be at least 4 pixels wider than its text.
            EXPECT_GE(cell.width(), metrics.horizontalAdvance(value) + 4) << value.toStdString();
        }
    }
}

// Presses the button of the editor's window once it is the modal window (the progress window
// comes first).
void PressWhenShown(const char* button) {
    // Retries every 10 ms, without limit, until the active modal widget is a BrimoMainFrm; the
    // progress window that opens first is passed over.
    QTimer::singleShot(10, [button] {
        auto* window = qobject_cast<BrimoMainFrm*>(QApplication::activeModalWidget());
        if (window == nullptr) {
            PressWhenShown(button);
            return;
        }
        QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton);
    });
}

TEST_F(BrimoMainFrmTest, TheRunnerAnswersTheButtonPressed) {
    QtEditorRunner runner;
    SetEditorRunner(&runner);
    const struct {
        const char* button;
        const char* tag;
    } cases[] = {{"Command10_0", "OK"}, {"Command10_1", "BACK"}, {"Command10_2", "CANCEL"}};
    for (const auto& c : cases) {
        // The press is queued before RunMainEditor blocks in its modal loop, so the timer fires
        // inside that loop.
        PressWhenShown(c.button);
        EXPECT_EQ(RunMainEditor(), c.tag);
    }
    // Unsets the runner so that later tests do not reach a runner destroyed at the end of this
    // test.
    SetEditorRunner(nullptr);
}

} // namespace
