#pragma once
// The head of a wardrobe's design stream, as the wardrobe writes it and both plug-ins read it:
// the tag "BRMV1.00.00" + version (0 to 5) as a text; after the tag of version 5 only, the
// catalogue's name, version and unique id as texts of their full widths (30, 20, 36) and its
// currency as a Long. Byte offsets of version 5: tag length 0, tag 2..13, name length 14, name
// 16..45, version length 46, version 48..67, unique id length 68, unique id 70..105, currency
// 106..109; the design follows at 110. Older versions go on with the design at 14.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/CatalogueInfo.h"

namespace morvi {

// The version the wardrobe writes, and the first one whose head names its catalogue.
inline constexpr std::int16_t kDesignStreamVersion = 5;
inline constexpr std::int16_t kCatalogueInHeadVersion = 5;

// The tag of a version: "BRMV1.00.000" to "BRMV1.00.005".
std::string DesignStreamTag(std::int16_t version);

// The version a tag names; nothing for any other text.
std::optional<std::int16_t> DesignStreamVersion(std::string_view tag);

// The catalogue of a version-5 head, written and read at the value stream's current position
// (behind the tag): the three texts fitted to their widths, then the currency. The reader fills
// `record` (TIM_ID untouched) only when the whole head was there as written; it answers false,
// the record unchanged and what is wrong in `fault` (when given), when the data ends inside the
// head or a text is not exactly of its width (the head was damaged: what follows it would be
// misread).
void WriteDesignHeadCatalogue(const CatalogueInfo& catalogue);
bool ReadDesignHeadCatalogue(CatalogueInfo& record, std::string* fault = nullptr);

} // namespace morvi
