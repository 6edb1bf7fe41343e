// The carcass-type picker as a real widget: its four pictures, the preselected type, and its
// tag for every way out.
#include "wardrobe/generator/forms/Brimo_ChooseType.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "wardrobe/generator/forms/BrimoPictures.h"

using namespace wardrobe;

namespace {

// Finds the list by its object name, so if the widget is renamed this returns null; the first test
// checks for that before using it.
QListWidget* View(Brimo_ChooseType& picker) {
    return picker.findChild<QListWidget*>("BrimoTypeView");
}

TEST(Brimo_ChooseType, FourTypesByTheirPictures) {
    Brimo_ChooseType picker;
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Επιλογή τύπου"));
    QListWidget* view = View(picker);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->viewMode(), QListView::IconMode);
    ASSERT_EQ(view->count(), 4);
    // Items are zero-based in the list but numbered from 1 in their text, data and picture key:
    // item 0 shows "Τύπος 1", carries "N1" and its picture is under "brimotype1".
    for (int i = 0; i < 4; ++i) {
        const QString number = QString::number(i + 1);
        EXPECT_EQ(view->item(i)->text(), QStringLiteral("Τύπος ") + number);
        EXPECT_EQ(view->item(i)->data(Qt::UserRole).toString(), QStringLiteral("N") + number);
        EXPECT_FALSE(view->item(i)->icon().isNull());
        EXPECT_FALSE(picker.Picture(QStringLiteral("brimotype") + number).isNull());
    }
    // Each type has a picture of its own.
    EXPECT_NE(CarcassTypePicture("brimotype1").toImage(),
              CarcassTypePicture("brimotype4").toImage());
    // Only four pictures exist, so a fifth key yields a null pixmap.
    EXPECT_TRUE(CarcassTypePicture("brimotype5").isNull());
    auto* take = picker.findChild<QPushButton*>("Command1_0");
    auto* back = picker.findChild<QPushButton*>("Command1_1");
    ASSERT_TRUE(take && back);
    EXPECT_EQ(take->text(), QStringLiteral("Επιλογή"));
    EXPECT_EQ(back->text(), QStringLiteral("Επιστροφή"));
    // The picker's frame offers neither a minimise nor a maximise button.
    EXPECT_FALSE(picker.windowFlags() & Qt::WindowMinMaxButtonsHint);
}

TEST(Brimo_ChooseType, TakesTheSelectedType) {
    Brimo_ChooseType picker;
    // SelectItem takes the 1-based type number, as the expected text "Τύπος 3" and the key
    // "brimotype3" show.
    picker.SelectItem(3);
    EXPECT_EQ(picker.SelectedText(), QStringLiteral("Τύπος 3"));
    EXPECT_EQ(picker.SelectedPictureKey(), QStringLiteral("brimotype3"));
    picker.show();
    QTest::mouseClick(picker.findChild<QPushButton*>("Command1_0"), Qt::LeftButton);
    // The tag is the chosen type number as text, and choosing also hides the picker.
    EXPECT_EQ(picker.Tag(), QStringLiteral("3"));
    EXPECT_FALSE(picker.isVisible());
}

TEST(Brimo_ChooseType, ADoubleClickTakesTheTypeAtOnce) {
    Brimo_ChooseType picker;
    picker.SelectItem(1);
    picker.show();
    // Waiting for exposure lets visualItemRect give real coordinates for the clicks that follow.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    QListWidget* view = View(picker);
    const QRect rect = view->visualItemRect(view->item(3));
    // The single click first selects item index 3 (type 4) in place of the preselected type 1, and
    // the double click then takes it, giving tag "4".
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(picker.Tag(), QStringLiteral("4"));
    EXPECT_FALSE(picker.isVisible());
}

TEST(Brimo_ChooseType, EveryOtherWayOutIsCancel) {
    {
        Brimo_ChooseType picker;
        picker.SelectItem(2);
        picker.show();
        QTest::mouseClick(picker.findChild<QPushButton*>("Command1_1"), Qt::LeftButton);
        // Cancel wins even though a type was preselected.
        EXPECT_EQ(picker.Tag(), QStringLiteral("CANCEL"));
    }
    {
        Brimo_ChooseType picker;
        picker.show();
        picker.close(); // the window's frame
        EXPECT_EQ(picker.Tag(), QStringLiteral("CANCEL"));
    }
    {
        Brimo_ChooseType picker;
        picker.show();
        // Escape on the picker also counts as cancel.
        QTest::keyClick(&picker, Qt::Key_Escape);
        EXPECT_EQ(picker.Tag(), QStringLiteral("CANCEL"));
    }
}

} // namespace
