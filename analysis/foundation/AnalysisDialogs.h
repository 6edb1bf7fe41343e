#pragma once
// The analysis plug-in's own dialogs, asked through one interface so that tests and the
// stand-in host's headless mode can answer them from a script (the message and input boxes go
// through UiService.h). QtAnalysisDialogs shows the real forms; ScriptedAnalysisDialogs takes
// the answers from the dialog queue of the current ScriptedUi.
#include <optional>
#include <string>

class AnalysisDialogs {
public:
    virtual ~AnalysisDialogs() = default;

    // DParamDefineFrm: shows the parameter's name in Label2 and `value` in Text1, and gives
    // Text1 once the dialog has hidden itself. Nothing when nobody answers it (a scripted
    // session without an answer queued for it).
    virtual std::optional<std::string> ParamDefine(const std::string& name,
                                                   const std::string& value) = 0;
};

// The dialogs of this library. Unless some were set, the Qt forms when a QApplication exists,
// else the scripted ones.
AnalysisDialogs& Dialogs();
// Puts dialogs in place (not owned; they must outlive their use); nullptr goes back to the
// default.
void SetDialogs(AnalysisDialogs* dialogs);
// Back to the default, with a fresh record for the scripted default.
void ResetDialogs();
