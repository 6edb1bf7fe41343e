/*
 * Qt versions of the wardrobe dialogs, each parented to the active window. The door-type chooser
 * opens with type 1 preselected and returns its tag as text. The reload progress window is
 * captioned and scaled to the part count before it runs modally.
 */
#include "wardrobe/plugin/forms/QtWardrobeDialogs.h"

#include <QApplication>
#include <QLabel>

#include "wardrobe/generator/forms/Brimo_ChooseDoorType.h"
#include "wardrobe/model/forms/ProcedureFrm.h"

namespace wardrobe {

std::string QtWardrobeDialogs::DoorTypeDialog() {
    Brimo_ChooseDoorType dialog(QApplication::activeWindow());
    dialog.SelectDoorType(1);
    dialog.exec();
    // The answer is whatever tag the dialog held when exec returned, converted to std::string.
    return dialog.Tag().toStdString();
}

void QtWardrobeDialogs::ReloadNodes(const std::string& caption, std::int32_t partCount) {
    ProcedureFrm progress(QApplication::activeWindow());
    progress.Label1->setText(QString::fromStdString(caption));
    progress.Picture3->SetScaleWidth(partCount);
    progress.procedure_prepare_flag = 0;
    progress.RunModal();
}

} // namespace wardrobe
