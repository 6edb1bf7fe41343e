#include "analysis/window/ScriptedAnalysisWindow.h"

#include "analysis/engine/AnalSetStatusText.h"
#include "platform/ui/ScriptedUi.h"

#include <algorithm>
#include <sstream>

namespace analysis {

using morvi::AnswerValue;
using morvi::ScriptedDialogAnswer;
using morvi::TakeScriptedAnswer;
namespace {

constexpr const char* kWindowName = "Vord_ShowOneObjAnalysh";

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream stream(text);
    for (std::string item; std::getline(stream, item, ',');)
        if (!item.empty())
            items.push_back(item);
    return items;
}

} // namespace

void ScriptedAnalysisWindow::Show(ShowOneObjAnalysh& window) {
    std::string status;
    SetStatusTextHandler([&status](std::string_view text) { status = text; });
    const std::optional<ScriptedDialogAnswer> answer = TakeScriptedAnswer(kWindowName);
    if (answer) {
        const auto buttons = window.ToolbarButtons();
        for (const std::string& key : SplitList(AnswerValue(*answer, "Toolbar1").value_or(""))) {
            const bool shown = std::any_of(buttons.begin(), buttons.end(), [&key](const auto& b) {
                return b.Key == key && b.Visible;
            });
            if (shown)
                window.ToolbarClick(key);
            else
                failures_.push_back(std::string(kWindowName) + ": no toolbar button " + key);
        }
        for (const std::string& key : SplitList(AnswerValue(*answer, "TreeView2").value_or(""))) {
            const auto& lists = window.PrintLists();
            if (std::any_of(lists.begin(), lists.end(),
                            [&key](const PrintListEntry& entry) { return entry.Key == key; }))
                window.PrintListClick(key);
            else
                failures_.push_back(std::string(kWindowName) + ": no print list " + key);
        }
        if (answer->tag == "OK")
            window.Command1Click(0);
        else if (answer->tag == "CANCEL")
            window.Command1Click(1);
    }
    SetStatusTextHandler({});

    ShownWindow shown;
    shown.values["Caption"] = window.Caption();
    std::string lists;
    for (const PrintListEntry& entry : window.PrintLists())
        lists += entry.Key + "\t" + entry.Text + "\n";
    shown.values["TreeView2"] = lists;
    shown.values["TreeView1"] = window.ResultTree().Describe();
    shown.values["TreeView1.Visible"] = window.ResultTreeVisible() ? "1" : "0";
    shown.values["DoPrint"] = window.DoPrintEnabled() ? "1" : "0";
    shown.values["Label1"] = status;
    record_.push_back(std::move(shown));
}

} // namespace analysis
