/*
 * Collects file copies from install sections and carries them out disk by disk. A QueueCallback is
 * told when a disk is needed, when an installed file is newer, and when each copy ends. Commit
 * groups copies by disk id, CommitDisk asks for each disk once, and CopyOne copies each file
 * atomically; the first failure stops the run and fills in the SetupFailure.
 */
#include "platform/setup/FileQueue.h"

#include "platform/paths/WindowsPath.h"
#include "platform/setup/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace morvi {

namespace fs = std::filesystem;

namespace {

// Whether the installed file is newer than the source, by modification time.
bool TargetIsNewer(const fs::path& source, const fs::path& target) {
    std::error_code code;
    // A missing target, or a timestamp that cannot be read, counts as not newer, so the copy goes
    // ahead.
    if (!fs::is_regular_file(target, code))
        return false;
    const fs::file_time_type installed = fs::last_write_time(target, code);
    if (code)
        return false;
    const fs::file_time_type offered = fs::last_write_time(source, code);
    return !code && installed > offered;
}

} // namespace

void FileQueue::QueueInstallSection(const InfInstallSection& section, unsigned copyStyle) {
    for (const InfFileCopy& file : section.copies) {
        const InfSourceMedia& disk = section.media[file.media];
        copies_.push_back(
            Copy{file, SourceMedia{disk.description, disk.tagFile, disk.folder, file.pathOnDisk},
                 disk.diskId, copyStyle});
    }
}

bool FileQueue::Commit(const QueueCallback& callback, SetupFailure& failure) {
    // A moved-from vector is left unspecified, so clear() makes the queue surely empty; copies
    // left after a failure are dropped, not retried.
    std::vector<Copy> copies = std::move(copies_);
    copies_.clear();
    std::vector<int> disks;
    for (const Copy& copy : copies) {
        if (std::find(disks.begin(), disks.end(), copy.diskId) == disks.end())
            disks.push_back(copy.diskId);
    }
    // Disks run in the order of their first copy: copies on disks 2, 1, 2 give {2, 1}, and both
    // disk-2 copies go first.
    for (int diskId : disks) {
        std::vector<Copy> disk;
        std::copy_if(copies.begin(), copies.end(), std::back_inserter(disk),
                     [&](const Copy& copy) { return copy.diskId == diskId; });
        if (!CommitDisk(disk, callback, failure))
            return false;
    }
    return true;
}

bool FileQueue::CommitDisk(const std::vector<Copy>& disk, const QueueCallback& callback,
                           SetupFailure& failure) {
    // The list is never empty, since each disk id comes from a queued copy.
    const SourceMedia& media = disk.front().media;
    const unsigned answer = callback(FileNotification{FileNotify::NeedMedia, &media, nullptr});
    // Skip passes over the whole disk with no copy and no failure.
    if (answer == kFileOpSkip)
        return true;
    if (answer != kFileOpDoIt) {
        failure = SetupFailure{disk.front().file.source, 0,
                               "ο δίσκος «" + media.description + "» δεν βρέθηκε"};
        return false;
    }
    return std::all_of(disk.begin(), disk.end(),
                       [&](const Copy& copy) { return CopyOne(copy, callback, failure); });
}

bool FileQueue::CopyOne(const Copy& copy, const QueueCallback& callback, SetupFailure& failure) {
    FilePaths paths{copy.file.target, copy.file.source, 0, {}};
    const fs::path source = ToLocalPath(paths.source);
    const fs::path target = ToLocalPath(paths.target);
    std::error_code code;
    bool replace = true;
    if (!fs::is_regular_file(source, code)) {
        paths.error = ENOENT;
        paths.reason = "το αρχείο πηγής «" + paths.source + "» λείπει";
        replace = false;
    } else if ((copy.style & kCopyNewer) != 0 && TargetIsNewer(source, target)) {
        // The user is asked only under kCopyNewer; a declined replacement leaves error 0, so it
        // counts as success.
        replace = callback(FileNotification{FileNotify::TargetNewer, nullptr, &paths}) != 0;
    }
    if (replace && !CopyFileAtomically(source, target, paths.reason)) {
        paths.error = EIO;
        paths.reason = "δεν αντιγράφηκε από «" + paths.source + "»: " + paths.reason;
    }
    // EndCopy is sent for every file, failed or not, and its return value is ignored.
    callback(FileNotification{FileNotify::EndCopy, nullptr, &paths});
    if (paths.error == 0)
        return true;
    failure = SetupFailure{paths.target, 0, paths.reason};
    return false;
}

} // namespace morvi
