/*
 * Runs an installation from a source folder. It opens the setup script there, reads the target
 * folder, asks the user to start, checks the disk and display, queues and copies the install
 * section's files, applies its INI and registry entries, and schedules the group conversion. Each
 * stage returns early on failure and leaves done false. RunInstall then shows one closing box that
 * says the install stopped, with the failure text when one was set. A cancel or a failed check
 * sets no text, so their box gives only the stop message.
 */
#include "installer/RunInstall.h"

#include "installer/CheckDiskAndDisplay.h"
#include "installer/InstallQueueCallback.h"
#include "installer/ScheduleGroupConversion.h"
#include "installer/SetupState.h"
#include "platform/setup/FileQueue.h"
#include "platform/setup/InfInstallSection.h"
#include "platform/setup/InstallFromInfSection.h"
#include "platform/text/Utf8.h"
#include "platform/ui/UiService.h"

#include <filesystem>

namespace installer {

using morvi::MsgButtons;
using morvi::MsgIcon;
using morvi::MsgResult;
using morvi::Ui;

namespace {

constexpr const char* kTitleEnd = "Τέλος";

bool UserStarts() {
    // Any answer but Ok returns false and ends the run without a failure text.
    return Ui().MsgBox("Πιέστε Ok για να ξεκινήσει η εγκατάσταση", MsgButtons::OkCancel,
                       "Εκκίνηση εγκατάστασης", MsgIcon::Information) == MsgResult::Ok;
}

// Reads, queues, copies and applies the install section; the failure when a step fails.
bool InstallSection(morvi::InfFile& script, const SetupState& state, InstallServices& services,
                    morvi::SetupFailure& failure) {
    const std::optional<morvi::InfInstallSection> section = morvi::ReadInstallSection(
        script, kInstallSection, {state.sourceFolder, state.targetFolder}, failure);
    if (!section)
        return false;
    morvi::FileQueue queue;
    queue.QueueInstallSection(*section, morvi::kCopyNewer);
    const morvi::DefaultQueueCallback context;
    // The lambda captures script and context by reference, and both outlive the Commit that calls
    // it.
    const morvi::QueueCallback callback = [&](const morvi::FileNotification& notification) {
        return InstallQueueCallback(script, context, notification);
    };
    if (!queue.Commit(callback, failure) ||
        !morvi::InstallFromInfSection(*section, morvi::kInstallIniFiles | morvi::kInstallRegistry,
                                      failure))
        return false;
    // The group conversion is scheduled only once the files, INI entries and registry entries have
    // all succeeded.
    ScheduleGroupConversion(services.starter);
    return true;
}

// Steps 3 to 6, once the script is read.
InstallResult InstallWithScript(morvi::InfFile& script, const SetupState& state,
                                InstallServices& services) {
    InstallResult result;
    if (!UserStarts())
        return result;
    if (!CheckDiskAndDisplay(state.targetFolder, services.probes)) {
        Ui().MsgBox("Μη αρκετός χώρος στο δίσκο ή λάθος υλικό", MsgButtons::Ok, "Λάθος");
        return result;
    }
    // The directory ids are set before the section is read and queued.
    script.SetDirectoryId(kTargetDirectoryId, state.targetFolder);
    script.SetDirectoryId(kGroupDirectoryId, state.groupName);
    morvi::SetupFailure failure;
    if (!InstallSection(script, state, services, failure)) {
        result.failure = morvi::DescribeFailure(failure);
        return result;
    }
    // This is the only place done becomes true, so every early return leads to the closing stop
    // box.
    result.done = true;
    Ui().MsgBox("Η εγκατάσταση ολοκληρώθηκε", MsgButtons::Ok, kTitleEnd);
    return result;
}

} // namespace

InstallResult RunInstall(const std::string& sourceFolder, InstallServices& services) {
    SetupState state;
    // Appending an empty part ends the folder with a separator, so "/media/cd" becomes
    // "/media/cd/", while a folder that already ends in one keeps it.
    state.sourceFolder = (std::filesystem::path(sourceFolder) / "").string();
    InstallResult result;
    morvi::SetupFailure failure;
    std::optional<morvi::InfFile> script =
        morvi::InfFile::Open(std::filesystem::path(state.sourceFolder) / kScriptName, failure);
    if (!script) {
        result.failure = morvi::DescribeFailure(failure);
    } else if (std::optional<std::string> target = ReadTargetFolder(result.failure)) {
        state.targetFolder = *target;
        state.groupName = kGroupName;
        // result is replaced whole, so from here any failure text comes only from
        // InstallWithScript.
        result = InstallWithScript(*script, state, services);
    }
    if (!result.done) {
        std::string text = "Η εγκατάσταση διακόπηκε";
        // The failure follows on its own line, with its first letter made capital.
        if (!result.failure.empty())
            text += "\n" + morvi::CapitalizeFirst(result.failure);
        Ui().MsgBox(text, MsgButtons::Ok, kTitleEnd);
    }
    return result;
}

} // namespace installer
