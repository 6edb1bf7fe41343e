/*
 * Exercises the view scene and the pick scene through the bridge's flat calls. Each test records a
 * node into a numbered display list, replays it with CallAt at design coordinates, and reads the
 * result back as images. The fixture opens both scenes and sets an editor camera before each test.
 * It resets the shown listener, the scenes and the nodes afterwards, so no list or node carries
 * over. A part is located by painting it in the pick scene in a known value and measuring its
 * Region, then checked against the shown image, PickObj or unprojection. Image rows run from the
 * top while PickObj counts from the bottom, hence the kHeight - 1 - row flips.
 */
#include "platform/bridge/Node3D.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "tests/support/SceneImages.h"

using namespace morvi;
using namespace scenetest;

namespace {

// Size of the viewport that LookThrough gives the scenes; PickObj answers 0 outside it, as the
// first test checks at x -1 and x kWidth.
constexpr int kWidth = 320;
constexpr int kHeight = 240;

class SceneTest : public ::testing::Test {
protected:
    // The scene numbers 11 and 12 are the ones ReleaseScene and ReleaseScene2Pick name later; a
    // failure to open the view scene prints SceneFault's text.
    void SetUp() override {
        ResetNodes();
        ASSERT_EQ(InitScene(11), 1) << SceneFault();
        ASSERT_EQ(InitScene2Pick(12), 1);
        LookFrom(1500);
    }
    // The listener goes first, so no listener that captures a finished test's locals stays set
    // while the scenes are reset.
    void TearDown() override {
        SetSceneShownListener({});
        ResetScenes();
        ResetNodes();
    }

    // Keeps the camera in camera_ and hands it to LookThrough for the fixed viewport; tests call
    // it again to move the eye along X.
    void LookFrom(std::int32_t eyeX) {
        camera_ = EditorCamera(eyeX);
        LookThrough(camera_, kWidth, kHeight);
    }

    // Draws a list into the current scene at design (x, y, z) after the given turn.
    static void CallAt(std::int32_t list, float x, float y, float z, float turn = 0) {
        OGL_LoadIdentity();
        // The design X goes in negated; the next test shows that a larger design X lands further
        // right in the image.
        OGL_Translatef(-x, y, z);
        // The turn about Z is applied after the move, so a node turns about its own origin, which
        // the hinge test finds at its design left edge.
        OGL_Rotatef(turn, 0, 0, 1);
        OGL_CallList(list);
    }

    // Records drawing a new box node into the list in the view scene and returns the node, so a
    // test can destroy it while the list lives on.
    static std::int32_t RecordBox(std::int32_t list, std::int32_t l, std::int32_t w,
                                  std::int32_t h) {
        std::int32_t node = Create3D1(1, l, w, h, 0, 291);
        OGL_MakeCurrent(kViewScene);
        OGL_NewList(list);
        Ogl3dDrawNode(node);
        OGL_EndList();
        return node;
    }

    // Replays the list into the pick scene in a flat colour equal to the value, always on the
    // plane Y 600, so PickObj and RegionOf find it by that value.
    static void PickAt(std::int32_t list, std::int32_t value, float x, float z, float turn = 0) {
        OGL_MakeCurrent(kPickScene);
        Ogl_SetColor(value);
        CallAt(list, x, 600, z, turn);
    }

