// The door-openings dialog as a real widget, driven through its controls' names: what it shows
// when it opens, rows added by a double click and changed in their cells, the budget's colours,
// Next refused with its reason and Next building the wardrobe, the carcass-type picker, and a
// stored design shown again.
#include "wardrobe/generator/forms/Brimo_ChooseDoorType.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "platform/numbers/NumberText.h"
#include "platform/ui/qt/SpreadGrid.h"
#include "tests/support/EventLoop.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/SpreadGridView.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/TestUi.h"
#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "tests/wardrobe/generator/DoorGrid.h"
#include "wardrobe/generator/forms/BrimoPictures.h"

using morvi::ResetNumberSettings;
using morvi::SpreadGrid;

using namespace wardrobe;

namespace {

class DoorDialogForm : public ::testing::Test {
protected:
    DoorDialogForm() { ResetNumberSettings(); }
    ~DoorDialogForm() override { ResetNumberSettings(); }

    template <typename T> static T* Control(QWidget& form, const char* name) {
        T* control = form.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    static QString LabelText(QWidget& form, const char* name) {
        return Control<QLabel>(form, name)->text();
    }
    // The picture keys of the door-type list, in order.
    static QStringList Pictures(QWidget& form) {
        QStringList keys;
        auto* list = Control<QListWidget>(form, "BrimoType");
        for (int i = 0; i < list->count(); ++i) {
            keys << list->item(i)->data(Qt::UserRole + 1).toString();
        }
        return keys;
    }
    // A double click on the door type at a position 1 to 8.
    static void DoubleClickType(QWidget& form, int position) {
        auto* list = Control<QListWidget>(form, "BrimoType");
        const QRect rect = list->visualItemRect(list->item(position - 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // The user picks an entry of a list cell.
    static void Choose(QWidget& form, int col, int row, int index) {
        QComboBox* combo = Control<SpreadGrid>(form, "Spread1")->CellComboBox(col, row);
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // The user types into a size box and leaves it.
    static void TypeSize(QWidget& form, const char* box, const QString& text) {
        auto* edit = Control<QLineEdit>(form, box);
        edit->clear();
        QTest::keyClicks(edit, text);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(edit, &out);
    }
    static QColor TotalColour(QWidget& form) {
        return Control<QLabel>(form, "Label1")->palette().color(QPalette::WindowText);
    }

    TestRegistry registry_;
    FreshDesigner designer_;
    TestUi ui_;
};

TEST_F(DoorDialogForm, ANewWardrobe) {
    Brimo_ChooseDoorType form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Άνοιγμα πορτών"));
    EXPECT_EQ(Control<QLineEdit>(form, "Text1_0")->text(), QStringLiteral("300"));
    EXPECT_EQ(Control<QLineEdit>(form, "Text1_2")->text(), QStringLiteral("280"));
    EXPECT_EQ(Control<QLineEdit>(form, "Text1_1")->text(), QStringLiteral("60"));
    EXPECT_FALSE(Control<QLineEdit>(form, "Text1_1")->isEnabled());
    EXPECT_EQ(LabelText(form, "Label2"), QStringLiteral("290"));
    EXPECT_EQ(LabelText(form, "Label1"), QStringLiteral("0"));
    EXPECT_EQ(LabelText(form, "Label4"), QStringLiteral("0"));
    EXPECT_EQ(LabelText(form, "Label10"), QStringLiteral("Τύπος 1"));
    EXPECT_FALSE(Control<QLabel>(form, "BrimoTypePic")->pixmap().isNull());
    EXPECT_TRUE(Control<QLabel>(form, "Label2")->font().bold());
    EXPECT_EQ(Pictures(form), (QStringList{"imgnormal", "imgnormal", "imgnormal", "imgnormal",
                                           "imgnormal", "imglock", "imglock", "imgnormal"}));
    auto* list = Control<QListWidget>(form, "BrimoType");
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Ανοιγ.Μονόφυλλη"));
    EXPECT_EQ(list->item(7)->data(Qt::UserRole).toString(), QStringLiteral("N8"));
    auto* grid = Control<SpreadGrid>(form, "Spread1");
    EXPECT_EQ(grid->MaxCols(), 6);
    EXPECT_EQ(grid->MaxRows(), 0);
    EXPECT_TRUE(grid->IsColHidden(5));
    EXPECT_EQ(grid->ColHeaderText(1), QStringLiteral("Τύπος"));
    EXPECT_EQ(grid->ColHeaderText(4), QStringLiteral("Α/Δ"));
    EXPECT_EQ(grid->ColWidth(6), 14);
    auto* combo = Control<QComboBox>(form, "Combo1");
    EXPECT_EQ(combo->count(), 6);
    EXPECT_EQ(combo->currentIndex(), 3);
    EXPECT_TRUE(Control<QPushButton>(form, "Command1_0")->isEnabled());
    EXPECT_FALSE(Control<QPushButton>(form, "Command2")->isVisibleTo(&form));
    EXPECT_EQ(Control<QToolButton>(form, "Command3")->toolTip(), QStringLiteral("Διαγραφή"));
    EXPECT_EQ(Control<QToolButton>(form, "Command4_0")->toolTip(),
              QStringLiteral("Μετακίνηση επάνω"));
}

TEST_F(DoorDialogForm, RowsTheirCellsTheBudgetAndTheLocks) {
    Brimo_ChooseDoorType form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* grid = Control<SpreadGrid>(form, "Spread1");
    DoubleClickType(form, 6); // locked: nothing happens
    EXPECT_EQ(grid->MaxRows(), 0);

    DoubleClickType(form, 3);
    ASSERT_EQ(grid->MaxRows(), 1);
    EXPECT_EQ(grid->GetText(1, 1), QStringLiteral("Συρόμενη Δίφυλλη"));
    EXPECT_EQ(grid->GetText(2, 1), QStringLiteral("Μελαμίνη"));
    EXPECT_EQ(grid->GetText(3, 1), QStringLiteral("140"));
    EXPECT_EQ(grid->GetText(4, 1), QStringLiteral("Αριστερή"));
    EXPECT_EQ(grid->GetText(5, 1), QStringLiteral("3"));
    EXPECT_EQ(grid->ComboList(6, 1).size(), 48);
    EXPECT_EQ(grid->ActiveRow(), 1);
    EXPECT_EQ(LabelText(form, "Label1"), QStringLiteral("140"));
    EXPECT_EQ(LabelText(form, "Label4"), QStringLiteral("150"));
    EXPECT_EQ(TotalColour(form), QColor(0, 128, 0));
    EXPECT_EQ(Pictures(form).mid(2, 5),
              (QStringList{"imgnormal", "imglock", "imglock", "imglock", "imglock"}));

    Choose(form, 2, 1, 2); // MDF: three finishes, the first chosen
    EXPECT_EQ(grid->ComboList(6, 1), (QStringList{"ΟΞΥΑ  ", "ΚΑΡΥΔΙΑ  ", "ΚΕΡΑΣΙΑ  "}));
    EXPECT_EQ(grid->ComboIndex(6, 1), 0);

    DoubleClickType(form, 8);
    ASSERT_EQ(grid->MaxRows(), 2);
    EXPECT_EQ(grid->GetText(4, 2), QStringLiteral("---"));
    Choose(form, 3, 2, 10); // 120 cm: past the budget of 290
    EXPECT_EQ(LabelText(form, "Label4"), QStringLiteral("30"));
    Choose(form, 3, 1, 4); // 240 cm
    EXPECT_EQ(LabelText(form, "Label1"), QStringLiteral("360"));
    EXPECT_EQ(LabelText(form, "Label4"), QStringLiteral("-70"));
    EXPECT_EQ(TotalColour(form), QColor(128, 0, 0));
    EXPECT_FALSE(Control<QListWidget>(form, "BrimoType")->isEnabled());
    EXPECT_FALSE(Control<QPushButton>(form, "Command1_0")->isEnabled());

    // Row 2 up, then deleted: the budget fits again.
    grid->SetActiveCell(1, 2);
    QTest::mouseClick(Control<QToolButton>(form, "Command4_0"), Qt::LeftButton);
    EXPECT_EQ(grid->GetText(5, 1), QStringLiteral("8"));
    EXPECT_EQ(grid->GetText(3, 2), QStringLiteral("240"));
    EXPECT_EQ(grid->ActiveRow(), 1);
    QTest::mouseClick(Control<QToolButton>(form, "Command3"), Qt::LeftButton);
    EXPECT_EQ(grid->MaxRows(), 1);
    EXPECT_EQ(grid->GetText(5, 1), QStringLiteral("3"));
    EXPECT_EQ(LabelText(form, "Label1"), QStringLiteral("240"));
    EXPECT_EQ(TotalColour(form), QColor(0, 128, 0));
    EXPECT_TRUE(Control<QPushButton>(form, "Command1_0")->isEnabled());
}

TEST_F(DoorDialogForm, NextIsRefusedWithItsReasonUntilTheHeightIsGood) {
    Brimo_ChooseDoorType form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    DoubleClickType(form, 1);
    TypeSize(form, "Text1_2", QStringLiteral("abc"));
    EXPECT_FALSE(Control<QPushButton>(form, "Command1_0")->isEnabled());
    EXPECT_EQ(LabelText(form, "Label11"),
              QStringLiteral("Το ύψος πρέπει να είναι θετικός αριθμός."));
    EXPECT_EQ(DesignParams().S32Height.Number(), -31);

    TypeSize(form, "Text1_2", QStringLiteral("250"));
    EXPECT_TRUE(LabelText(form, "Label11").isEmpty());
    QTest::mouseClick(Control<QPushButton>(form, "Command1_0"), Qt::LeftButton);
    EXPECT_EQ(form.Tag(), QStringLiteral("OK"));
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(DesignObjects().Count(), 31);
    EXPECT_EQ(DesignParams().S32Height.Number(), 2465);
}

TEST_F(DoorDialogForm, NextOnAnEmptyGridAndCancel) {
    {
        Brimo_ChooseDoorType form;
        form.show();
        QTest::mouseClick(Control<QPushButton>(form, "Command1_0"), Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.Tag(), QString());
    }
    {
        Brimo_ChooseDoorType form;
        form.show();
        QTest::mouseClick(Control<QPushButton>(form, "Command1_1"), Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.Tag(), QStringLiteral("CANCEL"));
    }
    EXPECT_EQ(DesignObjects().Count(), 0);
}

TEST_F(DoorDialogForm, TheCarcassTypePicker) {
    Brimo_ChooseDoorType form;
    form.show();
    ModalDriver driver;
    driver.NextNamed("Brimo_ChooseType", [](QWidget* picker) {
        auto* view = picker->findChild<QListWidget*>("BrimoTypeView");
        EXPECT_EQ(view->currentRow(), 0); // the current type, 1
        view->setCurrentRow(3);
        ModalDriver::Click(picker, "Command1_0");
    });
    QTest::mouseClick(Control<QPushButton>(form, "Command6"), Qt::LeftButton);
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(LabelText(form, "Label10"), QStringLiteral("Τύπος 4"));
    EXPECT_EQ(Control<QLabel>(form, "BrimoTypePic")->pixmap().toImage(),
              CarcassTypePicture("brimotype4").toImage());
    EXPECT_EQ(DesignParams().CarcassType.Number(), 4);
    EXPECT_EQ(LabelText(form, "Label2"), QStringLiteral("290")); // until a size box is left
    TypeSize(form, "Text1_0", QStringLiteral("300"));
    EXPECT_EQ(LabelText(form, "Label2"), QStringLiteral("280"));

    // Back out of the picker: nothing changes.
    driver.NextNamed("Brimo_ChooseType", [](QWidget* picker) {
        auto* view = picker->findChild<QListWidget*>("BrimoTypeView");
        EXPECT_EQ(view->currentRow(), 3);
        view->setCurrentRow(1);
        ModalDriver::Click(picker, "Command1_1");
    });
    QTest::mouseClick(Control<QPushButton>(form, "Command6"), Qt::LeftButton);
    EXPECT_EQ(LabelText(form, "Label10"), QStringLiteral("Τύπος 4"));
    EXPECT_EQ(DesignParams().CarcassType.Number(), 4);

    // Shown again (Back from the editor): the chosen type, not the designed "Τύπος 1".
    Brimo_ChooseDoorType again;
    EXPECT_EQ(LabelText(again, "Label10"), QStringLiteral("Τύπος 4"));
    EXPECT_EQ(Control<QLabel>(again, "BrimoTypePic")->pixmap().toImage(),
              CarcassTypePicture("brimotype4").toImage());
}

TEST_F(DoorDialogForm, AStoredThreeLeafDesignComesBackAsOneRow) {
    doorgrid::Generate(
        {doorgrid::Row(4, 1, 240, -1, 2), doorgrid::Row(1, 0, 40, doorgrid::kRight)});
    Brimo_ChooseDoorType form;
    auto* grid = Control<SpreadGrid>(form, "Spread1");
    ASSERT_EQ(grid->MaxRows(), 2);
    EXPECT_EQ(grid->GetText(1, 1), QStringLiteral("Συρόμενη Τρίφυλλη"));
    EXPECT_EQ(grid->GetText(2, 1), QStringLiteral("MDF με καΐτια"));
    EXPECT_EQ(grid->GetText(3, 1), QStringLiteral("240"));
    EXPECT_EQ(grid->GetText(4, 1), QStringLiteral("---"));
    EXPECT_EQ(grid->GetText(6, 1), QStringLiteral("ΚΕΡΑΣΙΑ  "));
    EXPECT_EQ(grid->GetText(4, 2), QStringLiteral("Δεξιά"));
    EXPECT_EQ(LabelText(form, "Label1"), QStringLiteral("280"));
    EXPECT_EQ(LabelText(form, "Label4"), QStringLiteral("10"));
    EXPECT_TRUE(ui_.Texts().empty());
}

// Opened over a stored design from inside the host's running event loop and shown modally, as
// the plug-in shows it for an edit or after Back from the editor: the only widgets seen over
// the grid are the list boxes of the rows' own list cells, each over its cell.
TEST_F(DoorDialogForm, OverAStoredDesignOnlyTheRowsOwnListBoxesShow) {
    doorgrid::Generate({doorgrid::Row(4, 1, 210, -1, 2), doorgrid::Row(1, 2, 40, doorgrid::kRight),
                        doorgrid::Row(8, 0, 30)});
    RunInsideEventLoop([] {
        Brimo_ChooseDoorType form;
        form.SelectDoorType(1);
        ModalDriver driver;
        driver.NextNamed("Brimo_ChooseDoorType", [](QWidget* shown) {
            auto* grid = Control<SpreadGrid>(*shown, "Spread1");
            ASSERT_EQ(grid->MaxRows(), 3);
            EXPECT_EQ(grid->GetText(3, 1), QStringLiteral("210"));
            EXPECT_EQ(ListCells(*grid).size(), 10U); // no side list on the type-4 and 8 rows
            EXPECT_EQ(VisibleCellWidgets(*grid), ListCells(*grid));
            ModalDriver::Click(shown, "Command1_1");
        });
        form.exec();
        EXPECT_TRUE(driver.Done());
        EXPECT_EQ(form.Tag(), QStringLiteral("CANCEL"));
    });
}

// Every text a row of any door type can show is drawn whole: the type's name, and each entry
// of its model, width, side and finish lists beside the list's arrow ("210", not "21"); and the
// grid is as wide as its columns, so none lies out of sight.
TEST_F(DoorDialogForm, EveryTextOfARowIsShownWhole) {
    for (int type : {1, 2, 3, 4, 5, 8}) {
        SCOPED_TRACE(type);
        Brimo_ChooseDoorType form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        DoubleClickType(form, type);
        auto* grid = Control<SpreadGrid>(form, "Spread1");
        ASSERT_EQ(grid->MaxRows(), 1);
        for (int col = 1; col <= grid->MaxCols(); ++col) {
            if (grid->IsColHidden(col)) {
                continue;
            }
            for (const QString& text : CellTexts(*grid, col, 1)) {
                EXPECT_TRUE(ShowsWhole(*grid, col, 1, text)) << col << " " << text.toStdString();
            }
        }
        QApplication::processEvents(); // the window takes its new size
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    }
}

} // namespace
