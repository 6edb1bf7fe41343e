#pragma once
// The installer's own answers to the file queue, before the setup library's default ones:
// - a disk is there when its tag file is (no prompt);
// - after a successful copy of "dao350.dll" (any letter case), when the script's [Strings] hold
//   LFN_DAODIR, the shared-use count of the database engine's library goes up by one under
//   HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\SharedDLLs (1 when it had no
//   count; nothing when that key is missing).
// Then, and for every other notification, the default callback answers.
#include <string>

#include "platform/setup/DefaultQueueCallback.h"
#include "platform/setup/InfFile.h"

namespace installer {

unsigned InstallQueueCallback(const morvi::InfFile& script,
                              const morvi::DefaultQueueCallback& context,
                              const morvi::FileNotification& notification);

// The name the count is kept under: the target's first 3 characters (drive, colon and "\"),
// the database engine's folder from the script, and the target's last 11 characters ("\" and
// the file name), at most 260 characters.
std::string SharedDllValueName(const std::string& target, const std::string& daoFolder);

} // namespace installer
