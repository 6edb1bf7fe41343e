#pragma once
// A queue of file copies, committed in one go: disk by disk, the callback is asked for each
// disk (is it there?), for each installed file that is newer than its source (replace it?),
// and told the end of each copy. Each file is copied whole or not at all, with the source's
// permissions and modification time. The first copy that fails ends the commit; the files
// copied before it stay.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/setup/InfInstallSection.h"
#include "platform/setup/SetupFailure.h"

namespace morvi {

// Notifications to the callback, numbered as the setup library of the original platform
// numbers them.
enum class FileNotify : unsigned {
    EndCopy = 0x0c,           // a copy ended: paths, with error 0 when the file is in place
    NeedMedia = 0x0e,         // a disk is needed: media; answer DoIt when it is there
    TargetNewer = 0x00040000, // the installed file is newer: paths; answer non-zero to replace it
};

// Answers of the callback.
inline constexpr unsigned kFileOpAbort = 0;
inline constexpr unsigned kFileOpDoIt = 1;
inline constexpr unsigned kFileOpSkip = 2; // NeedMedia: the disk's files are left out

// Copy style: an installed file newer than its source is replaced only when the callback
// answers TargetNewer with a non-zero answer.
inline constexpr unsigned kCopyNewer = 0x4;

struct SourceMedia {
    std::string description;
    std::string tagFile;    // "" when the disk names none
    std::string sourcePath; // the disk's folder
    std::string sourceFile; // the first file needed from it, below the disk's folder
};

struct FilePaths {
    std::string target;
    std::string source;
    int error = 0;      // 0 when the file is in place (copied, or kept by the callback's answer)
    std::string reason; // the error in words
};

struct FileNotification {
    FileNotify kind = FileNotify::EndCopy;
    const SourceMedia* media = nullptr; // NeedMedia
    const FilePaths* paths = nullptr;   // EndCopy, TargetNewer
};

using QueueCallback = std::function<unsigned(const FileNotification&)>;

class FileQueue {
public:
    // Queues the copies of an install section with the copy style (0 or kCopyNewer).
    void QueueInstallSection(const InfInstallSection& section, unsigned copyStyle);
    std::size_t Size() const { return copies_.size(); }

    // Copies every queued file. False, with the file that failed, when a disk is refused or a
    // copy fails; the queue is empty afterwards either way.
    bool Commit(const QueueCallback& callback, SetupFailure& failure);

private:
    struct Copy {
        InfFileCopy file;
        SourceMedia media;
        int diskId = 0;
        unsigned style = 0;
    };
    bool CommitDisk(const std::vector<Copy>& disk, const QueueCallback& callback,
                    SetupFailure& failure);
    bool CopyOne(const Copy& copy, const QueueCallback& callback, SetupFailure& failure);

    std::vector<Copy> copies_;
};

} // namespace morvi
