/*
 * Shows the editor window modally over the active window and answers its tag, or "CANCEL" when the
 * tag is empty.
 */
#include "wardrobe/editor/forms/QtEditorRunner.h"

#include <QApplication>

#include "wardrobe/editor/forms/BrimoMainFrm.h"

namespace wardrobe {

std::string QtEditorRunner::RunEditor() {
    BrimoMainFrm window(QApplication::activeWindow());
    window.exec();
    const std::string tag = window.Tag().toStdString();
    return tag.empty() ? "CANCEL" : tag;
}

} // namespace wardrobe
