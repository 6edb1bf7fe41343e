#pragma once
// The tool's name as a plug-in hands it to the host's menu (KADGetToolDescription): a field of 32
// single-byte characters (code page 1253) holding the name, a NUL and blanks.
#include <cstdint>
#include <string_view>

namespace morvi {

inline constexpr std::int32_t kToolDescriptionField = 32;

// Writes into the host's buffer `desc` of `size` bytes: the whole field when size is above 32,
// else the field's first size - 1 characters and a NUL. A size below 1 writes nothing.
void CopyToolDescription(std::string_view name, std::intptr_t desc, std::int32_t size);

} // namespace morvi
