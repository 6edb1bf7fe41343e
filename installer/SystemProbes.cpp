/*
 * Walks up from the absolute folder to its first existing ancestor and reads the space there: for
 * /opt/a/b with only /opt present, it reads the space of /opt.
 */
#include "installer/SystemProbes.h"

#include <system_error>

namespace installer {

std::optional<std::uintmax_t> DiskFreeBytes(const std::filesystem::path& folder) {
    std::error_code code;
    std::filesystem::path at = std::filesystem::absolute(folder, code);
    if (code || folder.empty())
        return std::nullopt;
    while (!std::filesystem::exists(at, code)) {
        if (!at.has_relative_path())
            return std::nullopt;
        at = at.parent_path();
    }
    const std::filesystem::space_info space = std::filesystem::space(at, code);
    if (code)
        return std::nullopt;
    return space.available;
}

} // namespace installer
