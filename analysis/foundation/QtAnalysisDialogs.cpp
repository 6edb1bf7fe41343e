/*
 * Shows the parameter-definition form with the parameter's name and current value, waits modally,
 * and returns the value box's text however the form was closed.
 */
#include "QtAnalysisDialogs.h"

#include "DParamDefineFrm.h"
#include "platform/ui/QtUi.h"

#include <QLabel>
#include <QLineEdit>

std::optional<std::string> QtAnalysisDialogs::ParamDefine(const std::string& name,
                                                          const std::string& value) {
    DParamDefineFrm form(DialogOwner());
    form.Label2->setText(QString::fromStdString(name));
    form.Text1->setText(QString::fromStdString(value));
    form.exec();
    return form.Text1->text().toStdString();
}
