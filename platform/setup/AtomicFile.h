#pragma once
// Files written whole or not at all: the new content goes to a temporary file in the same
// folder, which then takes the file's place. A reader sees the old file or the new one, never
// a part, and a failure leaves the old file as it was.
#include <filesystem>
#include <string>
#include <string_view>

namespace morvi {

// Writes the text as the file's content, making its folder when missing. False, with the
// reason, when it cannot.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content,
                         std::string& error);

// Copies a file over the target with its permissions and modification time, making the
// target's folder when missing. False, with the reason, when it cannot.
bool CopyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target,
                        std::string& error);

} // namespace morvi
