#include "wardrobe/model/NewObjKey.h"

#include <charconv>
#include <vector>

#include "wardrobe/model/DesignerState.h"

namespace wardrobe {

std::int32_t NewObjKey() {
    const std::int32_t count = DesignObjects().Count();
    std::vector<bool> taken(static_cast<std::size_t>(count) + 1, false);
    for (const BRMOBJ& part : DesignObjects()) {
        const std::optional<std::int32_t> number = KeyNumber(part.Key);
        if (number && *number >= 1 && *number <= count) {
            taken[static_cast<std::size_t>(*number)] = true;
        }
    }
    for (std::int32_t k = 1; k <= count; ++k) {
        if (!taken[static_cast<std::size_t>(k)]) {
            return k;
        }
    }
    return count + 1;
}

std::optional<std::int32_t> KeyNumber(std::string_view key) {
    const auto first = key.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view digits = key.substr(first, key.find_last_not_of(' ') - first + 1);
    if (digits.front() == '+') {
        digits.remove_prefix(1);
    }
    std::int32_t number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
        return std::nullopt;
    }
    return number;
}

} // namespace wardrobe
