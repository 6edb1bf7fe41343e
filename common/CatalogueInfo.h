#pragma once
// The header of one price catalogue, as table TIM_INFO of the catalogue database holds it.
// The three texts have fixed widths: a text is cut to its width or filled with blanks; readers
// trim them where they compare or show them. A new record holds blank texts and zeros.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace morvi {

struct CatalogueInfo {
    static constexpr std::size_t kNameWidth = 30;
    static constexpr std::size_t kVerWidth = 20;
    static constexpr std::size_t kUidWidth = 36;

    std::string TIM_NAME = std::string(kNameWidth, ' ');
    std::string TIM_VER = std::string(kVerWidth, ' ');
    std::string TIM_UID = std::string(kUidWidth, ' ');
    std::int32_t TIM_CURRENCY = 0;
    std::int16_t TIM_ID = 0;
    std::int16_t ParamLanguage = 0; // the catalogue's parameter language; never filled: always 0

    // Set a text fitted to its width.
    void SetName(std::string_view name);
    void SetVer(std::string_view ver);
    void SetUid(std::string_view uid);

    bool operator==(const CatalogueInfo&) const = default;
};

} // namespace morvi
