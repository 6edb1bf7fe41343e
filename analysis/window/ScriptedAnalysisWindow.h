#pragma once
// The analysis window played from the dialog queue of the current ScriptedUi, for tests and the
// headless mode. It takes the next answer queued for "Vord_ShowOneObjAnalysh":
//   value "Toolbar1"   the toolbar keys pressed, in order, separated by ","
//                      (for example "DoAnalyze");
//   value "TreeView2"  then the print lists clicked, in order, separated by "," ("ec52");
//   tag                "OK" (Ok), "CANCEL" (Άκυρο), or empty (closed another way).
// Without an answer the window is closed without a Tag. What the window showed once the clicks
// were played is recorded.
#include <map>
#include <string>
#include <vector>

#include "analysis/window/AnalysisWindowDialog.h"

namespace analysis {

struct ShownWindow {
    // "Caption", "TreeView2" (one line per print list: key, a tab, the text), "TreeView1" (the
    // result tree, ResultTreeModel::Describe), "TreeView1.Visible", "DoPrint" ("1" enabled), and
    // "Label1" (the last status text).
    std::map<std::string, std::string> values;
};

class ScriptedAnalysisWindow : public AnalysisWindowDialog {
public:
    void Show(ShowOneObjAnalysh& window) override;

    const std::vector<ShownWindow>& Record() const { return record_; }
    // Answers naming a key or list the window does not have.
    const std::vector<std::string>& Failures() const { return failures_; }

private:
    std::vector<ShownWindow> record_;
    std::vector<std::string> failures_;
};

} // namespace analysis
