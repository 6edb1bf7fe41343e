/*
 * Answers the file queue's notifications with message boxes through Ui(). A missing disk is asked
 * for until its file turns up or the user declines, and a newer installed file is replaced only on
 * Yes.
 */
#include "platform/setup/DefaultQueueCallback.h"

#include "platform/paths/WindowsPath.h"
#include "platform/ui/UiService.h"

#include <system_error>

namespace morvi {

namespace {

bool SourceFileThere(const SourceMedia& media) {
    std::error_code code;
    return std::filesystem::is_regular_file(
        ToLocalPath(JoinWindowsPath(media.sourcePath, media.sourceFile)), code);
}

unsigned AskForMedia(const SourceMedia& media) {
    // The file is checked before any box, so a disk already in place asks nothing; any answer but
    // Retry aborts, including the Cancel an unattended RetryCancel box gets.
    while (!SourceFileThere(media)) {
        const MsgResult answer = Ui().MsgBox(
            "Τοποθετήστε τον δίσκο «" + media.description + "».\nΤο αρχείο «" + media.sourceFile +
                "» δεν βρέθηκε στον φάκελο «" + media.sourcePath + "».",
            MsgButtons::RetryCancel, "Απαιτούνται αρχεία", MsgIcon::Warning);
        if (answer != MsgResult::Retry)
            return kFileOpAbort;
    }
    return kFileOpDoIt;
}

unsigned AskToReplace(const FilePaths& paths) {
    const MsgResult answer =
        Ui().MsgBox("Το αρχείο «" + paths.target +
                        "» που υπάρχει ήδη είναι νεότερο από αυτό που εγκαθίσταται.\n"
                        "Να αντικατασταθεί;",
                    MsgButtons::YesNo, "Νεότερο αρχείο", MsgIcon::Question);
    // FileQueue treats any nonzero result as replace, so both No and the unattended default keep
    // the installed file.
    return answer == MsgResult::Yes ? 1u : 0u;
}

} // namespace

unsigned DefaultQueueCallback::operator()(const FileNotification& notification) const {
    switch (notification.kind) {
    case FileNotify::NeedMedia:
        return AskForMedia(*notification.media);
    case FileNotify::TargetNewer:
        return AskToReplace(*notification.paths);
    case FileNotify::EndCopy:
        break;
    }
    return kFileOpDoIt;
}

} // namespace morvi
