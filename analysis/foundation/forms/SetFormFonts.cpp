/*
 * Applies a font family, size and bold setting to a widget and, when that widget is a window, to
 * every control inside it. The walk visits direct children one level at a time and skips child
 * windows along with everything below them.
 */
#include "analysis/foundation/forms/SetFormFonts.h"

#include <QFont>
#include <QWidget>

namespace analysis {

namespace {

// A size of 0 or below keeps the widget's own size, and any bold mode other than off or on keeps
// its weight. Only the family is always replaced.
void SetOneFont(QWidget* widget, const QString& name, double size, unsigned char boldMode) {
    QFont font = widget->font();
    font.setFamily(name);
    if (size > 0) {
        font.setPointSizeF(size);
    }
    if (boldMode == kBoldOff) {
        font.setBold(false);
    } else if (boldMode == kBoldOn) {
        font.setBold(true);
    }
    widget->setFont(font);
}

// Every control below `parent`, at any depth; windows owned by the form (other forms, dialogs)
// are not its controls.
void SetControlFonts(QWidget* parent, const QString& name, double size, unsigned char boldMode) {
    // Only direct children are fetched here; the recursive call below goes one level deeper each
    // time, so a skipped window's subtree is never visited.
    const QList<QWidget*> controls = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        if (control->isWindow()) {
            continue;
        }
        SetOneFont(control, name, size, boldMode);
        SetControlFonts(control, name, size, boldMode);
    }
}

} // namespace

void SetFormFonts(QWidget* target, const QString& name, double size, unsigned char boldMode) {
    if (target == nullptr) {
        return;
    }
    SetOneFont(target, name, size, boldMode);
    // A plain control gets its own font only; its children are not touched.
    if (!target->isWindow()) {
        return;
    }
    SetControlFonts(target, name, size, boldMode);
}

} // namespace analysis
