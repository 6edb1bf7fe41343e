#include "wardrobe/model/BRMOBJECTS.h"

#include <memory>

namespace wardrobe {

std::string BRMOBJECTS::Add(const std::string& key) {
    auto part = std::make_unique<BRMOBJ>();
    part->Key = key;
    Append(key, std::move(part));
    return key;
}

} // namespace wardrobe
