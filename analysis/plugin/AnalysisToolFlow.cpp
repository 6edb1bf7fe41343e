/*
 * Runs the analysis tool when the host calls it from its menu. The host must accept the plug-in,
 * and then its window is disabled. The user chooses a catalogue, and the solution's stored
 * analyses of that catalogue are found by reading each listed buffer's head. The catalogue is
 * loaded and the analysis window is run. After a completed run, a new buffer and its total are
 * built and replace the old analyses. DisabledHostWindow is a scope object, so every return, early
 * or thrown, enables the host window again.
 */
#include "analysis/plugin/AnalysisToolFlow.h"

#include "analysis/engine/AnalBuildPrnOutput.h"
#include "analysis/engine/AnalCopyOutputForReport.h"
#include "analysis/engine/EngineState.h"
#include "analysis/engine/PrintListState.h"
#include "analysis/engine/ResultTreeCaptions.h"
#include "analysis/foundation/AnalysisBufferFormat.h"
#include "analysis/foundation/AnalysisDialogs.h"
#include "analysis/foundation/AnalysisState.h"
#include "analysis/foundation/CatalogueChoiceList.h"
#include "analysis/foundation/ChooseCat2AnalyseLoad.h"
#include "analysis/plugin/HostInterfaceState.h"
#include "analysis/window/AnalysisWindowDialog.h"
#include "common/CatalogueLookups.h"
#include "common/HostCommands.h"
#include "common/PlugInAcceptance.h"
#include "common/TransValueStream.h"
#include "platform/bridge/TransferBuffer.h"
#include "platform/session/WindowHandles.h"
#include "platform/text/Utf8.h"

#include <optional>
#include <string>
#include <vector>

namespace analysis {

using morvi::AcceptPlugIn;
using morvi::CatalogueInfo;
using morvi::CurrentCatalogue;
using morvi::HostObjRecord;
using morvi::PlugInAcceptance;
using morvi::TransValueStream;
using morvi::Trim;

namespace {

// The print position whose rows StoredAnalysisTotal builds and sums.
constexpr std::int16_t kMaterialsList = 52;
// The attribute and catalogue id written into every new analysis record by FillAnalysisRecord.
constexpr std::int32_t kAnalysisObjAttr = static_cast<std::int32_t>(0x80000008U);
constexpr std::int16_t kAnalysisCatalogueId = -2;

// The host window disabled while the tool's windows are up; enabled and focused again however
// the call ends.
class DisabledHostWindow {
public:
    // restored_ is shared by Restore and the destructor, so the window is enabled and focused once
    // only, whether Restore runs early or the scope unwinds.
    explicit DisabledHostWindow(morvi::WindowHandle window) : window_(window) {
        morvi::EnableWindow(window_, false);
    }
    ~DisabledHostWindow() { Restore(); }
    DisabledHostWindow(const DisabledHostWindow&) = delete;
    DisabledHostWindow& operator=(const DisabledHostWindow&) = delete;

