#pragma once
// What the host handed the plug-in through its interface: its main window, the current
// solution and the object ids of KADSetData. It lives for the library's life (the root holds
// it, AnalysisPlugin.h); KADExecuteTool fetches the window and the solution itself before
// anything reads them. The host's command function is kept with the host commands
// (common/HostCommands.h).
#include <cstdint>
#include <string>
#include <vector>

#include "common/HostObjRecord.h"

namespace analysis {

struct HostInterfaceState {
    std::int32_t ParentHWND = 0;           // the host's main window
    std::string ParentClientFilename;      // the solution database's path
    std::int32_t ParentClientSolution = 0; // the solution's number
    // The object ids of KADSetData datatype 0: the first ParentClientXObjsCount entries count;
    // KADRequestData sets the count to 0 and leaves the entries.
    std::vector<std::int32_t> ParentClientXObjs;
    std::int32_t ParentClientXObjsCount = 0;
    // The solution's analysis objects as the last tool call listed them, in the host's order
    // (the end marker is not kept).
    std::vector<morvi::HostObjRecord> AnalysisObjList;
};

// The state of this library's root.
HostInterfaceState& HostInterface();

} // namespace analysis
