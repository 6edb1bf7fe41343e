#include "QtChooseObjectDialog.h"

#include "VordChooseObject.h"

#include <QApplication>

ChooseObjectAnswer QtChooseObjectDialog::ChooseObject() {
    QWidget* owner = QApplication::activeModalWidget();
    if (owner == nullptr)
        owner = QApplication::activeWindow();
    VordChooseObject form(owner);
    form.exec();
    return {form.Tag().toStdString(), form.retres};
}
