#pragma once
// A file the user protected from writing: the read-only attribute of the original platform is
// a file whose mode gives no one the right to write. The mode decides even for an administrator,
// whom the system's own access check lets write anything.
#include <filesystem>

namespace morvi {

// The reason given when a protected file is left as it was.
inline constexpr const char* kWriteProtectedReason = "το αρχείο είναι μόνο για ανάγνωση";

// Whether `file` exists and may not be replaced or appended to: its mode has no write bit for
// anyone, or this process may not write it. A missing file is not protected.
bool IsWriteProtected(const std::filesystem::path& file);

} // namespace morvi
