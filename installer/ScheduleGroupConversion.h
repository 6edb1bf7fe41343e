#pragma once
// Registers the start-menu group conversion to run once at the next start, and runs it now:
// under HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\RunOnce, "Wrapper" =
// "runonce" when that key has a subkey "Setup", and "GrpConv" = "grpconv -o"; then
// "runonce -r" is started. Nothing at all happens when the RunOnce key is missing; a value that
// cannot be written and a program that does not start are passed over in silence.
#include "installer/ProgramStarter.h"

namespace installer {

void ScheduleGroupConversion(ProgramStarter& starter);

} // namespace installer
