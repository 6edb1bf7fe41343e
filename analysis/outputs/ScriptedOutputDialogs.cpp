/*
 * Answers the output windows from the scripted dialog queue instead of showing them. Each method
 * first records what the window displays (Show), then takes the next queued answer for that window
 * (Take) and checks it against what the window could give, refusing the rest through Refuse. The
 * choosers turn a valid answer into their result. Report viewers take no answer but may write the
 * report as a PDF into the folder set by SetPdfFolder. OutputChooser plays the recorded button
 * clicks through RunChooserButton and can set that PDF folder first, so reports the clicks open
 * are written there.
 */
#include "analysis/outputs/ScriptedOutputDialogs.h"

#include "analysis/foundation/EditionName.h"
#include "analysis/outputs/OutputChooser.h"
#include "platform/reports/ReportRenderer.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace analysis {

using morvi::AnswerValue;
using morvi::RecordLines;
using morvi::ReportDocument;
using morvi::ReportTextLines;
using morvi::ScriptedDialogAnswer;
using morvi::ShownDialog;
using morvi::SplitItems;
using morvi::WriteReportPdf;

namespace {

// The whole text must be a number: from_chars does not skip blanks, so "", " 3" and "3a" all give
// nothing.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<int>
ScriptedOutputDialogs::StockValueChooser(const std::string& caption, const std::string& prompt,
                                         const std::vector<std::string>& values) {
    const std::string dialog = "StockValueChooser";
    Show({dialog, {{"Caption", caption}, {"Label1", prompt}, {"List1", RecordLines(values)}}});
    const std::optional<ScriptedDialogAnswer> answer = Take(dialog);
    // An empty list means no control value is accepted. The refusal check comes before the
    // "CANCEL" test, so a cancel that also carries values is refused as well.
    if (!answer || !RefuseUnknownControls(*answer, {}) || answer->tag == "CANCEL")
        return std::nullopt;
    const std::optional<int> chosen = WholeNumber(answer->tag);
    // Item data runs from 1 to the number of values. With 3 values, the tag "4" or "0" is refused;
    // with no values, every number is refused.
    if (!chosen || *chosen < 1 || *chosen > static_cast<int>(values.size())) {
        Refuse(dialog, "no entry carries the item data " + answer->tag);
        return std::nullopt;
    }
    return chosen;
}

std::optional<std::string> ScriptedOutputDialogs::OutputFolderChooser(const std::string& folder) {
    const std::string dialog = "OutputFolderChooser";
    Show({dialog, {{"Label2", folder}}});
    const std::optional<ScriptedDialogAnswer> answer = Take(dialog);
    // Only the tags "OK" and "CANCEL" and the value "Label2" are accepted. An "OK" without a
    // Label2 value gives back the folder the window opened on.
    if (!answer || !RefuseUnknown(*answer, {"OK", "CANCEL"}, {"Label2"}) || answer->tag == "CANCEL")
        return std::nullopt;
    return AnswerValue(*answer, "Label2").value_or(folder);
}

void ScriptedOutputDialogs::ShowReport(const std::string& viewer, const std::string& caption,
                                       const ReportDocument& report) {
    ShownDialog shown{viewer,
                      {{"Caption", caption}, {"Report", RecordLines(ReportTextLines(report))}}};
    // The PDF is written before the window is recorded, so a written file's path appears in the
    // same record entry. A write that fails is refused, and the viewer is still recorded without
    // "Pdf".
    if (!pdfFolder_.empty()) {
        const std::string path = (std::filesystem::path(pdfFolder_) / (viewer + ".pdf")).string();
        std::string error;
        if (WriteReportPdf(report, path, error))
            shown.values["Pdf"] = path;
        else
            Refuse(viewer, path + ": " + error);
    }
    Show(std::move(shown));
}

void ScriptedOutputDialogs::OutputChooser() {
    const std::string dialog = "VordPrnFrm";
    // The data source is registered before the frames are worked out and recorded, which matches
    // what the real window does.
    RegisterMorviPrnDb();
    const std::vector<int> visible = VisibleFrames(EditionName());
    std::string frames;
    for (int frame : visible)
        frames += (frames.empty() ? "" : ",") + std::to_string(frame);
    Show({dialog, {{"Frames", frames}, {"Height", std::to_string(StackFrames(visible).height)}}});
    const std::optional<ScriptedDialogAnswer> answer = Take(dialog);
    // With no queued answer, no button runs at all.
    if (!answer)
        return;
    // The result is ignored on purpose: a refused part is skipped, and the rest of the answer
    // still plays.
    RefuseUnknown(*answer, {""}, {"Clicks", "NewPageCheckB", "NewPageCheckC", "Pdf"});
    const bool newPageB = OnOff(*answer, "NewPageCheckB").value_or(false);
    const bool newPageC = OnOff(*answer, "NewPageCheckC").value_or(false);
    // The folder is made and set before any click runs, so the reports the clicks open are written
    // into it. When it cannot be made, the folder is set to "" and no PDFs are written.
    if (const auto pdf = AnswerValue(*answer, "Pdf")) {
        std::error_code error;
        std::filesystem::create_directories(*pdf, error);
        SetPdfFolder(error ? std::string() : *pdf);
        if (error)
            Refuse(dialog, *pdf + ": " + error.message());
    }
    for (const std::string& button : SplitItems(AnswerValue(*answer, "Clicks").value_or(""))) {
        const auto& all = ChooserFrames();
        // A button counts only when its frame is among the frames shown for this edition; a known
        // button in a hidden frame is refused like an unknown one.
        const auto* frame = std::find_if(all.begin(), all.end(), [&](const ChooserFrame& f) {
            return button == f.button &&
                   std::find(visible.begin(), visible.end(), f.number) != visible.end();
        });
        if (frame == all.end()) {
            Refuse(dialog, "no button " + button + " is shown");
            continue;
        }
        // Frame 2 reads box B and every other frame reads box C. A tick only takes effect when the
        // frame has a new-page box (newPageCheck).
        const bool newPage = frame->number == 2 ? newPageB : newPageC;
        RunChooserButton(button, frame->newPageCheck && newPage);
    }
}

} // namespace analysis
