/*
 * Backs the OutputDialogs interface with modal Qt forms. Each method builds its form owned by
 * DialogOwner(), runs it with exec(), and turns the form's Tag or Label2 into the interface's
 * return value, so callers get std::nullopt instead of the forms' tag strings.
 */
#include "analysis/outputs/forms/QtOutputDialogs.h"

#include "analysis/outputs/forms/OutputFolderChooser.h"
#include "analysis/outputs/forms/StockValueChooser.h"
#include "analysis/outputs/forms/VordPrnFrm.h"
#include "analysis/outputs/forms/VordReportViewer.h"
#include "platform/ui/qt/QtUi.h"

#include <QLabel>

namespace analysis {

using morvi::DialogOwner;
using morvi::ReportDocument;

std::optional<int> QtOutputDialogs::StockValueChooser(const std::string& caption,
                                                      const std::string& prompt,
                                                      const std::vector<std::string>& values) {
    analysis::StockValueChooser form(DialogOwner());
    form.setWindowTitle(QString::fromStdString(caption));
    form.Label1->setText(QString::fromStdString(prompt));
    for (std::size_t i = 0; i < values.size(); ++i)
        form.AddEntry(QString::fromStdString(values[i]), static_cast<int>(i + 1));
    form.exec();
    bool whole = false;
    const int chosen = form.Tag().toInt(&whole);
    // A closed form leaves Tag "", which fails toInt. Any number outside 1 to values.size() is
    // also treated as no choice.
    if (!whole || chosen < 1 || chosen > static_cast<int>(values.size()))
        return std::nullopt;
    return chosen;
}

std::optional<std::string> QtOutputDialogs::OutputFolderChooser(const std::string& folder) {
    analysis::OutputFolderChooser form(DialogOwner());
    form.SetFolder(QString::fromStdString(folder));
    form.exec();
    // Only "CANCEL" means no folder. Otherwise Label2 holds the last folder picked in the tree or
    // typed.
    if (form.Tag() == QStringLiteral("CANCEL"))
        return std::nullopt;
    return form.Label2->text().toStdString();
}

void QtOutputDialogs::ShowReport(const std::string& viewer, const std::string& caption,
                                 const ReportDocument& report) {
    VordReportViewer form(QString::fromStdString(viewer), QString::fromStdString(caption), report,
                          DialogOwner());
    form.exec();
}

void QtOutputDialogs::OutputChooser() {
    VordPrnFrm form(DialogOwner());
    form.exec();
}

} // namespace analysis
