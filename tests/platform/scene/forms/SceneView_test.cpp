/*
 * Checks that a SceneView widget paints the scene's shown image and repaints when that image
 * changes, counting paintEvents with CountingView. The fixture opens only the view scene, sets a
 * kWidth by kHeight viewport and the editor camera, and records one box into list 1. DrawBox
 * replays that box centred in view. Tests compare the grabbed widget with ShownSceneImage at every
 * fourth pixel, and wait for repaints with QTRY_VERIFY, which keeps processing events until the
 * count rises.
 */
#include "platform/scene/forms/SceneView.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <memory>

#include "platform/bridge/Node3D.h"
#include "platform/scene/Scene.h"
#include "tests/support/SceneImages.h"

using namespace morvi;
using namespace scenetest;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// A view that counts its paintings.
class CountingView : public SceneView {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        SceneView::paintEvent(event);
    }
};

class SceneViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetNodes();
        ASSERT_EQ(InitScene(1), 1) << SceneFault();
        camera_ = EditorCamera(1500);
        OGL_MakeCurrent(kViewScene);
        // The bounds run from 0 to kWidth - 1 and kHeight - 1; the shown image is asserted to be
        // exactly kWidth by kHeight.
        OglSetViewPort(0, 0, kWidth - 1, kHeight - 1);
        SetCamera(camera_.Data());
        ClearScene(1);
        std::int32_t node = Create3D1(1, 600, 18, 600, 0, 291);
        OGL_NewList(1);
        Ogl3dDrawNode(node);
        OGL_EndList();
    }
    void TearDown() override {
        ResetScenes();
        ResetNodes();
    }

    // Draws the box in the colour, its middle at the middle of the view.
    static void DrawBox(std::int32_t colour) {
        OGL_MakeCurrent(kViewScene);
        Ogl_SetColor(colour);
        OGL_LoadIdentity();
        // A 600-long box placed at design X 1200 spans 1200 to 1800, its middle at 1500, the eye's
        // X, so it sits at the view's middle.
        OGL_Translatef(-1200, 600, 1200);
        OGL_CallList(1);
    }

    static void Show(CountingView& view) {
        // The window is larger than the image, and ExpectShowsTheImage compares pixel for pixel
        // from the top-left corner.
        view.resize(kWidth + 20, kHeight + 10);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // The window's pixels where the shown image lies, compared with the image.
    static void ExpectShowsTheImage(CountingView& view) {
        const QImage shown = ShownSceneImage();
        ASSERT_EQ(shown.size(), QSize(kWidth, kHeight));
        const QImage painted = view.grab().toImage();
        for (int row = 0; row < kHeight; row += 4) {
            for (int x = 0; x < kWidth; x += 4) {
                // Alpha is masked off; only the three colour bytes are compared.
                ASSERT_EQ(painted.pixel(x, row) & 0xFFFFFF, shown.pixel(x, row) & 0xFFFFFF)
                    << "pixel " << x << ", " << row;
            }
        }
    }

    CAMERATYPE camera_;
};

// After the empty scene is shown, the red box drawn next does not show yet. The following
// ShowBuffer repaints the view in red at the middle, and a green highlight appears at OGL_Flush
// alone.
TEST_F(SceneViewTest, PaintsTheShownImageAndIsRepaintedWhenItChanges) {
    CountingView view;
    Show(view);
    ShowBuffer(); // the empty scene
    DrawBox(255); // red, not shown before the next ShowBuffer
    ExpectShowsTheImage(view);
    const QPoint middle(kWidth / 2, kHeight / 2);
    EXPECT_LT(qRed(view.grab().toImage().pixel(middle)), 240);

    const int paints = view.paints;
    ShowBuffer();
    QTRY_VERIFY(view.paints > paints);
    ExpectShowsTheImage(view);
    EXPECT_GT(qRed(view.grab().toImage().pixel(middle)), 100);
    EXPECT_LT(qGreen(view.grab().toImage().pixel(middle)), 60);

    // A highlight drawn with depth writes off shows at OGL_Flush, without a ShowBuffer.
    const int beforeFlush = view.paints;
    OGL_DepthMask(0);
    DrawBox(65280); // green
    OGL_Flush();
    OGL_DepthMask(-1);
    QTRY_VERIFY(view.paints > beforeFlush);
    ExpectShowsTheImage(view);
    EXPECT_GT(qGreen(view.grab().toImage().pixel(middle)), 100);
}

// With two views, a ShowBuffer repaints only the one made last; the 20 ms wait gives the first a
// chance to repaint before the test checks that it did not. Once the first is destroyed, the
// second still gets the updates.
TEST_F(SceneViewTest, TheLastViewListensAndAViewThatGoesStopsListening) {
    auto first = std::make_unique<CountingView>();
    CountingView second;
    Show(*first);
    Show(second);
    const int firstPaints = first->paints;
    const int secondPaints = second.paints;
    ShowBuffer();
    QTRY_VERIFY(second.paints > secondPaints);
    QTest::qWait(20);
    EXPECT_EQ(first->paints, firstPaints);

    first.reset(); // the second view keeps listening
    const int before = second.paints;
    DrawBox(255);
    ShowBuffer();
    QTRY_VERIFY(second.paints > before);
}

// A ShowBuffer after the only view has gone still answers 1, and the events processed afterwards
// must not reach the destroyed view.
TEST_F(SceneViewTest, ShowingAfterTheViewWentIsHarmless) {
    {
        CountingView view;
        Show(view);
    }
    DrawBox(255);
    EXPECT_EQ(ShowBuffer(), 1);
    QCoreApplication::processEvents();
}

} // namespace
