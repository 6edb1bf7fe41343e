/*
 * Implements AnalysisDialogs with the Qt forms. Each method builds its form over DialogOwner(),
 * runs it with exec() and turns what the form was left with into the interface's return type. No
 * method here gives std::nullopt; a cancelled or closed form shows up only in the text it returns.
 */
#include "analysis/foundation/forms/QtAnalysisDialogs.h"

#include "analysis/foundation/forms/ChooseCat2Analyse.h"
#include "analysis/foundation/forms/DParamDefineFrm.h"
#include "analysis/foundation/forms/DefSettings.h"
#include "analysis/foundation/forms/VordShowOlderAnalysh.h"
#include "platform/ui/qt/QtUi.h"

#include <QLabel>
#include <QLineEdit>

namespace analysis {

using morvi::DialogOwner;

// DParamDefineFrm has no way out but accepting, so the text in Text1 is always returned, edited or
// not.
std::optional<std::string> QtAnalysisDialogs::ParamDefine(const std::string& name,
                                                          const std::string& value) {
    DParamDefineFrm form(DialogOwner());
    form.Label2->setText(QString::fromStdString(name));
    form.Text1->setText(QString::fromStdString(value));
    form.exec();
    return form.Text1->text().toStdString();
}

std::optional<CatalogueChoiceAnswer>
QtAnalysisDialogs::ChooseCatalogue(const CatalogueChoiceList& list) {
    ChooseCat2Analyse form(DialogOwner());
    form.ShowCatalogues(list);
    form.exec();
    // The answer is built from Tag and the chosen UID whatever way the form was closed; telling a
    // cancel apart is left to the caller.
    return CatalogueChoiceAnswer{form.Tag().toStdString(),
                                 form.Catalogue2Analyse_UID().toStdString()};
}

// The result is empty when the window was closed from outside and "DOLAST" or "DOAGAIN" after
// "Συνέχεια".
std::optional<std::string> QtAnalysisDialogs::ShowOlderAnalysh() {
    VordShowOlderAnalysh form(DialogOwner());
    form.exec();
    return form.Tag().toStdString();
}

std::optional<std::string>
QtAnalysisDialogs::DefineSettings(const std::vector<VordParamSetting>& askOnceParameters,
                                  const std::string& timUid) {
    // RunDefSettings has already applied the answer by the time it returns, so only Tag ("CANCEL"
    // or empty) is passed on.
    return RunDefSettings(DialogOwner(), askOnceParameters, timUid).toStdString();
}

} // namespace analysis
