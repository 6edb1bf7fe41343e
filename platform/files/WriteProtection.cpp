/*
 * A file counts as protected when it exists and its mode has no write bit or access(W_OK) refuses
 * this process.
 */
#include "platform/files/WriteProtection.h"

#include <sys/stat.h>
#include <unistd.h>

namespace morvi {

bool IsWriteProtected(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return false;
    constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
    return (status.st_mode & kAnyWrite) == 0 || ::access(file.c_str(), W_OK) != 0;
}

} // namespace morvi
