/*
 * Answers the setup file queue's notifications for the installer. A needed disk whose tag file
 * exists under its source path is answered at once with go-ahead. After an error-free copy of the
 * database engine's library, its shared-use count is raised in the registry, and then the default
 * callback answers as it does for every other notification.
 */
#include "installer/InstallQueueCallback.h"

#include "platform/paths/WindowsPath.h"
#include "platform/registry/Registry.h"
#include "platform/text/Utf8.h"

namespace installer {

using morvi::CodePointsToUtf8;
using morvi::FoldCase;
using morvi::JoinWindowsPath;
using morvi::LeftChars;
using morvi::RegCloseKey;
using morvi::RegHive;
using morvi::RegKey;
using morvi::RegOpenKey;
using morvi::RegQueryDword;
using morvi::RegSetDword;
using morvi::ToLocalPath;
using morvi::Utf8ToCodePoints;

namespace {

constexpr const char* kSharedDllsKey = "Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";
constexpr std::string_view kDaoLibrary = "dao350.dll";
constexpr std::size_t kMaxValueName = 260;

bool TagFileThere(const morvi::SourceMedia& media) {
    std::error_code code;
    // An empty tag file name never counts as found, and the error_code overload makes an
    // unreadable path answer false instead of throwing.
    return !media.tagFile.empty() &&
           std::filesystem::is_regular_file(
               ToLocalPath(JoinWindowsPath(media.sourcePath, media.tagFile)), code);
}

bool IsDaoLibrary(const std::string& target) {
    // Both sides are case-folded, so a target such as "C:\WIN\DAO350.DLL" matches with any folder
    // before the name.
    return FoldCase(target).ends_with(FoldCase(kDaoLibrary));
}

void RaiseSharedCount(const std::string& name) {
    RegKey key = 0;
    if (!RegOpenKey(RegHive::LocalMachine, kSharedDllsKey, key))
        return;
    std::uint32_t count = 0;
    // A value that is missing or cannot be read is written as 1; otherwise a count of 4 becomes 5.
    const bool counted = RegQueryDword(key, name, count);
    RegSetDword(key, name, counted ? count + 1 : 1);
    RegCloseKey(key);
}

} // namespace

std::string SharedDllValueName(const std::string& target, const std::string& daoFolder) {
    // The tail is cut in code points, so it never splits a multi-byte letter, and a target shorter
    // than 11 is kept whole. For example, with the folder "X\DAO", "C:\Y\dao350.dll" gives
    // "C:\X\DAO\dao350.dll".
    const std::u32string points = Utf8ToCodePoints(target);
    const std::u32string tail =
        points.substr(points.size() - std::min<std::size_t>(11, points.size()));
    return LeftChars(LeftChars(target, 3) + daoFolder + CodePointsToUtf8(tail), kMaxValueName);
}

unsigned InstallQueueCallback(const morvi::InfFile& script,
                              const morvi::DefaultQueueCallback& context,
                              const morvi::FileNotification& notification) {
    if (notification.kind == morvi::FileNotify::NeedMedia && TagFileThere(*notification.media))
        return morvi::kFileOpDoIt;
    // Only a copy that ended without error is counted.
    if (notification.kind == morvi::FileNotify::EndCopy && notification.paths->error == 0 &&
        IsDaoLibrary(notification.paths->target)) {
        if (std::optional<std::string> daoFolder = script.StringsValue("LFN_DAODIR"))
            RaiseSharedCount(SharedDllValueName(notification.paths->target, *daoFolder));
    }
    // The default callback still answers even after the count is raised.
    return context(notification);
}

} // namespace installer
