/*
 * Renders the mini wardrobe into a view scene and a pick scene, and checks that both agree on
 * which part lies under each pixel. The fixture creates scene 1 for the view and scene 2 for
 * picking, sets up the editor camera on a 480 by 360 image, and clears all scenes and nodes
 * afterwards. CreateAllObjNodes must run before any drawing, because parts without a node are
 * skipped. In the pick scene each part is drawn with the value 10 times its key. That value is
 * packed into the colour with red as the low byte, then green, then blue, so PickObj and
 * PixelValue read the key back as value / 10.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "platform/bridge/Node3D.h"
#include "platform/scene/Scene.h"
#include "tests/support/SceneImages.h"
#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "tests/wardrobe/fixtures/MiniWardrobe.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/DrawObj.h"
#include "wardrobe/model/InnerFittings.h"
#include "wardrobe/model/ObjNodes.h"
#include "wardrobe/model/ObjTypeCodes.h"

using namespace wardrobe;
using namespace scenetest;

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 360;

// Both scenes open with the editor's camera, eye at X 300, on a fresh design.
class WardrobeScenes : public ::testing::Test {
protected:
    void SetUp() override {
        morvi::ResetNodes();
        // InitScene returns 1 on success. On failure, SceneFault supplies the reason for the
        // message.
        ASSERT_EQ(morvi::InitScene(1), 1) << morvi::SceneFault();
        ASSERT_EQ(morvi::InitScene2Pick(2), 1);
        // camera_ is a member initialiser, so it is already set when the projection is prepared
        // here.
        LookThrough(camera_, kWidth, kHeight);
    }
    void TearDown() override {
        morvi::ResetScenes();
        morvi::ResetNodes();
    }

    // Both scenes are cleared before each redraw, so nothing from an earlier state can remain in
    // the images.
    static void Redraw() {
        morvi::OGL_MakeCurrent(morvi::kViewScene);
        morvi::ClearScene(1);
        morvi::ClearScene2Pick(0);
        RedrawAllObjects(kDrawBoth, true);
        morvi::ShowBuffer();
    }

    // The value picked where the middle of the part's front face shows.
    std::int32_t PickedAtFront(const BRMOBJ& part) const {
        // The front face lies at Position.Y plus the depth. The point aims at the middle of that
        // face in X and height.
        QPointF at =
            ShownAt(camera_, kWidth, kHeight, part.Position.X + part.RealDim.l / 2,
                    part.Position.Y + part.RealDim.w, part.Position.z + part.RealDim.h / 2);
        // The image's y counts down from the top, so it is flipped to count rows from the bottom
        // for PickObj.
        return morvi::PickObj(int(at.x()), kHeight - 1 - int(at.y()));
    }

    FreshDesigner designer_;
    morvi::CAMERATYPE camera_ = EditorCamera(300);
};

bool IsDoorPart(const BRMOBJ& part) {
    return part.ObjType == ObjTypeCodes::Door || part.ObjType == ObjTypeCodes::Knob;
}

TEST_F(WardrobeScenes, APartIsPickedByTenTimesItsKey) {
    for (int i = 0; i < 30; ++i)
        AddShelf(-300, 0, 60.0F * i, 626, 500, 25, 0);
    CreateAllObjNodes(-1);
    morvi::ClearScene2Pick(0);
    // Only part 30 is drawn into the pick scene, so a correct pick must return 10 times 30, which
    // is 300.
    DrawObj(30, kDrawPick, false);
    const BRMOBJ& part = DesignObjects().Item(30);
    EXPECT_EQ(PickedAtFront(part), 300);
    // 300 is 44 + 256 * 1, so the part must show as more than 100 pixels of that colour.
    EXPECT_GT(RegionOf(morvi::PickSceneImage(), 44 + 256 * 1).count, 100); // r 44, g 1, b 0
}

TEST_F(WardrobeScenes, PicksEveryShownPartAtItsFrontAndNeverAHiddenDoor) {
    BuildMiniWardrobe();
    CreateAllObjNodes(-1);
    EditorState().ShowDoorsFL = false;
    Redraw();
    for (std::int32_t key = 1; key <= DesignObjects().Count(); ++key) {
        const BRMOBJ& part = DesignObjects().Item(key);
        // Parts with no node are never drawn. Door and knob parts are hidden here, so neither kind
        // can be picked.
        if (part.LPNODEDATA == 0 || IsDoorPart(part))
            continue;
        SCOPED_TRACE(key);
        EXPECT_EQ(PickedAtFront(part), 10 * key);
    }
    QImage pick = morvi::PickSceneImage();
    // With the doors hidden, 50 and 60 (keys 5 and 6) must not appear anywhere in the pick image.
    EXPECT_EQ(RegionOf(pick, 50).count, 0);
    EXPECT_EQ(RegionOf(pick, 60).count, 0);

    EditorState().ShowDoorsFL = true;
    Redraw();
    EXPECT_EQ(PickedAtFront(DesignObjects().Item(5)), 50);
    EXPECT_EQ(PickedAtFront(DesignObjects().Item(6)), 60);
}

// Gives the cosine of the angle between the two colours taken as RGB vectors. Shading scales
// brightness but keeps the direction, so a shaded face of the right colour still scores close to
// 1. The second argument is unpacked with red as its low byte.
double Cosine(QRgb a, std::int32_t b) {
    double ar = qRed(a), ag = qGreen(a), ab = qBlue(a);
    double br = b & 0xFF, bg = (b >> 8) & 0xFF, bb = (b >> 16) & 0xFF;
    return (ar * br + ag * bg + ab * bb) /
           (std::sqrt(ar * ar + ag * ag + ab * ab) * std::sqrt(br * br + bg * bg + bb * bb));
}

// The picture is kept as an artifact of the test run (mini-wardrobe-door-half-open.png).
TEST_F(WardrobeScenes, TheViewAndThePickAgreeOnWhichPartLiesUnderEachPixel) {
    BuildMiniWardrobe();
    // A value of 50 swings the door and its knob halfway, which uncovers part of the inside.
    DesignObjects().Item(5).MovRotCurVal = 50; // the door and its knob half open
    DesignObjects().Item(6).MovRotCurVal = 50;
    CreateAllObjNodes(-1);
    EditorState().ShowDoorsFL = true;
    Redraw();
    QImage view = morvi::ShownSceneImage();
    QImage pick = morvi::PickSceneImage();
    ASSERT_EQ(view.size(), pick.size());
    EXPECT_TRUE(view.save("mini-wardrobe-door-half-open.png"));

    // The top-left pixel is taken as the background colour. A pick value of 0 must show that
    // colour, and any part must show a different one.
    const QRgb background = view.pixel(0, 0);
    int parts = 0;
    // Every third pixel in both directions is sampled, which keeps the loop short while still
    // covering each part.
    for (int row = 0; row < kHeight; row += 3) {
        for (int x = 0; x < kWidth; x += 3) {
            std::int32_t value = PixelValue(pick, x, row);
            QRgb shown = view.pixel(x, row);
            SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << row << " picks " << value);
            if (value == 0) {
                ASSERT_EQ(shown, background);
                continue;
            }
            ASSERT_EQ(value % 10, 0);
            ++parts;
            const BRMOBJ& part = DesignObjects().Item(value / 10);
            ASSERT_NE(shown, background);
            // A value above 0.99 means the shown pixel has the hue of its part's type.
            ASSERT_GT(Cosine(shown, ViewColour(part.ObjType)), 0.99);
        }
    }
    EXPECT_GT(parts, 1000);
    // Half open, the leaf no longer covers its free end: the inside shows there.
    QPointF freeEnd = ShownAt(camera_, kWidth, kHeight, 560, 618, 1232);
    // The pick at the leaf's free end must be some part other than the door, proving the inside is
    // no longer covered there.
    std::int32_t inside = morvi::PickObj(int(freeEnd.x()), kHeight - 1 - int(freeEnd.y()));
    EXPECT_NE(inside, 50);
    EXPECT_NE(inside, 0);
}

} // namespace
