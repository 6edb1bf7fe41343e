#pragma once
// Keys of parts: the decimal text of a whole number, which is also the part's position in
// BRMOBJECTS ("1" to "n" for n parts).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wardrobe {

// The number for the key of the next part: the lowest k from 1 to n (the number of parts) that
// no part's Key reads as, else n + 1. Keys that are no whole number, or lie outside 1 to n, are
// passed over. Changes nothing.
std::int32_t NewObjKey();

// The whole number a key spells: digits with an optional sign, blanks around them allowed
// ("007" is 7); nothing for any other text or a number beyond 32 bits.
std::optional<std::int32_t> KeyNumber(std::string_view key);

// The key text of a number: its decimal digits, no blanks.
inline std::string KeyText(std::int32_t number) {
    return std::to_string(number);
}

} // namespace wardrobe
