#pragma once
// The windows the outputs open, asked through one interface so that tests and the stand-in
// host's headless mode can answer them from a script: the list chooser of the stock-keeping
// file, the folder chooser of the saw programs and the CutRite file, and the report viewers.
// The Qt side (forms/QtOutputDialogs.h) shows the real windows; ScriptedOutputDialogs answers
// from the dialog queue of the current ScriptedUi. The plug-in's root puts one of them in place.
#include <optional>
#include <string>
#include <vector>

#include "platform/reports/ReportDocument.h"

namespace analysis {

class OutputDialogs {
public:
    virtual ~OutputDialogs() = default;

    // StockValueChooser: the window's caption, the prompt in Label1, the values in List1 (entry
    // i carrying the item data i, from 1). Gives the item data of the entry chosen; nothing when
    // the window was closed without a choice.
    virtual std::optional<int> StockValueChooser(const std::string& caption,
                                                 const std::string& prompt,
                                                 const std::vector<std::string>& values) = 0;

    // OutputFolderChooser, opening on `folder` (shown in Label2). Gives the folder confirmed;
    // nothing on cancel.
    virtual std::optional<std::string> OutputFolderChooser(const std::string& folder) = 0;

    // Shows a report in its viewer window (form name "VordReport01" to "VordReport04"),
    // maximised, with the caption given, until the user closes it.
    virtual void ShowReport(const std::string& viewer, const std::string& caption,
                            const morvi::ReportDocument& report) = 0;

    // The output chooser VordPrnFrm (OutputChooser.h): registers the data source, shows the
    // edition's frames and runs the output of each button pressed until "Επιστροφή".
    virtual void OutputChooser() = 0;
};

// The dialogs of this library: the ones put in place, else the scripted ones.
OutputDialogs& CurrentOutputDialogs();
// Puts dialogs in place (not owned; they must outlive their use); nullptr goes back to the
// default.
void SetOutputDialogs(OutputDialogs* dialogs);
// Back to the default, with a fresh record for the scripted default.
void ResetOutputDialogs();

} // namespace analysis
