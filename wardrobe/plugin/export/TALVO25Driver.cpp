// The wardrobe plug-in's exported functions, as the host and the analysis call them from the
// shared library libTALVO25.so: plain C symbols named as the interface's operations, each making
// a DLLClass and forwarding to it. The library starts (DLLMain.Main) before the first operation
// and keeps its state for its whole life. Nothing escapes an export: a fault shows a
// box that names it and the function answers its failure value.
#include <cstdint>
#include <exception>
#include <string>

#include "platform/ui/UiService.h"
#include "wardrobe/plugin/DLLClass.h"
#include "wardrobe/plugin/DLLMain.h"
#include "wardrobe/plugin/WardrobePlugin.h"

#define TALVO_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using wardrobe::DLLClass;

// Shows the fault of an export; a fault of the box itself is dropped.
void ShowFault(const char* function, const std::string& what) {
    try {
        morvi::Ui().MsgBox(std::string(function) + " απέτυχε: " + what, morvi::MsgButtons::Ok, "",
                           morvi::MsgIcon::Critical);
    } catch (...) { // NOLINT(bugprone-empty-catch): nothing is left to tell the user with
    }
}

// Runs one operation on a fresh DLLClass once the library has started; a fault answers
// `failure`.
template <class Result, class Operation>
Result Guarded(const char* function, Result failure, Operation operation) {
    try {
        wardrobe::WardrobePlugin::Root().InstallServices();
        wardrobe::StartLibrary();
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

TALVO_EXPORT std::int32_t KADGetToolDescription(std::intptr_t desc, std::int32_t cbDesc) {
    return Guarded<std::int32_t>("KADGetToolDescription", 0, [&](DLLClass& plugin) {
        return plugin.KADGetToolDescription(desc, cbDesc);
    });
}

TALVO_EXPORT std::int32_t KADExecuteTool() {
    return Guarded<std::int32_t>("KADExecuteTool", 1,
                                 [](DLLClass& plugin) { return plugin.KADExecuteTool(); });
}

TALVO_EXPORT std::int32_t KADRequestData() {
    return Guarded<std::int32_t>("KADRequestData", wardrobe::kRequestDataAnswer,
                                 [](DLLClass& plugin) { return plugin.KADRequestData(); });
}

TALVO_EXPORT std::int32_t KADSetData(std::int32_t datatype, std::intptr_t dataval) {
    return Guarded<std::int32_t>(
        "KADSetData", 0, [&](DLLClass& plugin) { return plugin.KADSetData(datatype, dataval); });
}

TALVO_EXPORT std::int32_t KADXObjEdit(std::intptr_t xobjid) {
    return Guarded<std::int32_t>("KADXObjEdit", 1,
                                 [&](DLLClass& plugin) { return plugin.KADXObjEdit(xobjid); });
}

TALVO_EXPORT std::int32_t KADXObjLoad(std::intptr_t xobjid) {
    return Guarded<std::int32_t>("KADXObjLoad", 0,
                                 [&](DLLClass& plugin) { return plugin.KADXObjLoad(xobjid); });
}

TALVO_EXPORT std::int32_t KADXObjDel(std::intptr_t xobjid) {
    return Guarded<std::int32_t>("KADXObjDel", 0,
                                 [&](DLLClass& plugin) { return plugin.KADXObjDel(xobjid); });
}

TALVO_EXPORT void KADSetCommandFunc(morvi::HostCommandFn func) {
    Guarded<int>("KADSetCommandFunc", 0, [&](DLLClass& plugin) {
        plugin.KADSetCommandFunc(func);
        return 0;
    });
}

TALVO_EXPORT std::int32_t KADXObjExport2Vord(std::intptr_t xobjid, std::int16_t clearfl) {
    return Guarded<std::int32_t>(
        "KADXObjExport2Vord", wardrobe::kExportFailed,
        [&](DLLClass& plugin) { return plugin.KADXObjExport2Vord(xobjid, clearfl); });
}
