/*
 * Opens the RunOnce key, writes its values, closes it, and only then starts runonce -r, so the
 * program started finds the values already written.
 */
#include "installer/ScheduleGroupConversion.h"

#include "platform/registry/Registry.h"

namespace installer {

using morvi::RegCloseKey;
using morvi::RegHive;
using morvi::RegKey;
using morvi::RegOpenKey;
using morvi::RegSetString;

namespace {

constexpr const char* kRunOnceKey = "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";

bool SetupKeyExists() {
    RegKey setup = 0;
    const bool exists =
        RegOpenKey(RegHive::LocalMachine, std::string(kRunOnceKey) + "\\Setup", setup);
    RegCloseKey(setup);
    return exists;
}

} // namespace

void ScheduleGroupConversion(ProgramStarter& starter) {
    RegKey runOnce = 0;
    if (!RegOpenKey(RegHive::LocalMachine, kRunOnceKey, runOnce))
        return;
    // Checked while runOnce is still open; the Setup subkey decides only whether Wrapper is
    // written, and GrpConv is written either way.
    if (SetupKeyExists())
        RegSetString(runOnce, "Wrapper", "runonce");
    RegSetString(runOnce, "GrpConv", "grpconv -o");
    RegCloseKey(runOnce);
    starter.Start("runonce", {"-r"});
}

} // namespace installer
