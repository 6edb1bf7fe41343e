/*
 * Runs the scene calls where no GL can be had, first with no Qt application at all, then under a
 * QGuiApplication on the minimal platform, which makes no GL context. In both cases InitScene and
 * InitScene2Pick answer 0, TestUi gets the fault once, and SceneFault names the cause.
 * ExpectNothingDrawn then checks that each drawing call answers 0.
 */
#include "platform/bridge/Node3D.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <memory>

#include "tests/support/TestUi.h"

using namespace morvi;

namespace {

// Every drawing call answers 0 and does nothing.
void ExpectNothingDrawn() {
    std::int32_t node = Create3D1(1, 10, 10, 10, 0, 291);
    EXPECT_EQ(OGL_MakeCurrent(kViewScene), 0);
    EXPECT_EQ(OglSetViewPort(0, 0, 99, 99), 0);
    EXPECT_EQ(OGL_NewList(1), 0);
    EXPECT_EQ(Ogl3dDrawNode(node), 0);
    EXPECT_EQ(OGL_EndList(), 0);
    EXPECT_EQ(OGL_CallList(1), 0);
    EXPECT_EQ(Ogl_SetColor(300), 0);
    EXPECT_EQ(OGL_Translatef(1, 2, 3), 0);
    EXPECT_EQ(ShowBuffer(), 0);
    EXPECT_EQ(PickObj(1, 1), 0);
    std::int32_t wx = 5, wy = 5, wz = 5;
    EXPECT_EQ(OGL_gluUnProject(1, 1, 0, wx, wy, wz), 0);
    // The unprojection output is zeroed even when the call fails.
    EXPECT_EQ(wx, 0);
    EXPECT_TRUE(ShownSceneImage().isNull());
    Destroy3D(node);
}

// One program walks both ways of having no GL, in order: no application at all, then an
// application on a platform that cannot make a GL context.
TEST(SceneWithoutGl, GivesOneClearMessageAndDrawsNothing) {
    TestUi ui;
    EXPECT_EQ(InitScene(1), 0);
    EXPECT_EQ(InitScene2Pick(2), 0);
    ASSERT_EQ(ui.Texts().size(), 1u);
    EXPECT_EQ(ui.Texts()[0], SceneFault());
    EXPECT_NE(SceneFault().find("Το OpenGL δεν είναι διαθέσιμο"), std::string::npos);
    EXPECT_NE(SceneFault().find("δεν έχει γραφική εφαρμογή"), std::string::npos);
    ExpectNothingDrawn();

    // Starts the second case with no scene state or message left from the first.
    ResetScenes();
    ui.Clear();
    // Must be set before the application is made, since QGuiApplication picks its platform when it
    // starts.
    qputenv("QT_QPA_PLATFORM", "minimal");
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    EXPECT_EQ(InitScene(1), 0);
    // A second failed InitScene shows no second message.
    EXPECT_EQ(InitScene(1), 0);
    ASSERT_EQ(ui.Texts().size(), 1u);
    EXPECT_NE(SceneFault().find("δεν δημιουργείται περιβάλλον OpenGL"), std::string::npos);
    ExpectNothingDrawn();
    EXPECT_FALSE(SceneOpen(kViewScene));
}

} // namespace
