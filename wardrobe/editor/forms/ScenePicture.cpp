/*
 * Turns the view's Qt mouse and key input into the editor's numbers. Presses and moves are emitted
 * as signals in the view's own pixels, and the helper functions map buttons, modifiers and keys to
 * the codes the editor reads.
 */
#include "wardrobe/editor/forms/ScenePicture.h"

#include <QMouseEvent>

#include "wardrobe/editor/BrimoEditor.h"

namespace wardrobe {

ScenePicture::ScenePicture(QWidget* parent) : morvi::SceneView(parent) {
    // Mouse tracking sends moves even with no button held, and strong focus lets the view take
    // keys.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void ScenePicture::mousePressEvent(QMouseEvent* event) {
    // A press reports only the button that went down; a move reports every button held.
    emit ViewMouseDown(EditorButtons(event->button()), EditorShift(event->modifiers()),
                       event->position().x(), event->position().y());
}

void ScenePicture::mouseMoveEvent(QMouseEvent* event) {
    // cppcheck-suppress shadowFunction
    emit ViewMouseMove(EditorButtons(event->buttons()), EditorShift(event->modifiers()),
                       event->position().x(), event->position().y());
}

int EditorButtons(Qt::MouseButtons buttons) {
    // The flags add up, so left and right held together give 3.
    return ((buttons & Qt::LeftButton) ? kLeftButton : 0) |
           ((buttons & Qt::RightButton) ? kRightButton : 0) |
           ((buttons & Qt::MiddleButton) ? 4 : 0);
}

int EditorShift(Qt::KeyboardModifiers modifiers) {
    return ((modifiers & Qt::ShiftModifier) ? 1 : 0) | ((modifiers & Qt::ControlModifier) ? 2 : 0) |
           ((modifiers & Qt::AltModifier) ? 4 : 0);
}

int EditorKeyCode(int qtKey) {
    namespace K = EditorKeys;
    switch (qtKey) {
    case Qt::Key_Backspace:
        return K::Backspace;
    case Qt::Key_Return:
    // Return and the keypad Enter give the same code.
    case Qt::Key_Enter:
        return K::Enter;
    case Qt::Key_Escape:
        return K::Esc;
    case Qt::Key_PageUp:
        return K::PageUp;
    case Qt::Key_PageDown:
        return K::PageDown;
    case Qt::Key_Left:
        return K::Left;
    case Qt::Key_Up:
        return K::Up;
    case Qt::Key_Right:
        return K::Right;
    case Qt::Key_Down:
        return K::Down;
    case Qt::Key_Insert:
        return K::Insert;
    case Qt::Key_Delete:
        return K::Delete;
    default:
        return 0;
    }
}

} // namespace wardrobe
