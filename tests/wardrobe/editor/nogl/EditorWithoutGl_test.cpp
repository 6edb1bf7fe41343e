/*
 * Runs the editor form under Qt's minimal platform, where OpenGL is not available, and checks that
 * the UI is told so exactly once while picking, inserting, dropping and answering OK still work.
 * The platform variable is set before QApplication is constructed, because the platform is chosen
 * at that point.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "platform/bridge/ConstructionParams.h"
#include "platform/bridge/Node3D.h"
#include "platform/scene/Scene.h"
#include "tests/support/TestUi.h"
#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "tests/wardrobe/generator/DoorGrid.h"
#include "wardrobe/editor/forms/BrimoMainFrm.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/ObjTypeCodes.h"

using namespace wardrobe;

TEST(EditorWithoutGl, SaysSoOnceAndStillEditsAndAnswers) {
    qputenv("QT_QPA_PLATFORM", "minimal");
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    auto app = std::make_unique<QApplication>(argc, argv);
    TestUi ui;
    FreshDesigner designer;
    morvi::ResetNodes();
    morvi::ResetConstructionParams();
    doorgrid::Generate({doorgrid::Row(1, 0, 60, doorgrid::kLeft)}, "250", "65");
    const int parts = DesignObjects().Count();
    {
        BrimoMainFrm form;
        form.show();
        QWidget* view = form.findChild<QWidget*>("Pic1");
        ASSERT_NE(view, nullptr);
        // Without a rendered scene, a click picks no part.
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(100, 100)); // picks nothing
        EXPECT_EQ(EditorState().CurObj, 0);
        form.ToolbarButton("InsertNew")->trigger();
        EXPECT_EQ(DesignObjects().Item(parts + 1).ObjType, ObjTypeCodes::Shelf);
        EXPECT_TRUE(form.Editor().PlacementAccepted());
        QTest::keyClick(view, Qt::Key_Return); // dropped; another follows
        form.ToolbarButton("SelectItem")->trigger();
        QTest::mouseClick(form.findChild<QPushButton*>("Command10_0"), Qt::LeftButton);
        EXPECT_EQ(form.Tag(), "OK");
    }
    // Four new parts: the dropped shelf and its three companions; the follow-up shelf is gone once
    // select mode is chosen.
    EXPECT_EQ(DesignObjects().Count(), parts + 4);
    ASSERT_EQ(ui.Texts().size(), 1U);
    EXPECT_NE(ui.Texts()[0].find("Το OpenGL δεν είναι διαθέσιμο"), std::string::npos);
    morvi::ResetScenes();
    morvi::ResetNodes();
}
