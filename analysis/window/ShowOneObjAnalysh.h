#pragma once
// The analysis window's decisions, without widgets: what it opens when it loads, which toolbar
// buttons it shows, the print lists it offers, what a click on a print list, a toolbar button,
// Ok or Άκυρο does, and what the result tree then shows. The Qt form Vord_ShowOneObjAnalysh
// shows this state and forwards its events here.
//
// The window gathers its design objects from the source that AnalyshCommand names when the user
// presses DoAnalyze (OneObjInitialize), and leaves its Tag ("OK" or "CANCEL") with
// AnalysisCompleted and AnalysisTotal for the caller.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "analysis/engine/ResultTreeModel.h"

namespace analysis {

inline constexpr const char* kAnalysisWindowCaption = "Ανάλυση Αντικειμένου 7.3.0004";
inline constexpr const char* kDoAnalyze = "DoAnalyze";
inline constexpr const char* kSettings = "Settings";
inline constexpr const char* kDoPrint = "DoPrint";

// One button of Toolbar1; a separator has an empty key.
struct ToolbarButton {
    std::string Key;
    std::string Text;
    bool Visible = true;
};

// One print list of TreeView2: key "ec" and its print position.
struct PrintListEntry {
    std::string Key;
    std::string Text;
};

class ShowOneObjAnalysh {
public:
    // Load: the data folders from the host's main folder, PriceColumnSwitch and KeepNotesSwitch
    // on, the parameter tables, the catalogue database and the client index; AnalysisCompleted
    // cleared, so that Ok never stores the work list of an earlier window.
    void Load();
    // Unload: the client analyses saved, the client index and the catalogue database closed.
    void Unload();
    // Whether the catalogue database opened at load; without it no analysis starts.
    bool CatalogueOpen() const { return catalogueOpen_; }

    // Toolbar1's six buttons in order; without the editions "ZOR" and "ZOR_FACT" the Settings
    // button and the separator before it are hidden.
    std::vector<ToolbarButton> ToolbarButtons() const;
    void ToolbarClick(const std::string& key);

    // The print-list tree and the header values of the reports, then AnalysisCompleted cleared
    // and the source of AnalyshCommand started.
    void OneObjInitialize();
    // The print-list tree and the header values only.
    void BufferReports2Tree();
    void OneObjMakeInvisible() { resultTreeVisible_ = false; }
    void OneObjMakeVisible() { resultTreeVisible_ = true; }

    // A click on a node of TreeView2: a print list ("ec" and its position) is built, shown in the
    // result tree and written to prn1, its total appended to the root's caption; DoPrint follows
    // whether prn1 now holds it. Any other node disables DoPrint.
    void PrintListClick(const std::string& key);

    // Ok (0) sets the Tag "OK", Άκυρο (1) "CANCEL"; the form then hides itself.
    void Command1Click(int index);

    const std::vector<PrintListEntry>& PrintLists() const { return printLists_; }
    const ResultTreeModel& ResultTree() const { return resultTree_; }
    bool ResultTreeVisible() const { return resultTreeVisible_; }
    bool DoPrintEnabled() const { return doPrintEnabled_; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { caption_ = caption; }
    const std::string& Tag() const { return tag_; }

    // What DoPrint opens (the output chooser, which the plug-in provides); nothing when unset.
    void SetOutputChooser(std::function<void()> chooser) { outputChooser_ = std::move(chooser); }

private:
    void FillPrintLists();
    void ResetHeaderValues();
    void StartSource();

    bool catalogueOpen_ = false;
    std::vector<PrintListEntry> printLists_;
    ResultTreeModel resultTree_;
    bool resultTreeVisible_ = true;
    bool doPrintEnabled_ = false;
    std::string caption_ = kAnalysisWindowCaption;
    std::string tag_;
    std::function<void()> outputChooser_;
};

// The print position of a print-list key ("ec52" gives 52); 0 when the key holds no "ec".
std::int16_t PrintListPosition(const std::string& key);

// The caption appended to the root: "(Γενικό Σύνολο: total)" for the materials list, else
// "(Μερικό Σύνολο: total)", the total as the system writes a single-precision number.
std::string TotalCaption(bool materialsList, float total);

} // namespace analysis
