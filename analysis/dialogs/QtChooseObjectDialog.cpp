/*
 * Runs the real browser form modally and reports its Tag and the chosen rows.
 */
#include "analysis/dialogs/QtChooseObjectDialog.h"

#include "analysis/dialogs/QuestionDialogParts.h"
#include "analysis/dialogs/VordChooseObject.h"
#include "platform/ui/QtUi.h"

namespace analysis {

using morvi::DialogOwner;

ChooseObjectAnswer QtChooseObjectDialog::ChooseObject() {
    VordChooseObject form(DialogOwner());
    form.exec();
    // Tag and retres are read after exec returns, once the form has hidden itself.
    return {form.Tag().toStdString(), form.retres};
}

} // namespace analysis
