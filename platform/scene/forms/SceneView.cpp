/*
 * Shows the view scene's published image. The constructor makes this view the listening one and
 * installs a listener that repaints it. The destructor removes the listener only if no later view
 * has taken over. paintEvent fills the background and then draws the image at the top left corner.
 */
#include "platform/scene/forms/SceneView.h"

#include <QPainter>
#include <QPointer>

#include "platform/scene/Scene.h"

namespace morvi {

namespace {

// The view that listens now; nullptr when none.
QPointer<SceneView>& Listening() {
    static QPointer<SceneView> view;
    return view;
}

} // namespace

SceneView::SceneView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    Listening() = this;
    // The listener holds a QPointer, so it does nothing once this view is destroyed.
    QPointer<SceneView> self(this);
    SetSceneShownListener([self] {
        if (self)
            self->update();
    });
}

SceneView::~SceneView() {
    if (Listening() == this) {
        SetSceneShownListener({});
        Listening() = nullptr;
    }
}

void SceneView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QImage image = ShownSceneImage();
    painter.fillRect(rect(), palette().window());
    if (!image.isNull())
        painter.drawImage(0, 0, image);
}

} // namespace morvi