    void Restore() {
        if (restored_)
            return;
        restored_ = true;
        morvi::EnableWindow(window_, true);
        morvi::SetFocusWindow(window_);
    }

private:
    morvi::WindowHandle window_;
    bool restored_ = false;
};

// The chosen catalogue's unique id, or kCatalogueNotFound.
std::string ChooseCatalogue(const HostInterfaceState& host) {
    CatalogueChoiceList list;
    HostObjRecord enumRecord;
    // enumRecord is a scratch record for the load; the host's path and solution number pick the
    // solution.
    LoadCatalogueChoice(host.ParentClientFilename, host.ParentClientSolution, enumRecord, list);
    const std::optional<CatalogueChoiceAnswer> answer = Dialogs().ChooseCatalogue(list);
    // A cancelled dialog (no answer) and any tag other than "OK" both count as no choice.
    if (!answer || answer->Tag != "OK")
        return kCatalogueNotFound;
    return answer->Catalogue2Analyse_UID;
}

// Whether the buffer of a listed analysis holds an analysis of the catalogue. The head is read
// into a fresh BufferCatalogue: a head that cannot be read matches nothing.
bool IsAnalysisOf(const HostObjRecord& listed, const std::string& uid) {
    // The shared BufferCatalogue is cleared first, so a failed read leaves no fields of an earlier
    // buffer behind for the comparison.
    CatalogueInfo& head = Analysis().BufferCatalogue;
    head = CatalogueInfo{};
    // The header read takes no buffer argument; the stream's handle set here names the buffer to
    // read, and it stays set even when it is 0.
    TransValueStream().TransBufferHandle = listed.BufHandle();
    if (listed.BufHandle() == 0 || !ReadAnalysisBufferHeader(head))
        return false;
    // Both uids are trimmed, so trailing blanks on either side do not break the match.
    return Trim(head.TIM_UID) == Trim(uid);
}

std::vector<HostObjRecord> AnalysesOf(const std::vector<HostObjRecord>& listed,
                                      const std::string& uid) {
    // Every match is kept in the host's order; the caller takes the first as CurrentObjRecord and
    // deletes all of them on store.
    std::vector<HostObjRecord> found;
    for (const HostObjRecord& record : listed) {
        if (IsAnalysisOf(record, uid))
            found.push_back(record);
    }
    return found;
}

// Step 19: the new buffer and its total first, then the old analyses go and the new one comes.
std::int32_t StoreAnalysis(const std::vector<HostObjRecord>& oldAnalyses) {
    // Nothing has been deleted or added yet at this point, so a failure leaves the stored analyses
    // as they were.
    if (!CreateAnalysisBuffer())
        return 1;
    const std::int32_t buffer = TransValueStream().TransBufferHandle;
    // The stream's position right after creation is taken as the buffer's length.
    const std::int32_t length = TransValueStream().TransBufferPos;
    const float total = StoredAnalysisTotal();
    Analysis().AnalysisTotal = total;
    // The old analyses are deleted before the new one is added; the new record is filled over
    // CurrentObjRecord, which may be the first stored analysis, so fields FillAnalysisRecord does
    // not set are kept from it.
    morvi::DeleteHostObjects(oldAnalyses);
    HostObjRecord& record = Analysis().CurrentObjRecord;
    FillAnalysisRecord(record, total, buffer, length);
    morvi::HostCmd5AddObject(record);
    // After the host has added the object, the buffer is freed and the handle zeroed, so later
    // reads do not use the freed buffer.
    FreeTransBuffer(buffer);
    TransValueStream().TransBufferHandle = 0;
    return 0;
}

} // namespace

float StoredAnalysisTotal() {
    // A fresh output collection, built for position 52 and then copied into the report collection
    // that the loop reads.
    NewOutputCollection();
    AnalBuildPrnOutput(kMaterialsList, 1);
    AnalCopyOutputForReport(kMaterialsList);
    AnalRoundOmadQuantities();
    float total = 0;
    for (const auto& row : PrintList().AnalyshReportCollection) {
        // Only material lines that are shown count, and the sum is narrowed to float at each step:
        // if PriceWithProfit gives 10.5 and 4.25 for two shown material lines, the total is 14.75,
        // and a hidden line adds nothing.
        if (row->ctype == kItemMaterialLine && row->show)
            total = static_cast<float>(total + PriceWithProfit(row->TimhFun));
    }
    // Both collections are emptied, so the rows built for the total leave nothing behind for later
    // outputs.
    PrintList().AnalyshOutputCollection = AnalyshCollection{};
    PrintList().AnalyshReportCollection = AnalyshCollection{};
    return total;
}

void FillAnalysisRecord(HostObjRecord& record, float total, std::int32_t buffer,
                        std::int32_t length) {
    // Only the fields listed here are set; the rest of the record stays as the caller or host left
    // it.
    record.SetRecSize(static_cast<std::int32_t>(HostObjRecord::kSize));
    record.SetObjAttr(kAnalysisObjAttr);
    // For example, a catalogue named "  Κουζίνες " gives the title "ΑΝΑΛΥΣΗ ΥΛΙΚΩΝ (Κουζίνες)".
    record.SetObjTitle("ΑΝΑΛΥΣΗ ΥΛΙΚΩΝ (" + Trim(CurrentCatalogue().TIM_NAME) + ")");
    record.SetDimX(0);
    record.SetDimY(0);
    record.SetDimZ(0);
    record.SetAux88(0);
    record.SetObjPrice(total);
    record.SetCurrencyCode(CurrentCatalogue().TIM_CURRENCY);
    record.SetCatalogueId(kAnalysisCatalogueId);
    record.SetRootNode(0);
    record.SetObjKind(HostObjRecord::kKindAnalysis);
    // The entry names stored with the object; they match DLLClass's exported operations of the
    // same names.
    record.SetEditFunc("KADXObjEdit");
    record.SetDelFunc("KADXObjDel");
    record.SetLoadFunc("KADXObjLoad");
    record.SetBufHandle(buffer);
    record.SetBufLength(length);
}

std::int32_t RunAnalysisTool() {
    HostInterfaceState& host = HostInterface();
    const PlugInAcceptance acceptance =
        AcceptPlugIn(Analysis().CurrentObjRecord, HostObjRecord::kKindAnalysis);
    // The acceptance fields are copied before the refusal check, so a refused call still leaves
    // them in the host state.
    host.ParentHWND = acceptance.ParentHWND;
    host.ParentClientFilename = acceptance.ParentClientFilename;
    host.ParentClientSolution = acceptance.ParentClientSolution;
    if (!acceptance.accepted)
        return morvi::kToolRunRefused;

    DisabledHostWindow hostWindow(host.ParentHWND);
    const std::string uid = ChooseCatalogue(host);
    // No catalogue chosen answers 0; the guard enables the window again.
    if (uid == kCatalogueNotFound)
        return 0;

    HostObjRecord enumRecord;
    // The list is made new on every call and replaces the previous call's.
    host.AnalysisObjList = morvi::ListHostObjects(enumRecord, HostObjRecord::kKindAnalysis);
    // For example, path "sol.mdb" and solution 3 give "DB=sol.mdbS=3", and "HAS_PREVIOUS" is
    // appended when a stored analysis of the catalogue exists.
    std::string command =
        "DB=" + host.ParentClientFilename + "S=" + std::to_string(host.ParentClientSolution);
    const std::vector<HostObjRecord> stored = AnalysesOf(host.AnalysisObjList, uid);
    if (!stored.empty()) {
        Analysis().CurrentObjRecord = stored.front();
        command += "HAS_PREVIOUS";
    }
    Engine().AnalyshCommand = command;

    // The uid is trimmed and "*" appended; any answer but "OK" returns 0, and the window is
    // restored by the guard.
    if (morvi::LoadCatalogueInfo(CurrentCatalogue(), Trim(uid) + "*", "*") != "OK")
        return 0;

    // Cleared here, so that only a run completed in this window counts.
    Engine().AnalysisCompleted = 0;
    const std::string tag = RunAnalysisWindow();
    // The window is enabled before storing; the guard's destructor then does nothing.
    hostWindow.Restore();
    // Answering 1 here leaves the stored analyses untouched.
    if (tag != "OK" || Engine().AnalysisCompleted == 0)
        return 1;
    return StoreAnalysis(stored);
}

} // namespace analysis
