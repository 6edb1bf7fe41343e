/*
 * Answers the next free part key from the design list, and reads key text back as a whole number.
 */
#include "wardrobe/model/NewObjKey.h"

#include <charconv>

#include "wardrobe/model/DesignerState.h"

namespace wardrobe {

std::int32_t NewObjKey() {
    return DesignObjects().NextKey();
}

std::optional<std::int32_t> KeyNumber(std::string_view key) {
    const auto first = key.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view digits = key.substr(first, key.find_last_not_of(' ') - first + 1);
    // A leading plus is dropped because from_chars accepts only a minus sign.
    if (digits.front() == '+') {
        digits.remove_prefix(1);
    }
    std::int32_t number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // digits.empty() catches a key that was only "+".
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
        return std::nullopt;
    }
    return number;
}

} // namespace wardrobe
