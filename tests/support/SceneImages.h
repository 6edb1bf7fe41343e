#pragma once
// Helpers of the tests that draw scenes: the wardrobe editor's camera, where it shows a design
// point, and the regions of a pick image.
#include <QImage>
#include <QPointF>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/scene/CAMERATYPE.h"
#include "platform/scene/Scene.h"

namespace scenetest {

// The camera record as the wardrobe editor fills it, with the eye and the point looked at at X.
inline morvi::CAMERATYPE EditorCamera(std::int32_t x) {
    morvi::CAMERATYPE camera;
    camera.SetEye(0, x);
    camera.SetEye(1, 4000);
    camera.SetEye(2, 1500);
    camera.SetLookAt(0, x);
    camera.SetLookAt(1, 3500);
    camera.SetLookAt(2, 1500);
    camera.SetUp(2, 1.0);
    camera.SetNear(1000);
    camera.SetSine(0.4997701);
    camera.SetCosine(0.8661581);
    return camera;
}

// Gives both open scenes the viewport and the camera, and empties them.
inline void LookThrough(morvi::CAMERATYPE& camera, int width, int height) {
    for (std::int32_t scene : {morvi::kViewScene, morvi::kPickScene}) {
        morvi::OGL_MakeCurrent(scene);
        morvi::OglSetViewPort(0, 0, width - 1, height - 1);
        morvi::SetCamera(camera.Data());
    }
    morvi::ClearScene(1);
    morvi::ClearScene2Pick(0);
}

// Where the editor's camera (looking straight along -Y from its eye, with a vertical view angle
// of 60 degrees) shows a design point: x from the left, y as a row from the top.
inline QPointF ShownAt(const morvi::CAMERATYPE& camera, int width, int height, double x, double y,
                       double z) {
    double focal = (height / 2.0) / std::tan(M_PI / 6);
    double depth = camera.Eye(1) - y;
    return {width / 2.0 + (x - camera.Eye(0)) * focal / depth,
            height / 2.0 - (z - camera.Eye(2)) * focal / depth};
}

inline std::int32_t PixelValue(const QImage& image, int x, int row) {
    QRgb rgb = image.pixel(x, row);
    return qRed(rgb) + 256 * qGreen(rgb) + 65536 * qBlue(rgb);
}

// The pixels of one value in an image (rows counted from the top).
struct Region {
    int count = 0;
    int minX = 1 << 30, maxX = -1, minRow = 1 << 30, maxRow = -1;
    double sumX = 0, sumRow = 0;
    double CentreX() const { return sumX / count; }
    double CentreRow() const { return sumRow / count; }
};

inline Region RegionOf(const QImage& image, std::int32_t value) {
    Region r;
    for (int row = 0; row < image.height(); ++row) {
        for (int x = 0; x < image.width(); ++x) {
            if (PixelValue(image, x, row) != value)
                continue;
            ++r.count;
            r.minX = std::min(r.minX, x);
            r.maxX = std::max(r.maxX, x);
            r.minRow = std::min(r.minRow, row);
            r.maxRow = std::max(r.maxRow, row);
            r.sumX += x;
            r.sumRow += row;
        }
    }
    return r;
}

} // namespace scenetest
