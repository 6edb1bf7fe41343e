/*
 * Setters that fit each catalogue text to its fixed width through FitWidth before storing it.
 */
#include "common/CatalogueInfo.h"

#include "platform/text/Utf8.h"

namespace morvi {

void CatalogueInfo::SetName(std::string_view name) {
    TIM_NAME = FitWidth(name, kNameWidth);
}

void CatalogueInfo::SetVer(std::string_view ver) {
    TIM_VER = FitWidth(ver, kVerWidth);
}

void CatalogueInfo::SetUid(std::string_view uid) {
    TIM_UID = FitWidth(uid, kUidWidth);
}

} // namespace morvi
