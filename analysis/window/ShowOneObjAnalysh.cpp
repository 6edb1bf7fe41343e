/*
 * Holds the analysis window's state and decisions without widgets. Load opens the catalogue and
 * the client index, and Unload saves the analyses and closes both. Between them, DoAnalyze
 * rebuilds the print lists and report header and starts the source named by AnalyshCommand. A
 * print-list click builds that list's output, fills the result tree and decides whether DoPrint is
 * enabled. The lists, tree, visibility, DoPrint and Tag live in the window. Engine, print-list,
 * client-index and report-header state are shared and reached through accessor functions.
 */
#include "analysis/window/ShowOneObjAnalysh.h"

#include "analysis/engine/AddObjectsFromMorvi.h"
#include "analysis/engine/AddObjectsFromPrnDB.h"
#include "analysis/engine/AddOriginalObject2Test.h"
#include "analysis/engine/AnalAddItemFromRec.h"
#include "analysis/engine/AnalBuildPrnOutput.h"
#include "analysis/engine/AnalFillResultTree.h"
#include "analysis/engine/EngineState.h"
#include "analysis/engine/PrintListState.h"
#include "analysis/foundation/CatalogueDb.h"
#include "analysis/foundation/ClientIndexDb.h"
#include "analysis/foundation/DefSettingsEffects.h"
#include "analysis/foundation/EditionName.h"
#include "analysis/foundation/ParamCodeTables.h"
#include "analysis/foundation/ReportHeaderValues.h"
#include "common/DataFolders.h"
#include "platform/numbers/NumberText.h"

#include <algorithm>

