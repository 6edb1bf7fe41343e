// The analysis plug-in's exported functions, as the host calls them from the shared library
// libVordLibDriver.so: plain C symbols named as the interface's operations, each making a
// DLLClass and forwarding to it. Each one starts from the root's Reset() and lets nothing
// escape: a fault shows a box that names it and the function answers its failure value.
#include <cstdint>
#include <exception>
#include <string>

#include "analysis/plugin/AnalysisPlugin.h"
#include "analysis/plugin/DLLClass.h"
#include "platform/ui/UiService.h"

#define VORD_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using analysis::AnalysisPlugin;
using analysis::DLLClass;

// Shows the fault of an export; a fault of the box itself is dropped.
void ShowFault(const char* function, const std::string& what) {
    try {
        morvi::Ui().MsgBox(std::string(function) + " απέτυχε: " + what, morvi::MsgButtons::Ok,
                           "VordLibDriver", morvi::MsgIcon::Critical);
    } catch (...) { // NOLINT(bugprone-empty-catch): nothing is left to tell the user with
    }
}

// Runs one operation on a fresh DLLClass after the root's Reset(); a fault answers `failure`.
template <class Result, class Operation>
Result Guarded(const char* function, Result failure, Operation operation) {
    try {
        AnalysisPlugin::Root().Reset();
        DLLClass plugin;
        return operation(plugin);
    } catch (const std::exception& fault) {
        ShowFault(function, fault.what());
    } catch (...) {
        ShowFault(function, "άγνωστο σφάλμα");
    }
    return failure;
}

} // namespace

VORD_EXPORT std::int32_t KADGetToolDescription(std::intptr_t desc, std::int32_t cbDesc) {
    return Guarded<std::int32_t>("KADGetToolDescription", 0, [&](DLLClass& plugin) {
        return plugin.KADGetToolDescription(desc, cbDesc);
    });
}

VORD_EXPORT std::int32_t KADExecuteTool() {
    return Guarded<std::int32_t>("KADExecuteTool", 1,
                                 [](DLLClass& plugin) { return plugin.KADExecuteTool(); });
}

VORD_EXPORT std::int32_t KADRequestData() {
    return Guarded<std::int32_t>("KADRequestData", 0,
                                 [](DLLClass& plugin) { return plugin.KADRequestData(); });
}

VORD_EXPORT std::int32_t KADSetData(std::int32_t datatype, std::intptr_t dataval) {
    return Guarded<std::int32_t>(
        "KADSetData", 0, [&](DLLClass& plugin) { return plugin.KADSetData(datatype, dataval); });
}

VORD_EXPORT std::int32_t KADXObjEdit(std::intptr_t xobjid) {
    return Guarded<std::int32_t>("KADXObjEdit", 0,
                                 [&](DLLClass& plugin) { return plugin.KADXObjEdit(xobjid); });
}

VORD_EXPORT std::int32_t KADXObjLoad(std::intptr_t xobjid) {
    return Guarded<std::int32_t>("KADXObjLoad", 0,
                                 [&](DLLClass& plugin) { return plugin.KADXObjLoad(xobjid); });
}

VORD_EXPORT std::int32_t KADXObjDel(std::intptr_t xobjid) {
    return Guarded<std::int32_t>("KADXObjDel", 0,
                                 [&](DLLClass& plugin) { return plugin.KADXObjDel(xobjid); });
}

VORD_EXPORT void KADSetCommandFunc(morvi::HostCommandFn func) {
    Guarded<int>("KADSetCommandFunc", 0, [&](DLLClass& plugin) {
        plugin.KADSetCommandFunc(func);
        return 0;
    });
}

VORD_EXPORT std::int32_t KADImportTimObjs(std::int16_t* src) {
    return Guarded<std::int32_t>("KADImportTimObjs", 0,
                                 [&](DLLClass& plugin) { return plugin.KADImportTimObjs(src); });
}

VORD_EXPORT float KADDoCalc() {
    return Guarded<float>("KADDoCalc", analysis::kNoTotal,
                          [](DLLClass& plugin) { return plugin.KADDoCalc(); });
}
