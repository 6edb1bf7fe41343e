/*
 * Owns the plug-in's one state record and both sets of services: the Qt forms and the scripted
 * ones. The constructor hands each part of the state to its module, lets both analysis windows
 * open the output chooser, and installs one side's services. Reset() makes the per-call state new
 * and installs the services again, so the side is chosen afresh on every call. The destructor
 * unhooks every pointer before the members it points to are destroyed.
 */
#include "analysis/plugin/AnalysisPlugin.h"

#include <QApplication>
#include <string>
#include <utility>

namespace analysis {

using morvi::HostObjRecord;
using morvi::InstallCommonState;
using morvi::SetUi;

AnalysisPlugin& AnalysisPlugin::Root() {
    // A function-local static: it is made on the first call, and the language makes its
    // construction thread-safe.
    static AnalysisPlugin root;
    return root;
}

HostInterfaceState& HostInterface() {
    return AnalysisPlugin::Root().State().hostInterface;
}

AnalysisPlugin::AnalysisPlugin() {
    InstallCommonState(&state_.common);
    InstallFoundationState(&state_.foundation);
    InstallLastSpecIds(&state_.lastSpecIds);
    InstallEngineState(&state_.engine);
    InstallPrintList(&state_.printList);
    InstallStationId(&state_.stationId);
    InstallWardrobeLibrary(&state_.wardrobeLibrary);
    // The chooser looks up CurrentOutputDialogs() only when it runs, so it opens whichever output
    // dialogs are installed at that moment.
    const auto chooser = [] { CurrentOutputDialogs().OutputChooser(); };
    qtWindow_.SetOutputChooser(chooser);
    scriptedWindow_.SetOutputChooser(chooser);
    InstallServices();
}

AnalysisPlugin::~AnalysisPlugin() {
    // Services go first, then state in the reverse of the constructor's order, so no module keeps
    // a pointer into a member being destroyed.
    SetUi(nullptr);
    SetDialogs(nullptr);
    SetVordDialogs(nullptr);
    SetChooseObjectDialog(nullptr);
    SetOutputDialogs(nullptr);
    SetWindowDialog(nullptr);
    InstallWardrobeLibrary(nullptr);
    InstallStationId(nullptr);
    InstallPrintList(nullptr);
    InstallEngineState(nullptr);
    InstallLastSpecIds(nullptr);
    InstallFoundationState(nullptr);
    InstallCommonState(nullptr);
}

void AnalysisPlugin::Reset() {
    // CurrentObjRecord, AnalysisTotal and AnalyshCommand are saved before the wipe and put back
    // afterwards; the command is moved out and back rather than copied.
    const HostObjRecord record = state_.foundation.analysis.CurrentObjRecord;
    std::string command = std::move(state_.engine.AnalyshCommand);
    state_.common.transValueStream = {};
    const float total = state_.foundation.analysis.AnalysisTotal;
    state_.foundation.analysis = {};
    state_.foundation.analysis.CurrentObjRecord = record;
    state_.foundation.analysis.AnalysisTotal = total;
    state_.foundation.formulaVariables = {};
    state_.engine = {};
    state_.engine.AnalyshCommand = std::move(command);
    state_.printList = {};
    InstallServices();
}

AnalysisPlugin::Side AnalysisPlugin::Services() {
    // qobject_cast gives null for a QCoreApplication without widgets or when there is no
    // application, and both cases lead to the scripted side.
    const bool forms = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    return morvi::Session().Scripted() || !forms ? Side::Scripted : Side::Qt;
}

void AnalysisPlugin::InstallServices() {
    if (Services() == Side::Scripted) {
        SetUi(&scriptedUi_);
        SetDialogs(&scriptedDialogs_);
        SetVordDialogs(&scriptedVordDialogs_);
        SetChooseObjectDialog(&scriptedBrowser_);
        SetOutputDialogs(&scriptedOutputs_);
        SetWindowDialog(&scriptedWindow_);
        return;
    }
    SetUi(&qtUi_);
    SetDialogs(&qtDialogs_);
    SetVordDialogs(&qtVordDialogs_);
    SetChooseObjectDialog(&qtBrowser_);
    SetOutputDialogs(&qtOutputs_);
    SetWindowDialog(&qtWindow_);
}

} // namespace analysis
