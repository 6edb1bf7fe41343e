#pragma once
// The acceptance that starts every tool run of both plug-ins: the host's main window (command
// 4), the plug-in's working record offered for acceptance (command 6) and, for the analysis
// plug-in, the current solution (commands 1 and 2), then the test of HostAccept. A refusal
// shows "Wrong Plug In Version" and nothing else: the tool run then returns kToolRunRefused at
// once, without disabling the host's window, showing another window or touching the solution.
#include <cstdint>
#include <string>

#include "common/HostObjRecord.h"

namespace morvi {

struct PlugInAcceptance {
    bool accepted = false;
    std::int32_t ParentHWND = 0;           // command 4
    std::string ParentClientFilename;      // command 1 (analysis plug-in only)
    std::int32_t ParentClientSolution = 0; // command 2 (analysis plug-in only)
};

// What KADExecuteTool returns when the host refuses the plug-in.
inline constexpr std::int32_t kToolRunRefused = 1;

// kind: HostObjRecord::kKindAnalysis (commands 4, 6, 1, 2) or kKindWardrobe (commands 4, 6).
// The record's other fields go to the host as they stand (what the previous run left).
PlugInAcceptance AcceptPlugIn(HostObjRecord& record, std::int32_t kind);

} // namespace morvi
