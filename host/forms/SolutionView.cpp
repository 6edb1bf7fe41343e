#include "host/forms/SolutionView.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/CAMERATYPE.h"
#include "platform/scene/Scene.h"

namespace host {

namespace {

constexpr double kGap = 300;                        // between two wardrobes, in millimetres
constexpr double kHalfAngle = std::numbers::pi / 9; // half the vertical view angle
constexpr double kSmallestRadius = 500;
constexpr std::int32_t kWood = 205 + 256 * 170 + 65536 * 125;
constexpr std::int32_t kEdges = 90 + 256 * 60 + 65536 * 30;

// How far each object is moved along x: the first stays where it stands, each next one goes
// towards -x, which from the front is to the right.
std::vector<double> Offsets(const std::vector<ShownObject>& objects) {
    std::vector<double> offsets(objects.size(), 0.0);
    for (std::size_t i = 1; i < objects.size(); ++i)
        offsets[i] = offsets[i - 1] - kGap - objects[i].dimX;
    return offsets;
}

// A camera that sees every object whole in a view of the size given: from the front, a little
// from above and from the right, looking at the middle of the row.
morvi::CAMERATYPE ViewCamera(const std::vector<ShownObject>& objects,
                             const std::vector<double>& offsets, int width, int height) {
    double minX = 0, maxX = 0, depth = 0, tallest = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        minX = std::min(minX, offsets[i]);
        maxX = std::max(maxX, offsets[i] + objects[i].dimX);
        depth = std::max(depth, double(objects[i].dimY));
        tallest = std::max(tallest, double(objects[i].dimZ));
    }
    const double centre[3] = {(minX + maxX) / 2, depth / 2, tallest / 2};
    const double radius = std::max(kSmallestRadius, std::hypot(maxX - minX, depth, tallest) / 2);
    const double aspect = double(width) / height;
    const double half = std::min(kHalfAngle, std::atan(aspect * std::tan(kHalfAngle)));
    const double distance = radius / std::sin(half);
    const double towards[3] = {-0.3, 1.0, 0.2};
    const double length = std::hypot(towards[0], towards[1], towards[2]);

    morvi::CAMERATYPE camera;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        camera.SetLookAt(axis, std::int32_t(std::lround(centre[axis])));
        camera.SetEye(axis,
                      std::int32_t(std::lround(centre[axis] + towards[axis] * distance / length)));
    }
    camera.SetUp(2, 1.0);
    camera.SetNear(std::int32_t(std::lround(distance - 1.05 * radius)));
    camera.SetSine(std::sin(kHalfAngle));
    camera.SetCosine(std::cos(kHalfAngle));
    return camera;
}

} // namespace

SolutionView::SolutionView(QWidget* parent) : morvi::SceneView(parent) {
    setMinimumSize(200, 150);
}

SolutionView::~SolutionView() {
    morvi::ReleaseScene(0);
    morvi::ReleaseScene2Pick(0);
}

void SolutionView::Show(std::vector<ShownObject> objects) {
    objects_ = std::move(objects);
    Draw();
}

void SolutionView::Draw() {
    // The scenes are set up anew each time: whoever used them last may have changed them.
    if ((!morvi::SceneOpen(morvi::kViewScene) && morvi::InitScene(0) == 0) ||
        (!morvi::SceneOpen(morvi::kPickScene) && morvi::InitScene2Pick(0) == 0)) {
        update();
        return;
    }
    const int w = std::max(1, width());
    const int h = std::max(1, height());
    const std::vector<double> offsets = Offsets(objects_);
    morvi::CAMERATYPE camera = ViewCamera(objects_, offsets, w, h);
    for (std::int32_t scene : {morvi::kViewScene, morvi::kPickScene}) {
        morvi::OGL_MakeCurrent(scene);
        morvi::OglSetViewPort(0, 0, w - 1, h - 1);
        morvi::SetCamera(camera.Data());
    }
    morvi::ClearScene(1);
    morvi::ClearScene2Pick(0);
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        const std::int32_t root = objects_[i].root;
        for (std::int32_t scene : {morvi::kViewScene, morvi::kPickScene}) {
            morvi::OGL_MakeCurrent(scene);
            morvi::OGL_LoadIdentity();
            // the scene reverses x before it moves
            morvi::OGL_Translatef(-float(offsets[i]), 0, 0);
            const bool view = scene == morvi::kViewScene;
            morvi::Ogl_SetColor(view ? kWood : std::int32_t(objects_[i].position));
            morvi::Ogl3dDrawNode(root);
            if (view)
                morvi::Ogl_DrawWireFrame(root, kEdges);
        }
    }
    morvi::OGL_MakeCurrent(morvi::kViewScene);
    morvi::ShowBuffer();
    update();
}

std::size_t SolutionView::ObjectAt(QPoint point) const {
    // the picture is shown mirrored, and the scene counts rows from the bottom
    const std::int32_t value = morvi::PickObj(width() - 1 - point.x(), height() - 1 - point.y());
    return value > 0 ? std::size_t(value) : 0;
}

void SolutionView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QImage image = morvi::ShownSceneImage();
    if (!image.isNull()) {
        painter.drawImage(0, 0, image.mirrored(true, false));
        return;
    }
    painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                     QString::fromStdString(morvi::SceneFault()));
}

void SolutionView::resizeEvent(QResizeEvent* event) {
    morvi::SceneView::resizeEvent(event);
    Draw();
}

void SolutionView::mousePressEvent(QMouseEvent* event) {
    const std::size_t position = ObjectAt(event->position().toPoint());
    if (position != 0)
        emit ObjectClicked(position);
}

} // namespace host