    CAMERATYPE camera_;
};

TEST_F(SceneTest, ThePickSceneGivesBackTheValueDrawn) {
    RecordBox(30, 100, 18, 100);
    PickAt(30, 300, 1450, 1450);
    PickAt(30, 0x12ABCDEF, 400, 400); // only the three colour bytes are drawn

    QImage image = PickSceneImage();
    Region part = RegionOf(image, 300);
    ASSERT_GT(part.count, 20);
    int x = int(part.CentreX()), row = int(part.CentreRow());
    // PickObj counts rows from the bottom, so the image row is flipped before asking.
    EXPECT_EQ(PickObj(x, kHeight - 1 - row), 300);
    EXPECT_EQ(qRed(image.pixel(x, row)), 44); // 300 = 44 + 256 x 1
    EXPECT_EQ(qGreen(image.pixel(x, row)), 1);
    EXPECT_GT(RegionOf(image, 0xABCDEF).count, 0);
    // An empty pixel and the points just outside both sides of the viewport all give 0.
    EXPECT_EQ(PickObj(0, 0), 0);
    EXPECT_EQ(PickObj(-1, 5), 0);
    EXPECT_EQ(PickObj(kWidth, 5), 0);
}

// Two boxes at design X 500 and 2000 land left to right. Then a wide box turned by -85 keeps its
// left edge in place: its turned image ends within 4 pixels of the closed one's left side. The
// pixel near the closed box's right side is then empty at middle height.
TEST_F(SceneTest, DesignXRunsToTheRightAndANodeTurnsAboutItsDesignLeftEdge) {
    RecordBox(1, 400, 18, 400);
    PickAt(1, 10, 500, 1000);
    PickAt(1, 20, 2000, 1000);
    QImage image = PickSceneImage();
    EXPECT_LT(RegionOf(image, 10).maxX, RegionOf(image, 20).minX);

    RecordBox(2, 500, 18, 1000);
    // Wipes the pick image between drawings, so RegionOf sees only the newest one.
    ClearScene2Pick(0);
    PickAt(2, 30, 1000, 1000);
    Region closed = RegionOf(PickSceneImage(), 30);
    ASSERT_GT(closed.count, 100);
    ClearScene2Pick(0);
    PickAt(2, 30, 1000, 1000, -85);
    Region open = RegionOf(PickSceneImage(), 30);
    ASSERT_GT(open.count, 0);
    EXPECT_LE(open.maxX, closed.minX + 4); // hinged on the left, open towards the viewer
    int middle = (closed.minRow + closed.maxRow) / 2;
    EXPECT_EQ(PickObj(closed.maxX - 2, kHeight - 1 - middle), 0);
}

// The list still draws after its node is destroyed. Recording list 7 again with a 100 by 100 box
// replaces the 300 by 300 one, so the area drops to about a ninth, below the quarter the test
// allows.
TEST_F(SceneTest, AListOutlivesItsNodeAndARecordingReplacesIt) {
    std::int32_t node = RecordBox(7, 300, 18, 300);
    EXPECT_EQ(Destroy3D(node), 1);
    PickAt(7, 70, 1000, 1000);
    int before = RegionOf(PickSceneImage(), 70).count;
    EXPECT_GT(before, 100);

    RecordBox(7, 100, 18, 100);
    ClearScene2Pick(0);
    PickAt(7, 70, 1000, 1000);
    int after = RegionOf(PickSceneImage(), 70).count;
    EXPECT_GT(after, 0);
    EXPECT_LT(after, before / 4);

    // A list numbered 0 is refused, and EndList then has no list to close; both answer 0.
    EXPECT_EQ(OGL_NewList(0), 0);
    EXPECT_EQ(OGL_EndList(), 0);
}

// Colours set inside a recording stay in the list. Replayed with pick value 10, it paints 255 on
// the faces and 65280 on the wire frame, and nothing in 10.
TEST_F(SceneTest, AListPaintsTheColoursRecordedInIt) {
    std::int32_t node = Create3D1(1, 400, 18, 400, 0, 291);
    OGL_MakeCurrent(kViewScene);
    OGL_NewList(30000);
    Ogl_SetColor(255);
    Ogl3dDrawNode(node);
    Ogl_SetColor(65280);
    Ogl_DrawWireFrame(node, 65280);
    OGL_EndList();

    PickAt(30000, 10, 1000, 1000);
    QImage image = PickSceneImage();
    EXPECT_GT(RegionOf(image, 255).count, 100);
    EXPECT_GT(RegionOf(image, 65280).count, 0);
    EXPECT_EQ(RegionOf(image, 10).count, 0);
}

// Ordinary draws reach the shown image only at ShowBuffer, which calls the listener. With
// OGL_DepthMask(0), draws go on top of the shown image and appear at OGL_Flush, still hidden
// behind the depth of what was shown. Depth writes back on plus ShowBuffer bring back the image
// without the highlight.
TEST_F(SceneTest, DrawsWithDepthWritesOffGoOntoTheShownImageUntilTheNextShowBuffer) {
    int shown = 0;
    SetSceneShownListener([&shown] { ++shown; });
    RecordBox(1, 400, 18, 400);
    RecordBox(2, 200, 18, 200);
    // The pick scene tells where the parts lie.
    PickAt(1, 10, 1000, 1000);
    Region front = RegionOf(PickSceneImage(), 10);
    int fx = int(front.CentreX()), frow = int(front.CentreRow());
    ClearScene2Pick(0);
    PickAt(2, 20, 1600, 1000);
    Region side = RegionOf(PickSceneImage(), 20);
    int sx = int(side.CentreX()), srow = int(side.CentreRow());

    OGL_MakeCurrent(kViewScene);
    Ogl_SetColor(255);
    CallAt(1, 1000, 600, 1000);
    EXPECT_EQ(ShowBuffer(), 1);
    EXPECT_EQ(shown, 1);
    QImage image = ShownSceneImage();
    // Red above three times green plus 10 marks the pixel as painted red rather than left at the
    // background.
    EXPECT_GT(qRed(image.pixel(fx, frow)), 3 * qGreen(image.pixel(fx, frow)) + 10);

    OGL_DepthMask(0);
    Ogl_SetColor(65280);
    CallAt(2, 1600, 600, 1000); // beside the first part
    CallAt(1, 1000, 200, 1000); // behind it: hidden by its depth
    EXPECT_EQ(ShownSceneImage().pixel(sx, srow), image.pixel(sx, srow)); // not before the flush
    OGL_Flush();
    EXPECT_EQ(shown, 2);
    QImage highlighted = ShownSceneImage();
    EXPECT_GT(qGreen(highlighted.pixel(sx, srow)), 3 * qRed(highlighted.pixel(sx, srow)) + 10);
    // The first part's pixel is unchanged, so the draw placed behind it left no mark.
    EXPECT_EQ(highlighted.pixel(fx, frow), image.pixel(fx, frow));

    OGL_DepthMask(-1);
    ShowBuffer();
    EXPECT_EQ(shown, 3);
    // The highlight is gone: the shown image equals the one from before OGL_DepthMask(0).
    EXPECT_EQ(ShownSceneImage(), image);
    ShowBuffer(); // nothing new: nothing given out again
    EXPECT_EQ(shown, 3);
}

// The wardrobe editor turns the point under the mouse into design coordinates on the front
// plane (Y 600) from OGL_gluUnProject at depth 0, with the eye's X, by its fixed formula.
TEST_F(SceneTest, UnprojectionMeetsTheEditorsFormulaForTwoCameraPositions) {
    // Tolerance: the pixel size the test derives, 2 x 3400 x tan 30° / 240 ≈ 16.4 mm, plus 3.4,
    // about 19.8 in all.
    const double millimetresPerPixel = 2 * 3400 * std::tan(30 * M_PI / 180) / kHeight;
    const double step = millimetresPerPixel + 3.4;
    std::int32_t marker = Create3D1(1, 20, 1, 20, 0, 291);
    // For each eye X, the marker goes to four design points, one of them straight ahead of the
    // eye.
    for (std::int32_t eye : {1500, 900}) {
        LookFrom(eye);
        for (auto [x, z] : {std::pair{300, 400}, {1500, 1500}, {2600, 2200}, {eye, 1000}}) {
            SCOPED_TRACE(testing::Message() << "eye " << eye << " at " << x << ", " << z);
            ClearScene2Pick(0);
            OGL_MakeCurrent(kPickScene);
            Ogl_SetColor(99);
            OGL_LoadIdentity();
            OGL_Translatef(-float(x), 600, float(z));
            Ogl3dDrawNode(marker);
            // The centre of the marker's pick region is the pixel that is unprojected below.
            Region spot = RegionOf(PickSceneImage(), 99);
            ASSERT_GT(spot.count, 0);

            std::int32_t wx = 0, wy = 0, wz = 0;
            OGL_LoadIdentity();
            ASSERT_EQ(OGL_gluUnProject(std::int32_t(std::lround(spot.CentreX())),
                                       std::int32_t(std::lround(spot.CentreRow())), 0, wx, wy, wz),
                      1);
            double e = eye;
            // At eye 1500 the eye terms drop out: designX = -floor(8100 - 4500 + 3.4 wx) =
            // -floor(3600 + 3.4 wx).
            double designX = (1500 - e) * 3000 / 500 -
                             std::floor((1500 - e) / 500 * 300 + 8100 - 3 * e + 3.4 * wx);
            double designZ = std::floor((wz - 1500) / -1000.0 * 3400 + 1500);
            // The marker is 20 wide and 20 high, so its centre lies 10 past the point it was drawn
            // at.
            EXPECT_NEAR(designX, x + 10, step);
            EXPECT_NEAR(designZ, z + 10, step);
        }
    }
}

// Releasing the view scene leaves the pick scene open. With both released, each call shown answers
// 0, unprojection zeroes its output, and the shown image is null. After opening again, list 3
// draws nothing, so lists do not outlive a release.
TEST_F(SceneTest, ReleasingBothScenesDropsTheListsAndStopsDrawing) {
    RecordBox(3, 400, 18, 400);
    EXPECT_EQ(ReleaseScene(11), 1);
    EXPECT_TRUE(SceneOpen(kPickScene));
    EXPECT_EQ(ReleaseScene2Pick(12), 1);
    EXPECT_FALSE(SceneOpen(kViewScene));
    EXPECT_EQ(OGL_MakeCurrent(kPickScene), 0);
    EXPECT_EQ(OGL_CallList(3), 0);
    EXPECT_EQ(PickObj(10, 10), 0);
    std::int32_t wx = 1, wy = 1, wz = 1;
    EXPECT_EQ(OGL_gluUnProject(10, 10, 0, wx, wy, wz), 0);
    EXPECT_EQ(wx, 0);
    EXPECT_TRUE(ShownSceneImage().isNull());

    ASSERT_EQ(InitScene(11), 1);
    ASSERT_EQ(InitScene2Pick(12), 1);
    LookFrom(1500);
    PickAt(3, 30, 1000, 1000);
    EXPECT_EQ(RegionOf(PickSceneImage(), 30).count, 0);
}

} // namespace