namespace analysis {

using morvi::ReadNumber;
using morvi::Recordset;
using morvi::SetDataFolders;
using morvi::SingleText;
using morvi::ToInteger16;
namespace {

constexpr const char* kPrintListMark = "ec";
constexpr const char* kGrandTotal = "Γενικό Σύνολο";
constexpr const char* kPartTotal = "Μερικό Σύνολο";

// The catalogue's print lists have the print positions 1 to 50; the full analysis, the materials
// and the materials per object are 51 to 53.
constexpr long kCataloguePrintLists = 50;

Recordset& PrintListRows() {
    return CatalogueDbGlobals().ParamLists[kParamEK];
}

// How many of the catalogue's print lists are offered: a longer list is cut to 50, so that its
// keys never clash with those of the three summaries.
long CataloguePrintListCount() {
    // With 63 catalogue rows this gives 50 (ec1 to ec50); with 12 it gives 12. In both cases the
    // summaries keep ec51 to ec53.
    return std::min(PrintListRows().RecordCount(), kCataloguePrintLists);
}

} // namespace

std::int16_t PrintListPosition(const std::string& key) {
    // The position is the number after the first "ec", so "ec7" gives 7. When ToInteger16 gives no
    // value for the text after it, the position is 0.
    const std::size_t mark = key.find(kPrintListMark);
    if (mark == std::string::npos)
        return 0;
    return ToInteger16(ReadNumber(key.substr(mark + 2))).value_or(0);
}

std::string TotalCaption(bool materialsList, float total) {
    return std::string("(") + (materialsList ? kGrandTotal : kPartTotal) + ": " +
           SingleText(total) + ")";
}

void ShowOneObjAnalysh::Load() {
    SetDataFolders();
    PrintList().PriceColumnSwitch = 255;
    PrintList().KeepNotesSwitch = 255;
    Engine().AnalysisCompleted = 0;
    InitParamTables();
    // Kept so that DoAnalyze does nothing when the catalogue did not open.
    catalogueOpen_ = OpenCatalogueDb();
    OpenClientIndexDb();
}

void ShowOneObjAnalysh::Unload() {
    SaveAllClientAnalyses();
    CloseClientIndexDb();
    CloseCatalogueDb();
    catalogueOpen_ = false;
}

std::vector<ToolbarButton> ShowOneObjAnalysh::ToolbarButtons() const {
    const bool settings = EditionName() == kEditionZor || EditionName() == kEditionZorFact;
    return {{"", "", true},     {kDoAnalyze, "Ανάλυση", true},
            {"", "", settings}, {kSettings, "Ρυθμίσεις", settings},
            {"", "", true},     {kDoPrint, "Εκτυπώσεις", true}};
}

void ShowOneObjAnalysh::ToolbarClick(const std::string& key) {
    if (key == kDoAnalyze) {
        if (!catalogueOpen_)
            return;
        // Cleared first because FillPrintLists appends; without this, a second DoAnalyze would
        // list everything twice.
        printLists_.clear();
        resultTree_.Clear();
        OneObjInitialize();
    } else if (key == kSettings) {
        RunDefSettings();
    } else if (key == kDoPrint) {
        // With no chooser set, DoPrint does nothing.
        if (outputChooser_)
            outputChooser_();
    }
}

void ShowOneObjAnalysh::FillPrintLists() {
    Recordset& rows = PrintListRows();
    const long count = CataloguePrintListCount();
    rows.MoveFirst();
    // The counter and the cursor advance together, so keys ec1 to ecN follow row order. The three
    // summaries are always appended after them.
    for (long i = 1; i <= count; ++i, rows.MoveNext())
        printLists_.push_back(
            {kPrintListMark + std::to_string(i), rows.Field("TPAR_DESR").AsText()});
    printLists_.push_back({"ec51", "Πλήρης Ανάλυση"});
    printLists_.push_back({"ec52", "Ανάλυση Υλικών"});
    printLists_.push_back({"ec53", "Υλικών ανά αντικείμενο"});
}

void ShowOneObjAnalysh::ResetHeaderValues() {
    ReportHeaderValues& header = ReportHeader();
    header.FirstName.clear();
    header.SurName = "ΔΟΚΙΜΑΣΤΙΚΗ ΑΝΑΛΥΣΗ";
    header.Note.clear();
    header.SolutionName = "**********";
    header.PrintListCaption.clear();
    header.HeaderNumber = "2";
}

void ShowOneObjAnalysh::BufferReports2Tree() {
    FillPrintLists();
    ResetHeaderValues();
}

void ShowOneObjAnalysh::OneObjInitialize() {
    BufferReports2Tree();
    Engine().AnalysisCompleted = 0;
    StartSource();
}

void ShowOneObjAnalysh::StartSource() {
    EngineState& engine = Engine();
    std::string& command = engine.AnalyshCommand;
    // The order of the checks matters: a command holding both "DB=" and "CA" goes to
    // AddObjectsFromMorvi. A command matching none of the three only closes the client index.
    if (command.find("DB=") != std::string::npos) {
        // On kAnalStop the current index is reset and the work list emptied.
        if (AddObjectsFromMorvi(command, caption_) == kAnalStop) {
            engine.AnalCurrentIndex = 0;
            AnalyshWorkList() = AnalyshCollection{};
        }
    } else if (command.find("CA") != std::string::npos) {
        AddOriginalObject2Test(command);
    } else if (command.find("prndb.mdb") != std::string::npos) {
        engine.AnalCurrentIndex = 0;
        engine.AnalItemCount = 0;
        AnalyshWorkList() = AnalyshCollection{};
        OneObjMakeInvisible();
        AddObjectsFromPrnDB();
    } else {
        CloseClientIndexDb();
    }
}

void ShowOneObjAnalysh::PrintListClick(const std::string& key) {
    // A key without "ec" disables DoPrint and leaves the tree, totals and header untouched.
    if (key.find(kPrintListMark) == std::string::npos) {
        doPrintEnabled_ = false;
        return;
    }
    resultTree_.Clear();
    resultTreeVisible_ = true;
    ClientIndex().CurrentClientSerial = 1;
    PrintListGlobals& state = PrintList();
    state.PartialTotal = 0;
    const std::int16_t position = PrintListPosition(key);
    const long lists = CataloguePrintListCount();
    // Summary positions are mapped onto the offered count, and catalogue positions stay as they
    // are. With 12 catalogue lists, "ec52" gives q = 12 + 2 = 14, which marks the materials list.
    const long q = position >= 51 && position <= 53 ? lists + (position - 50) : position;

    NewOutputCollection();
    AnalBuildPrnOutput(position, 1);
    const bool written = AnalFillResultTree(resultTree_, position, kResultTreeTitle);
    NewOutputCollection();

    // The loop does not stop at a match, so the last entry with this key sets the caption; with no
    // match, the previous caption stays.
    for (const PrintListEntry& entry : printLists_)
        if (entry.Key == key)
            ReportHeader().PrintListCaption = entry.Text;
    // Only the materials list (ec52) gets the grand-total caption and kind; every other list gets
    // the part total.
    const bool materials = q == lists + 2;
    // Node 1 is treated as the root; when the tree has no such node, nothing is appended.
    if (ResultTreeNode* root = resultTree_.Node(1))
        root->Text += TotalCaption(materials, state.PartialTotal);
    ReportHeader().TotalKind = materials ? kGrandTotal : kPartTotal;
    doPrintEnabled_ = written;
}

void ShowOneObjAnalysh::Command1Click(int index) {
    // Any index other than 0 counts as Άκυρο.
    tag_ = index == 0 ? "OK" : "CANCEL";
}

} // namespace analysis
