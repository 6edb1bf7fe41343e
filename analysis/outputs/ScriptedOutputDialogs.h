#pragma once
// The output windows answered from the session's queue through the installed ui (UiService.h),
// for tests and the headless mode. What each window showed is recorded here, in order
// (ScriptedForms.h).
//
// Answers (ScriptedDialogAnswer: tag and values by control name):
//   StockValueChooser    tag: the item data of the entry chosen ("1" to the number of values),
//                        or "CANCEL" for a window closed without a choice; no value.
//   OutputFolderChooser  tag "CANCEL", or "OK" with value "Label2", the folder confirmed
//                        (default: the folder it opened on).
//   VordReport01..04     no answer: the viewer is recorded (and written as a PDF file into the
//                        PDF folder when one is set), then closed. A PDF that cannot be written
//                        is refused, naming the file and why; what stood at its name is kept.
//   VordPrnFrm           value "Clicks": the buttons pressed, in order, separated by ","
//                        ("Command7,Command9"); values "NewPageCheckB" and "NewPageCheckC"
//                        ("1" ticks the box first, "0" leaves it); value "Pdf": the folder (made
//                        when missing) into which reports are written as PDF files from now on
//                        (none when it cannot be made). "Επιστροφή" follows the last click.
//                        No tag: "Επιστροφή" is the window's only way out.
// An answer the window could not give (a tag or a control it does not have, an item data out of
// range, a button the edition does not show, a check box other than "1" or "0") is refused,
// with a failure text in Failures() and in the session's record: a chooser's answer gets
// nothing; VordPrnFrm plays the rest of its answer, the refused part left out (a box left
// unticked).
#include "analysis/outputs/OutputDialogs.h"
#include "platform/ui/ScriptedForms.h"

#include <string>
#include <vector>

namespace analysis {

class ScriptedOutputDialogs : public OutputDialogs, public morvi::ScriptedForms {
public:
    std::optional<int> StockValueChooser(const std::string& caption, const std::string& prompt,
                                         const std::vector<std::string>& values) override;
    std::optional<std::string> OutputFolderChooser(const std::string& folder) override;
    void ShowReport(const std::string& viewer, const std::string& caption,
                    const morvi::ReportDocument& report) override;
    void OutputChooser() override;

    // Reports shown from now on are also written as PDF files into this local folder, named
    // after their viewer ("VordReport02.pdf"); "" writes none.
    void SetPdfFolder(const std::string& folder) { pdfFolder_ = folder; }

    // Record() gives what each window showed, by control: StockValueChooser "Caption", "Label1"
    // and "List1" (one line per value); OutputFolderChooser "Label2"; a viewer "Caption" and
    // "Report" (its text lines, see ReportTextLines) and, once written, "Pdf" (the file's path);
    // VordPrnFrm "Frames" (the numbers of the frames shown, "1,2,3,8") and "Height" (twips).

private:
    std::string pdfFolder_;
};

} // namespace analysis
