#pragma once
// The picture box that carries the editor's view scene: the scene layer's view, which hands its
// mouse events on, positions in its own pixels.
#include "platform/scene/forms/SceneView.h"

namespace wardrobe {

class ScenePicture : public morvi::SceneView {
    Q_OBJECT
public:
    explicit ScenePicture(QWidget* parent = nullptr);

signals:
    void ViewMouseDown(int button, int shift, double x, double y);
    void ViewMouseMove(int button, int shift, double x, double y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

// The editor's numbers of a mouse event's buttons (1 left, 2 right, 4 middle) and of the held
// keys (1 shift, 2 control, 4 alt).
int EditorButtons(Qt::MouseButtons buttons);
int EditorShift(Qt::KeyboardModifiers modifiers);
// The editor's code of a key (8 Backspace, 13 Enter, 27 Esc, 33 to 40 the page and arrow keys,
// 45 Insert, 46 Delete); 0 for any other.
int EditorKeyCode(int qtKey);

} // namespace wardrobe
