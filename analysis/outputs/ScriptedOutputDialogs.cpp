#include "analysis/outputs/ScriptedOutputDialogs.h"

#include "platform/reports/ReportRenderer.h"
#include "platform/ui/ScriptedUi.h"

#include <charconv>
#include <filesystem>

namespace analysis {

using morvi::AnswerValue;
using morvi::ReportDocument;
using morvi::ReportTextLines;
using morvi::ScriptedDialogAnswer;
using morvi::TakeScriptedAnswer;
using morvi::WriteReportPdf;

namespace {

std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

void ScriptedOutputDialogs::Clear() {
    record_.clear();
    failures_.clear();
}

std::optional<int>
ScriptedOutputDialogs::StockValueChooser(const std::string& caption, const std::string& prompt,
                                         const std::vector<std::string>& values) {
    const std::string dialog = "StockValueChooser";
    record_.push_back(
        {dialog, {{"Caption", caption}, {"Label1", prompt}, {"List1", RecordLines(values)}}});
    const std::optional<ScriptedDialogAnswer> answer = TakeScriptedAnswer(dialog);
    if (!answer || answer->tag == "CANCEL")
        return std::nullopt;
    const std::optional<int> chosen = WholeNumber(answer->tag);
    if (!chosen || *chosen < 1 || *chosen > static_cast<int>(values.size())) {
        failures_.push_back(dialog + ": no entry carries the item data " + answer->tag);
        return std::nullopt;
    }
    return chosen;
}

std::optional<std::string> ScriptedOutputDialogs::OutputFolderChooser(const std::string& folder) {
    const std::string dialog = "OutputFolderChooser";
    record_.push_back({dialog, {{"Label2", folder}}});
    const std::optional<ScriptedDialogAnswer> answer = TakeScriptedAnswer(dialog);
    if (!answer || answer->tag == "CANCEL")
        return std::nullopt;
    return AnswerValue(*answer, "Label2").value_or(folder);
}

void ScriptedOutputDialogs::ShowReport(const std::string& viewer, const std::string& caption,
                                       const ReportDocument& report) {
    ShownDialog shown{viewer,
                      {{"Caption", caption}, {"Report", RecordLines(ReportTextLines(report))}}};
    if (!pdfFolder_.empty()) {
        const std::string path = (std::filesystem::path(pdfFolder_) / (viewer + ".pdf")).string();
        std::string error;
        if (WriteReportPdf(report, path, error))
            shown.values["Pdf"] = path;
        else
            failures_.push_back(viewer + ": " + path + ": " + error);
    }
    record_.push_back(std::move(shown));
}

} // namespace analysis
