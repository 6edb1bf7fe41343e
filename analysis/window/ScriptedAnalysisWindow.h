#pragma once
// The analysis window played from the session's queue through the installed ui (UiService.h),
// for tests and the headless mode. It takes the next answer queued for "Vord_ShowOneObjAnalysh":
//   value "Toolbar1"   the toolbar keys pressed, in order, separated by ","
//                      (for example "DoAnalyze");
//   value "TreeView2"  then the print lists clicked, in order, separated by "," ("ec52");
//   value "Print"      "1": then DoPrint ("Εκτυπώσεις") is pressed, which opens the output
//                      chooser over the print table the last list left (refused while DoPrint
//                      is disabled); "0": it is not;
//   tag                "OK" (Ok), "CANCEL" (Άκυρο), or empty (closed another way).
// Without an answer the window is closed without a Tag. What the window showed once the clicks
// were played is recorded. What the window does not have is refused (a failure text in
// Failures() and in the session's record) and the rest of the answer is played: another tag
// presses no button (the window is closed without a Tag), a value for another control or a
// key or list the window does not show changes nothing, and a Print other than "1" or "0"
// presses nothing.
#include <map>
#include <string>
#include <vector>

#include "analysis/window/AnalysisWindowDialog.h"
#include "platform/ui/ScriptedForms.h"

namespace analysis {

class ScriptedAnalysisWindow : public AnalysisWindowDialog, public morvi::ScriptedForms {
public:
    void Show(ShowOneObjAnalysh& window) override;

    // Record() gives what the window showed once the clicks were played: "Caption",
    // "TreeView2" (one line per print list: key, a tab, the text), "TreeView1" (the result
    // tree, ResultTreeModel::Describe), "TreeView1.Visible", "DoPrint" ("1" enabled), and
    // "Label1" (the last status text). Failures() gives the answers naming a key or list the
    // window does not have.
};

} // namespace analysis
