#pragma once
// The whole installation, as the installer's window runs it once it is shown:
//  1. the script "TimMorvi.inf" of the installer's own folder is read (a missing, damaged or
//     foreign script ends here);
//  2. the target folder comes from the registry (ReadTargetFolder; a value Main that names no
//     folder the host would look in ends here, with the reason), the group is "Quellmar";
//  3. the user confirms ("Πιέστε Ok για να ξεκινήσει η εγκατάσταση", OK / Cancel);
//  4. CheckDiskAndDisplay, else the box "Μη αρκετός χώρος στο δίσκο ή λάθος υλικό";
//  5. directory ids 65602 (target) and 65603 (group); the section "CustomInstall" is read and
//     checked whole, its files queued with the newer-file rule and copied through
//     InstallQueueCallback, then its ini-file and registry entries applied, each step only
//     after the one before succeeded;
//  6. ScheduleGroupConversion and the box "Η εγκατάσταση ολοκληρώθηκε".
// Every other ending gives the box "Η εγκατάσταση διακόπηκε", with the reason beneath it when
// something failed (the script's line, the file that was not copied, the entry that was not
// written). Files copied before a failure stay. Boxes go through the ui service (Ui()).
#include <string>

#include "installer/ProgramStarter.h"
#include "installer/SystemProbes.h"

namespace installer {

struct InstallServices {
    SystemProbes& probes;
    ProgramStarter& starter;
};

struct InstallResult {
    bool done = false;
    std::string failure; // why it stopped; "" when it was done or the user stopped it
};

InstallResult RunInstall(const std::string& sourceFolder, InstallServices& services);

} // namespace installer
