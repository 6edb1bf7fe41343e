#pragma once
// The three branding lines of a generated wardrobe's labels, set for this build: a year line,
// the firm the build was made for, and the maker with its trade.
#include <array>

namespace wardrobe {

inline constexpr std::array<const char*, 3> kBrandingLines = {
    "2005", "ZOR Έπιπλα Κουζίνας - Ντουλάπες", "Quellmar - Λογισμικό σχεδίασης επίπλου"};

} // namespace wardrobe
