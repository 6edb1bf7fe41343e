/*
 * Fills the host's menu-name buffer with a fixed 32-byte field built from the tool name in code
 * page 1253.
 */
#include "common/ToolDescription.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/text/CodePage.h"

namespace morvi {

void CopyToolDescription(std::string_view name, std::intptr_t desc, std::int32_t size) {
    if (size < 1 || desc == 0)
        return;
    // At most 31 bytes of name are kept, then a NUL, then blanks up to 32; a 5-byte name gives 5
    // bytes, a NUL and 26 blanks.
    std::string field = Utf8ToCp1253(name).substr(0, kToolDescriptionField - 1);
    field += '\0';
    field.resize(kToolDescriptionField, ' ');
    // A buffer of 32 bytes or fewer gets a NUL at its last byte; size 10 gives 9 bytes of the
    // field and a NUL at index 9.
    if (size <= kToolDescriptionField)
        field[static_cast<std::size_t>(size - 1)] = '\0';
    // Never more than size bytes or the 32-byte field are copied.
    const auto count = static_cast<std::size_t>(std::min(size, kToolDescriptionField));
    // The host hands its buffer over as an address.
    std::memcpy(reinterpret_cast<void*>(desc), field.data(),
                count); // NOLINT(performance-no-int-to-ptr)
}

} // namespace morvi
