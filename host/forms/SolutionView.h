#pragma once
// The host window's 3D view: the root nodes of the solution's wardrobes drawn through the scene
// layer, in a row from left to right in solution order, seen from the front and a little from
// above and to the right.
//
// A wardrobe's tree stands in the host's model as the plug-in placed it: x from 0 to the
// record's DimX (the wardrobe's own X mirrored), y through its depth (DimY), z up to DimZ. The
// view moves each tree along x by the widths of the wardrobes before it, and draws it in the
// pick scene too in the value of its position in the solution, so that a click names it. The
// scene draws the model with x reversed (its convention for the editor's design space), so the
// view paints the scene's image mirrored back: the host's model shows as it stands.
//
// Without OpenGL the scene layer shows its one message and the view shows the reason instead of
// a picture.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/scene/forms/SceneView.h"

namespace host {

struct ShownObject {
    std::size_t position = 0; // in the solution, from 1
    std::int32_t root = 0;    // root node of the object's tree
    float dimX = 0;           // the record's sizes in millimetres
    float dimY = 0;
    float dimZ = 0;
};

class SolutionView : public morvi::SceneView {
    Q_OBJECT
public:
    explicit SolutionView(QWidget* parent = nullptr);
    ~SolutionView() override;
    SolutionView(const SolutionView&) = delete;
    SolutionView& operator=(const SolutionView&) = delete;

    // Draws these objects in place of those drawn before.
    void Show(std::vector<ShownObject> objects);
    const std::vector<ShownObject>& Shown() const { return objects_; }
    // The position of the object drawn at a point of the view (from its top left corner); 0 for
    // none.
    std::size_t ObjectAt(QPoint point) const;

signals:
    void ObjectClicked(std::size_t position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Draw();

    std::vector<ShownObject> objects_;
};

} // namespace host
