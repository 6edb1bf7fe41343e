#pragma once
// A part's product codes, from which the host builds its materials: st, model Md, edging or
// colour CT, colour cl.
#include <cstdint>

namespace wardrobe {

struct Prodset {
    std::int16_t st = 0;
    std::int16_t Md = 0;
    std::int16_t CT = 0;
    std::int16_t cl = 0;

    bool operator==(const Prodset&) const = default;
};

} // namespace wardrobe
