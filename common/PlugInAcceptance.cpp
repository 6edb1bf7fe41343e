/*
 * Runs the host commands that open every tool run and gathers their answers in one
 * PlugInAcceptance.
 */
#include "common/PlugInAcceptance.h"

#include "common/HostCommands.h"

namespace morvi {

PlugInAcceptance AcceptPlugIn(HostObjRecord& record, std::int32_t kind) {
    PlugInAcceptance acceptance;
    acceptance.ParentHWND = HostCmd4GetMainWindow();
    // Only command 6's answer decides accepted, and for the analysis kind commands 1 and 2 are
    // still sent when it refuses.
    acceptance.accepted = HostCmd6CheckPlugIn(record, kind);
    if (kind == HostObjRecord::kKindAnalysis) {
        acceptance.ParentClientFilename = HostCmd1GetSolutionDb();
        acceptance.ParentClientSolution = HostCmd2GetSolutionNo();
    }
    // The refusal message is shown here, so a caller only has to return kToolRunRefused.
    if (!acceptance.accepted)
        ShowWrongPlugInVersion();
    return acceptance;
}

} // namespace morvi
