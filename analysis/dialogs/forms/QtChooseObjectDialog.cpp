/*
 * Shows the item-register browser VordChooseObject modally over the dialog owner and returns its
 * tag and retres once it closes.
 */
#include "analysis/dialogs/forms/QtChooseObjectDialog.h"

#include "analysis/dialogs/forms/QuestionDialogParts.h"
#include "analysis/dialogs/forms/VordChooseObject.h"
#include "platform/ui/qt/QtUi.h"

namespace analysis {

using morvi::DialogOwner;

ChooseObjectAnswer QtChooseObjectDialog::ChooseObject() {
    VordChooseObject form(DialogOwner());
    form.exec();
    return {form.Tag().toStdString(), form.retres};
}

} // namespace analysis
