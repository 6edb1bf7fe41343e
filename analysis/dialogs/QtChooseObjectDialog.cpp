#include "QtChooseObjectDialog.h"

#include "QuestionDialogParts.h"
#include "VordChooseObject.h"
#include "platform/ui/QtUi.h"

ChooseObjectAnswer QtChooseObjectDialog::ChooseObject() {
    VordChooseObject form(DialogOwner());
    form.exec();
    return {form.Tag().toStdString(), form.retres};
}
