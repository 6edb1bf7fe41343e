/*
 * Plays one queued scripted answer against a ShowOneObjAnalysh in a fixed order: toolbar keys,
 * then print lists, then DoPrint, then Ok or Άκυρο. A temporary status handler catches the text
 * those clicks produce. Afterwards it records what the window shows, whether or not an answer was
 * queued. A key, list or DoPrint the window cannot take is refused, and the rest of the answer
 * still plays.
 */
#include "analysis/window/ScriptedAnalysisWindow.h"

#include "analysis/engine/AnalSetStatusText.h"

#include <algorithm>

namespace analysis {

using morvi::AnswerValue;
using morvi::ScriptedDialogAnswer;
using morvi::ShownDialog;
using morvi::SplitItems;

namespace {

constexpr const char* kWindowName = "Vord_ShowOneObjAnalysh";

} // namespace

void ScriptedAnalysisWindow::Show(ShowOneObjAnalysh& window) {
    std::string status;
    // The handler writes into a local, so it is reset below, before that local goes out of scope;
    // only the last text is kept for Label1.
    SetStatusTextHandler([&status](std::string_view text) { status = text; });
    const std::optional<ScriptedDialogAnswer> answer = Take(kWindowName);
    if (answer) {
        RefuseUnknown(*answer, {"OK", "CANCEL", ""}, {"Toolbar1", "TreeView2", "Print"});
        const auto buttons = window.ToolbarButtons();
        for (const std::string& key : SplitItems(AnswerValue(*answer, "Toolbar1").value_or(""))) {
            // A key is played only when a visible button carries it, so Settings is refused in
            // editions that hide it.
            const bool shown = std::any_of(buttons.begin(), buttons.end(), [&key](const auto& b) {
                return b.Key == key && b.Visible;
            });
            if (shown)
                window.ToolbarClick(key);
            else
                Refuse(kWindowName, "no toolbar button " + key);
        }
        for (const std::string& key : SplitItems(AnswerValue(*answer, "TreeView2").value_or(""))) {
            // Print lists exist only after a DoAnalyze, so a TreeView2 value needs DoAnalyze
            // earlier in Toolbar1, or every list is refused.
            const auto& lists = window.PrintLists();
            if (std::any_of(lists.begin(), lists.end(),
                            [&key](const PrintListEntry& entry) { return entry.Key == key; }))
                window.PrintListClick(key);
            else
                Refuse(kWindowName, "no print list " + key);
        }
        // DoPrint is pressed after the list clicks, so its enabled state is the one left by the
        // last list played.
        if (OnOff(*answer, "Print").value_or(false)) {
            if (window.DoPrintEnabled())
                window.ToolbarClick(kDoPrint);
            else
                Refuse(kWindowName, "DoPrint is disabled");
        }
        // Any other tag presses neither button, which leaves the Tag empty.
        if (answer->tag == "OK")
            window.Command1Click(0);
        else if (answer->tag == "CANCEL")
            window.Command1Click(1);
    }
    SetStatusTextHandler({});

    // Recorded after the handler reset, so this shows the final state of every control.
    ShownDialog shown{kWindowName, {}};
    shown.values["Caption"] = window.Caption();
    std::string lists;
    for (const PrintListEntry& entry : window.PrintLists())
        lists += entry.Key + "\t" + entry.Text + "\n";
    shown.values["TreeView2"] = lists;
    shown.values["TreeView1"] = window.ResultTree().Describe();
    shown.values["TreeView1.Visible"] = window.ResultTreeVisible() ? "1" : "0";
    shown.values["DoPrint"] = window.DoPrintEnabled() ? "1" : "0";
    shown.values["Label1"] = status;
    ScriptedForms::Show(std::move(shown));
}

} // namespace analysis
