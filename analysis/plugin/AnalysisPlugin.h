#pragma once
// The analysis plug-in's root: the one object that owns the plug-in's state and installs the
// services that the code below it asks through (the ui, the analysis dialogs, the engine's
// dialogs, the item-register browser, the output windows and the analysis window). No module
// below picks a side itself. Every export and the tests' plug-in fixture start from Reset().
#include "analysis/dialogs/LastSpecIds.h"
#include "analysis/dialogs/ScriptedChooseObjectDialog.h"
#include "analysis/dialogs/ScriptedVordDialogs.h"
#include "analysis/dialogs/forms/QtChooseObjectDialog.h"
#include "analysis/dialogs/forms/QtVordDialogs.h"
#include "analysis/engine/EngineState.h"
#include "analysis/engine/PrintListState.h"
#include "analysis/engine/WardrobeExportLibrary.h"
#include "analysis/foundation/FoundationState.h"
#include "analysis/foundation/ScriptedAnalysisDialogs.h"
#include "analysis/foundation/forms/QtAnalysisDialogs.h"
#include "analysis/outputs/ScriptedOutputDialogs.h"
#include "analysis/outputs/StationIdFile.h"
#include "analysis/outputs/forms/QtOutputDialogs.h"
#include "analysis/plugin/HostInterfaceState.h"
#include "analysis/window/ScriptedAnalysisWindow.h"
#include "analysis/window/forms/QtAnalysisWindow.h"
#include "common/CommonState.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/qt/QtUi.h"

namespace analysis {

// The plug-in's state, one record per library. What belongs to one tool call is made new by
// Reset(); the rest lives for the library's life. The parts say which is which in detail
// (CommonState.h, FoundationState.h).
struct AnalysisPluginState {
    morvi::CommonState common;            // the shared modules: value stream (one call), catalogue,
                                          // folders and the host's command function (library)
    FoundationState foundation;           // work list (one call), total, settings, catalogue db,
                                          // formula rows, report header (library)
    LastSpecIdsState lastSpecIds;         // the library's life: what the browser handled last
    EngineState engine;                   // one tool call: the run's positions, queries and flags
    PrintListGlobals printList;           // one tool call: the print list's rows and totals
    StationIdState stationId;             // the library's life: "StationID.ini" once read
    HostInterfaceState hostInterface;     // the library's life: what the host handed over
    WardrobeLibraryState wardrobeLibrary; // the library's life: libTALVO25.so once loaded
};

class AnalysisPlugin {
public:
    // The library's one root, made on first use; it installs its state at once.
    static AnalysisPlugin& Root();

    AnalysisPluginState& State() { return state_; }

    // What every export starts from: the parts of the state that belong to one tool call are
    // made new (the work list, the heads read from buffers, the engine's state and flags, the
    // print list, the formula variables, the value stream); what lives for the library's life
    // is kept, CurrentObjRecord included (the host fills it again on command 6 from what the
    // previous call left), and so are AnalysisTotal as the plug-in last set it (KADDoCalc
    // answers it) and the window's source command AnalyshCommand (KADImportTimObjs leaves it
    // for the next window). Then installs the services of the session the process runs
    // (Services()).
    void Reset();

    // The side the root installs: the scripted one when the process runs a scripted session
    // (platform/session) or has no QApplication to show forms with, else the Qt forms.
    enum class Side { Qt, Scripted };
    static Side Services();

    AnalysisPlugin(const AnalysisPlugin&) = delete;
    AnalysisPlugin& operator=(const AnalysisPlugin&) = delete;

private:
    AnalysisPlugin();
    ~AnalysisPlugin();

    void InstallServices();

    AnalysisPluginState state_;

    morvi::QtUi qtUi_;
    QtAnalysisDialogs qtDialogs_;
    QtVordDialogs qtVordDialogs_;
    QtChooseObjectDialog qtBrowser_;
    QtOutputDialogs qtOutputs_;
    QtAnalysisWindow qtWindow_;

    morvi::ScriptedUi scriptedUi_;
    ScriptedAnalysisDialogs scriptedDialogs_;
    ScriptedVordDialogs scriptedVordDialogs_;
    ScriptedChooseObjectDialog scriptedBrowser_;
    ScriptedOutputDialogs scriptedOutputs_;
    ScriptedAnalysisWindow scriptedWindow_;
};

} // namespace analysis
