#pragma once
// The window on which the view scene is shown: it paints the scene's shown image (ShowBuffer,
// or OGL_Flush after depth-off draws) at its top left corner, one pixel for one pixel, and is
// repainted whenever that image changes. What lies outside the image is painted in the window's
// background colour. The caller keeps the scene's viewport at the window's size
// (OglSetViewPort 0, 0, width - 1, height - 1) and handles the mouse and keys itself.
//
// One view scene exists per process, so one SceneView listens at a time: the last one made
// takes the scene over, and a view that goes stops listening.
#include <QWidget>

namespace morvi {

class SceneView : public QWidget {
public:
    explicit SceneView(QWidget* parent = nullptr);
    ~SceneView() override;
    SceneView(const SceneView&) = delete;
    SceneView& operator=(const SceneView&) = delete;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace morvi
